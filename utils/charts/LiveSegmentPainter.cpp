#include "utils/charts/LiveSegmentPainter.h"

#include "utils/charts/CustomCurve.h"

#include <QPainter>
#include <QPixmap>

#include <qwt_plot.h>
#include <qwt_plot_canvas.h>
#include <qwt_plot_directpainter.h>
#include <qwt_scale_map.h>

#include <cmath>

namespace Utils {

LiveSegmentPainter::LiveSegmentPainter(QObject* parent)
    : QObject(parent)
    , m_poFallback(new QwtPlotDirectPainter)
{
    m_poFallback->setAttribute(QwtPlotDirectPainter::FullRepaint, true);
}

LiveSegmentPainter::~LiveSegmentPainter() = default;

void LiveSegmentPainter::vDraw(CustomCurve* curve, int from, int to)
{
    QwtPlot* plot = curve ? curve->plot() : nullptr;
    if (!plot || from < 0 || to < from || size_t(to) >= curve->dataSize())
        return;
    auto* canvas = qobject_cast<QwtPlotCanvas*>(plot->canvas());
    // The canvas's own picture, as its next paint shows it (qwt hands it out read-only; its
    // direct painter draws into it the same way).
    auto* store = canvas ? const_cast<QPixmap*>(canvas->backingStore()) : nullptr;
    const double* px = curve->pxData();
    if (!store || !canvas->testPaintAttribute(QwtPlotCanvas::BackingStore) || !px) {
        m_poFallback->drawSeries(curve, from, to);
        return;
    }
    if (store->isNull() || store->size() != canvas->size() * store->devicePixelRatio()) {
        // A replot or a resize threw the picture away: the canvas's next paint draws it anew
        // from every sample, these included.
        canvas->update();
        return;
    }
    const QRect canvasRect = canvas->contentsRect();
    const QwtScaleMap xMap = plot->canvasMap(curve->xAxis());
    const QwtScaleMap yMap = plot->canvasMap(curve->yAxis());
    {
        QPainter painter(store);
        painter.setRenderHint(QPainter::Antialiasing, curve->testRenderHint(QwtPlotItem::RenderAntialiased));
        // As the plot draws it (qwt declares this public on the series item).
        static_cast<const QwtPlotSeriesItem*>(curve)->drawSeries(&painter, xMap, yMap, canvasRect, from, to);
    }
    // The samples' time span on the canvas, widened by the pen (its joins and antialiasing);
    // a filled curve reaches its baseline, so the strip is as high as the canvas.
    double left = px[from];
    double right = px[from];
    for (int i = from + 1; i <= to; ++i) {
        left = qMin(left, px[i]);
        right = qMax(right, px[i]);
    }
    double x0 = xMap.transform(left);
    double x1 = xMap.transform(right);
    if (!std::isfinite(x0) || !std::isfinite(x1)) {
        canvas->update();
        return;
    }
    if (x0 > x1)
        std::swap(x0, x1);
    const int margin = int(std::ceil(qMax(1.0, curve->pen().widthF()))) + 2;
    // Samples far off the canvas (a sweep's x values on a time axis) map to pixels no int holds:
    // only the part on the canvas is repainted anyway.
    const double first = canvas->rect().left() - margin;
    const double last = canvas->rect().right() + margin;
    x0 = qBound(first, x0, last);
    x1 = qBound(first, x1, last);
    const QRect strip(QPoint(int(std::floor(x0)) - margin, canvas->rect().top()),
                      QPoint(int(std::ceil(x1)) + margin, canvas->rect().bottom()));
    canvas->update(strip & canvas->rect());
}

} // namespace Utils

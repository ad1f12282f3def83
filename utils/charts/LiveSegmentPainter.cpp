#include "utils/charts/LiveSegmentPainter.h"

#include "utils/charts/CanvasPixels.h"
#include "utils/charts/CustomCurve.h"
#include "utils/charts/ValueMarkerBase.h"

#include <QPainter>
#include <QPixmap>
#include <QVarLengthArray>

#include <qwt_plot.h>
#include <qwt_plot_canvas.h>
#include <qwt_plot_curve.h>
#include <qwt_plot_directpainter.h>
#include <qwt_scale_map.h>

#include <algorithm>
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
    const Segment segment{curve, from, to};
    vDrawOnCanvas(&segment, &segment + 1);
}

void LiveSegmentPainter::vDraw(const QVector<Segment>& segments)
{
    // Segments that follow one another on one canvas share its painter and one repaint.
    const Segment* first = segments.cbegin();
    const Segment* const last = segments.cend();
    while (first != last) {
        const QwtPlot* plot = first->curve ? first->curve->plot() : nullptr;
        const Segment* end = first + 1;
        while (end != last && plot && end->curve && end->curve->plot() == plot)
            ++end;
        vDrawOnCanvas(first, end);
        first = end;
    }
}

void LiveSegmentPainter::vDrawOnCanvas(const Segment* begin, const Segment* end)
{
    // Drawn every few milliseconds: the segments are sorted out without a copy on the heap.
    QVarLengthArray<Segment, 8> drawn;
    for (const Segment* segment = begin; segment != end; ++segment) {
        const CustomCurve* curve = segment->curve;
        if (curve && curve->plot() && segment->from >= 0 && segment->to >= segment->from
            && size_t(segment->to) < curve->dataSize())
            drawn.append(*segment);
    }
    if (drawn.isEmpty())
        return;
    QwtPlot* plot = drawn.front().curve->plot();
    auto* canvas = qobject_cast<QwtPlotCanvas*>(plot->canvas());
    // The canvas's own picture, as its next paint shows it (qwt hands it out read-only; its
    // direct painter draws into it the same way).
    auto* store = canvas ? const_cast<QPixmap*>(canvas->backingStore()) : nullptr;
    const bool arrays = std::all_of(drawn.cbegin(), drawn.cend(), [](const Segment& s) { return s.curve->pxData(); });
    if (!store || !canvas->testPaintAttribute(QwtPlotCanvas::BackingStore) || !arrays) {
        for (const Segment& segment : drawn)
            m_poFallback->drawSeries(segment.curve, segment.from, segment.to);
        return;
    }
    if (store->isNull() || store->size() != canvas->size() * store->devicePixelRatio()) {
        // A replot or a resize threw the picture away: the canvas's next paint draws it anew
        // from every sample, these included.
        canvas->update();
        return;
    }
    const QRect canvasRect = canvas->contentsRect();
    QRect changed;
    bool placed = true;
    {
        QPainter painter(store);
        // Curves on the same axes share their maps.
        int xAxis = -1;
        int yAxis = -1;
        QwtScaleMap xMap;
        QwtScaleMap yMap;
        for (int k = 0; k < drawn.size(); ++k) {
            const Segment& segment = drawn[k];
            CustomCurve* curve = segment.curve;
            if (curve->xAxis() != xAxis) {
                xAxis = curve->xAxis();
                xMap = plot->canvasMap(xAxis);
            }
            if (curve->yAxis() != yAxis) {
                yAxis = curve->yAxis();
                yMap = plot->canvasMap(yAxis);
            }
            // Each curve from the painter's first state, as the plot draws it (qwt declares this
            // public on the series item); the last leaves its state to the painter's end.
            const bool restore = k + 1 < drawn.size();
            if (restore)
                painter.save();
            painter.setRenderHint(QPainter::Antialiasing, curve->testRenderHint(QwtPlotItem::RenderAntialiased));
            static_cast<const QwtPlotSeriesItem*>(curve)->drawSeries(&painter, xMap, yMap, canvasRect, segment.from,
                                                                      segment.to);
            if (restore)
                painter.restore();
            QRect rows;
            placed = placed && bChangedRows(canvas, segment, xMap, yMap, rows);
            changed |= rows;
        }
    }
    if (!placed)
        changed = canvas->rect();
    canvas->update(changed);
    ValueMarkerBase::vCanvasChanged(canvas, changed);
}

bool LiveSegmentPainter::bChangesCurve(const QwtPlot& plot, int xAxis, const double* x, const double* y, int n,
                                       int drawn)
{
    if (drawn < 1 || drawn >= n)
        return true;
    return bReaches(plot, xAxis, x, y, drawn - 1, n - 1, 0.0);
}

bool LiveSegmentPainter::bReachesOn(const QwtPlot& plot, int xAxis, const double* x, const double* y, int from,
                                    int newest)
{
    return bReaches(plot, xAxis, x, y, from, newest, 1.0);
}

bool LiveSegmentPainter::bReaches(const QwtPlot& plot, int xAxis, const double* x, const double* y, int last,
                                  int newest, double changedAfter)
{
    bool changed = false;
    for (int i = last + 1; i <= newest && !changed; ++i)
        changed = y[i] != y[last];
    // A new value needing no distance is drawn without reckoning one.
    if (changed && changedAfter <= 0)
        return true;
    return CanvasPixels(plot, xAxis).dDistance(x[last], x[newest]) >= (changed ? changedAfter : kSteadyStepPixels);
}

bool LiveSegmentPainter::bPixelApart(const QwtPlot& plot, int xAxis, double from, double to)
{
    return CanvasPixels(plot, xAxis).dDistance(from, to) >= 1.0;
}

bool LiveSegmentPainter::bChangedRows(const QWidget* canvas, const Segment& segment, const QwtScaleMap& xMap,
                                      const QwtScaleMap& yMap, QRect& rows)
{
    const CustomCurve* curve = segment.curve;
    const int from = segment.from;
    const int to = segment.to;
    const double* px = curve->pxData();
    // The samples' span on the canvas, widened by the pen (its joins and antialiasing). A filled
    // curve (or one of sticks) reaches its baseline; one with symbols may reach anywhere, so its
    // strip is as high as the canvas. Only the rows that changed are copied to the window: a
    // strip of a few pixels' width costs a copy per row.
    const double* py = curve->pyData();
    double left = px[from];
    double right = px[from];
    double low = py ? py[from] : 0;
    double high = low;
    for (int i = from + 1; i <= to; ++i) {
        left = qMin(left, px[i]);
        right = qMax(right, px[i]);
        if (py) {
            low = qMin(low, py[i]);
            high = qMax(high, py[i]);
        }
    }
    const bool toBaseline = curve->brush().style() != Qt::NoBrush || curve->style() == QwtPlotCurve::Sticks;
    if (toBaseline) {
        low = qMin(low, curve->baseline());
        high = qMax(high, curve->baseline());
    }
    const bool fullHeight = !py || curve->orientation() != Qt::Vertical || curve->symbol();
    double x0 = xMap.transform(left);
    double x1 = xMap.transform(right);
    double y0 = fullHeight ? canvas->rect().top() : yMap.transform(high);
    double y1 = fullHeight ? canvas->rect().bottom() : yMap.transform(low);
    if (!std::isfinite(x0) || !std::isfinite(x1) || !std::isfinite(y0) || !std::isfinite(y1))
        return false;
    if (x0 > x1)
        std::swap(x0, x1);
    if (y0 > y1)
        std::swap(y0, y1);
    const int margin = int(std::ceil(qMax(1.0, curve->pen().widthF()))) + 2;
    // Samples far off the canvas (a sweep's x values on a time axis, a baseline far below) map
    // to pixels no int holds: only the part on the canvas is repainted anyway.
    const QRect area = canvas->rect();
    x0 = qBound(double(area.left() - margin), x0, double(area.right() + margin));
    x1 = qBound(double(area.left() - margin), x1, double(area.right() + margin));
    y0 = qBound(double(area.top() - margin), y0, double(area.bottom() + margin));
    y1 = qBound(double(area.top() - margin), y1, double(area.bottom() + margin));
    const QRect strip(QPoint(int(std::floor(x0)) - margin, int(std::floor(y0)) - margin),
                      QPoint(int(std::ceil(x1)) + margin, int(std::ceil(y1)) + margin));
    rows = strip & area;
    return true;
}

} // namespace Utils

#include "utils/charts/CanvasPixels.h"

#include <QWidget>

#include <qwt_plot.h>
#include <qwt_plot_layout.h>
#include <qwt_scale_div.h>
#include <qwt_scale_engine.h>
#include <qwt_scale_map.h>
#include <qwt_scale_widget.h>
#include <qwt_transform.h>

#include <cmath>
#include <memory>

namespace Utils {

CanvasPixels::CanvasPixels(const QwtPlot& plot, int axis)
    : m_oPlot(plot)
    , m_nAxis(axis)
{
    const QWidget* canvas = plot.canvas();
    const QwtScaleEngine* engine = plot.axisScaleEngine(axis);
    if (!canvas || !engine || std::unique_ptr<QwtTransform>(engine->transformation()))
        return;
    const bool vertical = axis == QwtPlot::yLeft || axis == QwtPlot::yRight;
    double p1 = 0;
    double p2 = 0;
    if (plot.axisEnabled(axis)) {
        // The axis' own scale, less its borders, along the canvas.
        const QwtScaleWidget* scale = plot.axisWidget(axis);
        const int start = scale->startBorderDist();
        const int end = scale->endBorderDist();
        if (vertical) {
            const double y = scale->y() + start - canvas->y();
            const double h = scale->height() - start - end;
            p1 = y + h;
            p2 = y;
        } else {
            const double x = scale->x() + start - canvas->x();
            const double w = scale->width() - start - end;
            p1 = x;
            p2 = x + w;
        }
    } else {
        // The canvas less the margins the axes across it keep (none where they align with it).
        const QwtPlotLayout* layout = plot.plotLayout();
        const auto margin = [layout](int across) {
            return layout->alignCanvasToScale(across) ? 0 : layout->canvasMargin(across);
        };
        const QRect area = canvas->contentsRect();
        if (vertical) {
            p1 = area.bottom() - margin(QwtPlot::xBottom);
            p2 = area.top() + margin(QwtPlot::xTop);
        } else {
            p1 = area.left() + margin(QwtPlot::yLeft);
            p2 = area.right() - margin(QwtPlot::yRight);
        }
    }
    const QwtScaleDiv& div = plot.axisScaleDiv(axis);
    m_dP1 = p1;
    m_dS1 = div.lowerBound();
    if (m_dS1 != div.upperBound())
        m_dFactor = (p2 - p1) / (div.upperBound() - m_dS1);
    m_bLinear = true;
}

double CanvasPixels::dPixel(double value) const
{
    if (!m_bLinear)
        return m_oPlot.canvasMap(m_nAxis).transform(value);
    return m_dP1 + (value - m_dS1) * m_dFactor;
}

double CanvasPixels::dDistance(double from, double to) const
{
    if (!m_bLinear) {
        const QwtScaleMap map = m_oPlot.canvasMap(m_nAxis);
        return std::abs(map.transform(to) - map.transform(from));
    }
    return std::abs(dPixel(to) - dPixel(from));
}

} // namespace Utils

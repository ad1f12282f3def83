#include "utils/charts/KPlotMagnifier.h"

#include <qwt_plot.h>
#include <qwt_scale_div.h>

KPlotMagnifier::KPlotMagnifier(QWidget* canvas)
    : KPlotMagnifierBase(canvas)
{
}

void KPlotMagnifier::rescale(double factor)
{
    QwtPlot* p = plot();
    if (!m_bEnabled || !p)
        return;
    const QwtScaleDiv& left = p->axisScaleDiv(QwtPlot::yLeft);
    const QwtScaleDiv& right = p->axisScaleDiv(QwtPlot::yRight);
    const double leftSpan = left.upperBound() - left.lowerBound();
    const double rightSpan = right.upperBound() - right.lowerBound();
    const bool inverted = left.lowerBound() > left.upperBound();
    if (!inverted || !p->axisEnabled(QwtPlot::yRight)) {
        if (bRefused(leftSpan, m_dMaxYRange, factor))
            return;
    } else if (bRefused(rightSpan, 20, factor)) {
        return;
    }
    QwtPlotMagnifier::rescale(factor);
    if (factor != 0)
        emit PlotZoomed();
    emit PlotScrollMagnified(factor);
}

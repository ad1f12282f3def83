#include "utils/charts/KPlotMagnifierXAxis.h"

#include <QDebug>

#include <qwt_plot.h>
#include <qwt_scale_div.h>

KPlotMagnifierXAxis::KPlotMagnifierXAxis(QWidget* canvas)
    : KPlotMagnifierBase(canvas)
{
}

void KPlotMagnifierXAxis::rescale(double factor)
{
    QwtPlot* p = plot();
    if (!m_bEnabled || !p)
        return;
    const QwtScaleDiv& div = p->axisScaleDiv(QwtPlot::xBottom);
    qDebug() << "KPlotMagnifierXAxis::rescale" << div.lowerBound() << div.upperBound();
    if (bRefused(div.upperBound() - div.lowerBound(), m_dMaxXRange, factor))
        return;
    QwtPlotMagnifier::rescale(factor);
}

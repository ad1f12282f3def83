#include "utils/charts/PlotSteps.h"

#include <cmath>

#include <qwt_plot.h>
#include <qwt_scale_div.h>

namespace Utils {

double PlotSteps::getFineStep(double span)
{
    static const double table[][2] = {
        {1, 0.2}, {0.3, 0.1}, {0.18, 0.05}, {0.1, 0.02}, {0.03, 0.01}, {0.018, 0.005}, {0.01, 0.002}};
    for (const auto& row : table) {
        if (span >= row[0])
            return row[1];
    }
    return 0.001;
}

void PlotSteps::vApplyLeftFineStep(QwtPlot* plot)
{
    const QwtScaleDiv& div = plot->axisScaleDiv(QwtPlot::yLeft);
    const double span = std::fabs(div.upperBound() - div.lowerBound());
    if (span >= 4)
        return;
    const double step = span >= 1.5 ? 0.5 : getFineStep(span);
    plot->setAxisScale(QwtPlot::yLeft, div.lowerBound(), div.upperBound(), step);
    plot->updateAxes();
}

int PlotSteps::nTimeIntervals(int width)
{
    // Plots narrower than one interval would divide by zero.
    return width / 115 > 0 ? width / 115 : 1;
}

void PlotSteps::vApplyTimeStep(QwtPlot* plot, bool integerStep)
{
    const QwtScaleDiv& div = plot->axisScaleDiv(QwtPlot::xBottom);
    double step = (div.upperBound() - div.lowerBound()) / nTimeIntervals(plot->width());
    if (integerStep)
        step = std::trunc(step);
    plot->setAxisScale(QwtPlot::xBottom, div.lowerBound(), div.upperBound(), step);
    plot->replot();
}

} // namespace Utils

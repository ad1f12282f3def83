#include "utils/charts/KPlotPanner.h"

#include "utils/charts/PlotSteps.h"

#include <qwt_plot.h>
#include <qwt_scale_map.h>

KPlotPanner::KPlotPanner(QWidget* canvas)
    : QwtPlotPanner(canvas)
{
}

void KPlotPanner::setEnabled(bool on)
{
    m_bEnabled = on;
    QwtPlotPanner::setEnabled(on);
}

void KPlotPanner::moveCanvas(int dx, int dy)
{
    QwtPlot* p = plot();
    if (!m_bEnabled || !p)
        return;
    const QwtScaleMap map = p->canvasMap(QwtPlot::yLeft);
    if (dy != 0) {
        const double v = map.invTransform(-dy);
        if (dy > 0 && v >= m_dMaximum)
            dy = int(1 - map.transform(m_dMaximum));
        const double span = map.s2() - map.s1();
        if (dy < 0 && m_dMinimum > v - span)
            dy = int(-map.transform(m_dMinimum + span) - 1);
    }
    QwtPlotPanner::moveCanvas(dx, dy);
    Utils::PlotSteps::vApplyLeftFineStep(p);
}

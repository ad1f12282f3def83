#include "utils/charts/StepLabels.h"

#include <QFontMetrics>

#include <algorithm>
#include <cmath>

#include <qwt_plot.h>
#include <qwt_scale_draw.h>
#include <qwt_scale_widget.h>

namespace Utils {

namespace {

// Room between two labels beside their own widths.
constexpr double kLabelGap = 4;

// The stride (a divisor of `steps`) that keeps labels of `widest` pixels apart at `perStep`
// pixels between steps. A stride that divides the steps labels the last step too: the range's
// end stays readable.
int nStride(double widest, double perStep, int steps)
{
    if (perStep <= 0 || steps < 2)
        return 1;
    int stride = 1;
    while (stride < steps && (stride * perStep < widest + kLabelGap || steps % stride != 0))
        ++stride;
    return stride;
}

} // namespace

StepLabels::StepLabels(QwtPlot* plot, int axis)
    : m_poPlot(plot)
    , m_nAxis(axis)
{
}

void StepLabels::vSetStepped(bool stepped)
{
    m_bStepped = stepped;
    m_bThinned = false;
}

void StepLabels::vFit(bool replot)
{
    if (!m_bStepped)
        return;
    const QwtScaleDiv current = m_poPlot->axisScaleDiv(m_nAxis);
    const QwtScaleDiv full = m_bThinned && current == m_oThinned ? m_oFull : current;
    QList<double> major = full.ticks(QwtScaleDiv::MajorTick);
    std::sort(major.begin(), major.end());
    const int length = m_poPlot->canvas()->contentsRect().width();
    const double span = std::fabs(full.range());
    if (major.size() < 3 || length <= 0 || span <= 0) {
        vShow(full, replot);
        return;
    }
    const QwtScaleDraw* draw = m_poPlot->axisScaleDraw(m_nAxis);
    const QFont font = m_poPlot->axisWidget(m_nAxis)->font();
    double widest = 0;
    for (double tick : major)
        widest = std::max(widest, draw->labelSize(font, tick).width());
    const double perStep = length * std::fabs(major.at(1) - major.at(0)) / span;
    const int stride = nStride(widest, perStep, major.size() - 1);
    if (stride == 1) {
        vShow(full, replot);
        return;
    }
    QList<double> labelled;
    QList<double> medium = full.ticks(QwtScaleDiv::MediumTick);
    for (int i = 0; i < major.size(); ++i)
        (i % stride == 0 ? labelled : medium) << major.at(i);
    const QwtScaleDiv thinned(full.lowerBound(), full.upperBound(), full.ticks(QwtScaleDiv::MinorTick), medium,
                              labelled);
    m_oFull = full;
    m_oThinned = thinned;
    m_bThinned = true;
    if (!(current == thinned))
        vPut(thinned, replot);
}

void StepLabels::vShow(const QwtScaleDiv& division, bool replot)
{
    m_bThinned = false;
    if (!(m_poPlot->axisScaleDiv(m_nAxis) == division))
        vPut(division, replot);
}

void StepLabels::vPut(const QwtScaleDiv& division, bool replot)
{
    m_poPlot->setAxisScaleDiv(m_nAxis, division);
    // The scale and the canvas's grid take the division at once.
    m_poPlot->updateAxes();
    if (replot)
        m_poPlot->replot();
}

} // namespace Utils

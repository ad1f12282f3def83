#include "utils/charts/TimelinePager.h"
#include "utils/charts/ChartTimeLineBase.h"
#include "utils/charts/ValueOverTime.h"

#include <qwt_plot.h>
#include <qwt_scale_div.h>

#include <utility>

namespace Utils {

TimelinePager::TimelinePager(ChartTimeLineBase* timeline, Hooks hooks)
    : TimelinePager(timeline, std::move(hooks), Options())
{
}

TimelinePager::TimelinePager(ChartTimeLineBase* timeline, Hooks hooks, Options options)
    : m_poTimeLine(timeline), m_oHooks(std::move(hooks)), m_oOptions(options)
{
}

bool TimelinePager::bEmpty() const
{
    const ValueOverTime* source = m_oHooks.source ? m_oHooks.source() : nullptr;
    return !source || source->size() == 0;
}

double TimelinePager::dFirst() const
{
    return bEmpty() ? 0.0 : m_oHooks.source()->oFirst().x();
}

double TimelinePager::dNewest() const
{
    return bEmpty() ? 0.0 : m_oHooks.source()->oLast().x();
}

bool TimelinePager::bFollows(double right) const
{
    return dNewest() <= right;
}

double TimelinePager::dLower() const
{
    return m_poTimeLine->poPlot().axisScaleDiv(QwtPlot::xBottom).lowerBound();
}

double TimelinePager::dUpper() const
{
    return m_poTimeLine->poPlot().axisScaleDiv(QwtPlot::xBottom).upperBound();
}

void TimelinePager::vSetPlotting(bool on)
{
    if (m_oHooks.setPlotting)
        m_oHooks.setPlotting(on);
}

void TimelinePager::vResetDrawn()
{
    if (m_oHooks.resetDrawn)
        m_oHooks.resetDrawn();
}

void TimelinePager::vApplySelection()
{
    if (m_oHooks.apply)
        m_oHooks.apply(m_poTimeLine->s64LeftRange(), m_poTimeLine->s64RightRange());
}

void TimelinePager::vSelect(double left, double right)
{
    m_poTimeLine->vSetRange(left, right, true);
}

void TimelinePager::vResetTo(double now, double selection)
{
    m_poTimeLine->vUpdateXAxisScale(now, now + (dUpper() - dLower()));
    vSelect(now, now + selection);
}

void TimelinePager::vDisableButtons()
{
    m_poTimeLine->vEnableFirst(false);
    m_poTimeLine->vEnablePrev(false);
    m_poTimeLine->vEnableNext(false);
    m_poTimeLine->vEnableLast(false);
}

void TimelinePager::vDisableButtonsWhenEmpty()
{
    if (bEmpty())
        vDisableButtons();
}

void TimelinePager::vUpdateButtons()
{
    if (bEmpty()) {
        vDisableButtons();
        return;
    }
    const double lower = dLower();
    const double upper = dUpper();
    const bool older = lower >= dFirst();
    const bool newer = upper <= dNewest();
    m_poTimeLine->vEnableFirst(older);
    m_poTimeLine->vEnablePrev(older);
    m_poTimeLine->vEnableNext(newer);
    m_poTimeLine->vEnableLast(newer);
    vSetPlotting(!newer);
}

void TimelinePager::vNext()
{
    if (m_oOptions.idleWhenEmpty && bEmpty())
        return;
    const double upper = dUpper();
    const double width = upper - dLower();
    m_poTimeLine->vUpdateXAxisScale(upper, upper + width);
    if (dNewest() < upper + width) {
        m_poTimeLine->vEnableNext(false);
        vSetPlotting(true);
        vResetDrawn();
    }
    vApplySelection();
    m_poTimeLine->vEnablePrev(true);
}

void TimelinePager::vPrev()
{
    // The buttons that page back are enabled only while there is data to page to.
    if (bEmpty())
        return;
    vSetPlotting(false);
    const double lower = dLower();
    const double width = dUpper() - lower;
    m_poTimeLine->vUpdateXAxisScale(lower - width, lower);
    if (dFirst() >= lower - width) {
        m_poTimeLine->vEnablePrev(false);
        if (m_oOptions.firstWithPrev)
            m_poTimeLine->vEnableFirst(false);
    }
    vApplySelection();
    m_poTimeLine->vEnableNext(true);
    if (m_oOptions.lastWithNext)
        m_poTimeLine->vEnableLast(true);
}

void TimelinePager::vFirst()
{
    if (bEmpty())
        return;
    vSetPlotting(false);
    const double width = dUpper() - dLower();
    const double first = dFirst();
    m_poTimeLine->vUpdateXAxisScale(first, first + width);
    m_poTimeLine->vEnablePrev(false);
    m_poTimeLine->vEnableFirst(false);
    vApplySelection();
    m_poTimeLine->vEnableNext(true);
    if (m_oOptions.lastWithNext)
        m_poTimeLine->vEnableLast(true);
}

void TimelinePager::vLast()
{
    if (m_oOptions.idleWhenEmpty && bEmpty())
        return;
    // Without a time source there is no newest sample to centre the navigator on.
    if (m_oHooks.source && m_oHooks.source()) {
        const double width = dUpper() - dLower();
        const double newest = dNewest();
        m_poTimeLine->vUpdateXAxisScale(newest - width / 2, newest + width / 2);
    }
    m_poTimeLine->vEnableNext(false);
    vSetPlotting(true);
    vResetDrawn();
    vApplySelection();
    m_poTimeLine->vEnablePrev(true);
}

void TimelinePager::vJumpToNewest()
{
    if (m_oOptions.idleWhenEmpty && bEmpty()) {
        vDisableButtons();
        return;
    }
    vLast();
    const double width = m_poTimeLine->s64RightRange() - m_poTimeLine->s64LeftRange();
    const double lower = dLower();
    const double upper = dUpper();
    const double newest = dNewest();
    double left = newest - width / 2;
    double right = newest + width / 2;
    if (left < lower) {
        left = lower;
        right = lower + width;
    }
    if (right > upper) {
        left = upper - width;
        right = upper;
    }
    vSelect(left, right);
    vDisableButtonsWhenEmpty();
}

} // namespace Utils

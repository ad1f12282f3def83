#pragma once

#include "utils/UtilsGlobal.h"

#include <functional>

namespace Utils {

class ChartTimeLineBase;
class ValueOverTime;

// Pages a chart's timeline navigator: the first/previous/next/last buttons, the jump to the
// newest data and the button states after every change of the navigator's x range. The chart
// keeps its plots and its drawing state; the pager reaches them through the hooks.
//
// Times come from the chart's time source: first and newest are its first and last sample
// times, 0 when it is empty or missing.
class UTILS_EXPORT TimelinePager
{
public:
    struct Hooks
    {
        // The series whose times drive the navigator; may return null.
        std::function<const ValueOverTime*()> source;
        // Shows the selected range [left, right] on the chart's plots.
        std::function<void(double left, double right)> apply;
        // Switches the chart's live drawing on (following the newest data) or off.
        std::function<void(bool on)> setPlotting;
        // Restarts the incremental drawing from the newest samples.
        std::function<void()> resetDrawn;
    };

    struct Options
    {
        // Going back also enables Last together with Next.
        bool lastWithNext = false;
        // Reaching the first page with Previous also disables First.
        bool firstWithPrev = false;
        // With an empty time source the four actions and the jump do nothing but disable the
        // buttons; otherwise Next and Last still page with newest taken as 0.
        bool idleWhenEmpty = false;
    };

    TimelinePager(ChartTimeLineBase* timeline, Hooks hooks);
    TimelinePager(ChartTimeLineBase* timeline, Hooks hooks, Options options);

    // Button states and the plotting flag after a change of the navigator's x range.
    void vUpdateButtons();

    void vNext();
    void vPrev();
    void vFirst();
    void vLast();
    // Last page, then the selector centred on the newest sample, kept inside the navigator.
    void vJumpToNewest();

    // Navigator on [now, now + its width], the selector on [now, now + selection], reported.
    void vResetTo(double now, double selection);

    // Applies the range under the selector to the plots.
    void vApplySelection();
    // Moves the selector to [left, right] and reports it.
    void vSelect(double left, double right);
    // Disables all four buttons when the time source holds no sample.
    void vDisableButtonsWhenEmpty();
    void vDisableButtons();

    // Whether a selection ending at `right` follows the newest data.
    bool bFollows(double right) const;

    bool bEmpty() const;
    double dFirst() const;
    double dNewest() const;

private:
    double dLower() const;
    double dUpper() const;
    void vSetPlotting(bool on);
    void vResetDrawn();

    ChartTimeLineBase* m_poTimeLine;
    Hooks m_oHooks;
    Options m_oOptions;
};

} // namespace Utils

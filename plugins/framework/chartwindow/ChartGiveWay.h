#pragma once

class QMainWindow;

namespace Utils {
namespace Charts {
class GenericChart;
}
} // namespace Utils

namespace CorvelSensorPlugin {
namespace Core {

// On a narrow screen a chart laid out in the docks of its host gives way to the parameter tree
// and the process data beside it: its plots and its timeline get narrower than the chart's own
// minimums, a plot down to a width whose time axis still keeps one interval (one per 115
// pixels) and whose title keeps its words whole, the timeline down to its navigation buttons and
// an overview still wide enough to drag its range.
class ChartGiveWay
{
public:
    static constexpr int kNarrowPlotWidth = 120;
    static constexpr int kNarrowTimelineWidth = 160;

    // The chart's plots, their docks and the timeline's dock in the host's bottom area made that
    // narrow at least.
    static void vApply(Utils::Charts::GenericChart* chart, QMainWindow* host);
};

} // namespace Core
} // namespace CorvelSensorPlugin

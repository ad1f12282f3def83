#pragma once

class QMainWindow;

namespace Utils {
namespace Charts {
class ChartVariantBase;
class GenericChart;
} // namespace Charts
} // namespace Utils

namespace CorvelSensorPlugin {
namespace Core {

// On a narrow screen a chart laid out in the docks of its host gives way to the parameter tree
// and the process data beside it: its plots and its timeline get narrower than the chart's own
// minimums, a plot down to 90 pixels or the width its title's longest word and its value axes
// need (its time axis keeps one interval there), the timeline down to its navigation buttons and
// an overview still wide enough to drag its range. Beside a parameter tree that is what leaves
// the tree's values in sight on a 1280-pixel screen.
class ChartGiveWay
{
public:
    static constexpr int kNarrowPlotWidth = 90;
    static constexpr int kNarrowTimelineWidth = 160;

    // The chart's plots, their docks and the timeline's dock in the host's bottom area made that
    // narrow at least (without a host, the timeline the chart holds itself).
    static void vApply(Utils::Charts::GenericChart* chart, QMainWindow* host);
    // The same for a chart of several curves per plot.
    static void vApply(Utils::Charts::ChartVariantBase* chart, QMainWindow* host);
};

} // namespace Core
} // namespace CorvelSensorPlugin

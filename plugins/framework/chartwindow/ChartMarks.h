#pragma once

namespace Utils {
class ThresholdWindowWidgetGeneric;
}

namespace CorvelSensorPlugin {
namespace Core {

// What the chart windows do alike with a plot's threshold marks.
class ChartMarks
{
public:
    // Every mark of the plot hidden (lower, upper and both middle marks), before a window shows
    // those of the output now chosen; nothing for a plot without marks (null).
    static void vHideAll(Utils::ThresholdWindowWidgetGeneric* marks);
};

} // namespace Core
} // namespace CorvelSensorPlugin

#pragma once

#include <string>
#include <utility>
#include <vector>

namespace CorvelSensorPlugin {
namespace Core {

// The chart whose samples a window's settings file holds (ChartSettingsFile): a window with a
// chart implements it, so that the settings file needs to know nothing of the window's kind.
class SettingsFileChart
{
public:
    // The separator of the values in a chart element's samples.
    static constexpr char kSampleSeparator = ';';

    virtual ~SettingsFileChart() = default;

    // The samples of one plot of the chart, as a file stores them.
    virtual std::string oSettingsChartText(int plot) const = 0;
    // Whether a file's samples can be taken into the chart.
    virtual bool bSettingsChartReadable(const std::string& samples) const = 0;
    // The chart emptied and filled with the files' samples (plot, samples); false when the
    // window has no chart to fill.
    virtual bool bTakeSettingsChartTexts(const std::vector<std::pair<int, std::string>>& texts) = 0;
};

} // namespace Core
} // namespace CorvelSensorPlugin

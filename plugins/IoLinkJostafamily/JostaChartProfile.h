#pragma once

#include "plugins/framework/chartwindow/ChartProfile.h"
#include "plugins/framework/colour/ColourChartTabs.h"

namespace CorvelSensorPlugin {
namespace Core {

// The Josta window's charts and docks: the RGB chart and the HSL chart of hue, saturation and
// lightness plots; the process-data rows by the first character of their catalogue category and
// their place.
class JostaChartProfile
{
public:
    enum Plot { RgbPlot = 0, HuePlot = 1, SaturationPlot = 2, LightnessPlot = 3 };
    // Curves of the chart: red, green, blue.
    enum Curve { RedCurve = 0 };
    // Rows of the process-data dock, by their place in the catalogue's categories.
    enum Row {
        ColourSpaceRow = 3,
        TeachRow = 4,        // status bit 9
        DeviceStateRow = 5,  // status bit 8
        FirstChannelRow = 6, // status bits 0 to 7
        FirstOutputRow = 14, // output bit 0 (set while not ticked), then bits 1 and 2
        TeachOutputRow = 16,
        ChannelRow = 17,
        RowCount = 18
    };

    static ChartProfile oProfile();
    // The two chart pages: RGB, and the HSL plots (hue up to 362, the others up to 1025).
    static ColourChartTabs::Spec oChartSpec();
};

} // namespace Core
} // namespace CorvelSensorPlugin

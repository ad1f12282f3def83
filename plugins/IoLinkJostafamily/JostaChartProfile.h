#pragma once

#include "plugins/framework/chartwindow/ChartProfile.h"

namespace CorvelSensorPlugin {
namespace Core {

// The Josta window's chart and docks: the RGB plot and the hue, saturation and lightness plots;
// the process-data rows by the first character of their catalogue category.
class JostaChartProfile
{
public:
    enum Plot { RgbPlot = 0, HuePlot = 1, SaturationPlot = 2, LightnessPlot = 3 };

    static ChartProfile oProfile();
};

} // namespace Core
} // namespace CorvelSensorPlugin

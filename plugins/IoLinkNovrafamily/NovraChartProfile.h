#pragma once

#include "plugins/framework/chartwindow/ChartProfile.h"

namespace CorvelSensorPlugin {
namespace Core {

// The Novra window's chart and docks: the RGB plot and the lightness plot; the process-data rows
// by the first character of their catalogue category.
class NovraChartProfile
{
public:
    enum Plot { RgbPlot = 0, LightnessPlot = 1 };

    static ChartProfile oProfile();
};

} // namespace Core
} // namespace CorvelSensorPlugin

#pragma once

#include "plugins/framework/chartwindow/ChartProfile.h"

namespace CorvelSensorPlugin {
namespace Core {

// The chart and docks of an ultrasonic window without object data: one distance plot; in the
// process-data dock the distance row, a plain value row, the status rows from row 2 and the
// output rows, the one at `checkedOutputRow` ticked at start.
class UltrasonicChartProfile
{
public:
    static ChartProfile oDistanceOnly(int checkedOutputRow);
};

} // namespace Core
} // namespace CorvelSensorPlugin

#pragma once

#include "plugins/framework/chartwindow/ChartProfile.h"

namespace CorvelSensorPlugin {
namespace Core {

// The Irven window's chart and docks: one distance plot; the distance row, the status rows 2-9,
// the output rows 10-13 and, at row 14, the external temperature the sensor is given.
class IrvenChartProfile
{
public:
    enum { DistancePlot = 0, SyncOutputRow = 10, FirstOutputRow = 10, LastOutputRow = 13, InputRow = 14 };
    static ChartProfile oProfile();
};

} // namespace Core
} // namespace CorvelSensorPlugin

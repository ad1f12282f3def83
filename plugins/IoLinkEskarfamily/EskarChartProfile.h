#pragma once

#include "plugins/framework/chartwindow/ChartProfile.h"

namespace CorvelSensorPlugin {
namespace Core {

// The Eskar window's chart and docks: the distance over time and the signal profile over the
// measuring range; the distance in millimetres, the exposure time in microseconds in the
// observation dock, eight status bits (the two switching outputs first) and four output bits
// with the laser switched on at start.
class EskarChartProfile
{
public:
    enum Plot { DistancePlot = 0, SignalPlot = 1 };
    enum Row { DistanceRow = 0, ExposureRow = 1, FirstStatusRow = 2, LaserRow = 10 };

    static ChartProfile oProfile();
};

} // namespace Core
} // namespace CorvelSensorPlugin

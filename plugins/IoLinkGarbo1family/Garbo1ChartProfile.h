#pragma once

#include "plugins/framework/chartwindow/ChartProfile.h"

namespace CorvelSensorPlugin {
namespace Core {

// The Garbo1 window's chart and docks: the distance plot and the plot of the detected objects'
// lines; the process-data rows by the first character of their catalogue category ("n" values,
// "0" status bits, "1" output bits) and the object rows ("2") in the observation dock.
class Garbo1ChartProfile
{
public:
    enum Plot { DistancePlot = 0, ObjectPlot = 1 };
    enum Row { SyncOutputRow = 10 };

    static ChartProfile oProfile();
};

} // namespace Core
} // namespace CorvelSensorPlugin

#pragma once

#include "plugins/framework/chartwindow/ChartProfile.h"

namespace CorvelSensorPlugin {
namespace Core {

// The Casto window's chart and docks: the distance (or the reduced variant's signal), the
// intensity and the received-signal curve over distance; the process-data rows by the position
// of their catalogue category.
class CastoChartProfile
{
public:
    // Rows 12 to 15 are the outputs to the sensor: the laser (on at start), the two teach
    // requests and the hold of the measurement.
    enum Row {
        ValueRow = 0,
        ExposureRow = 1,
        SecondValueRow = 2,
        IntensityRow = 3,
        FirstStatusRow = 4,
        LaserRow = 12,
        TeachRequest1Row = 13,
        TeachRequest2Row = 14,
        HoldRow = 15
    };
    enum Plot { DistancePlot = 0, IntensityPlot = 1, CurvePlot = 2 };

    static ChartProfile oProfile();
};

} // namespace Core
} // namespace CorvelSensorPlugin

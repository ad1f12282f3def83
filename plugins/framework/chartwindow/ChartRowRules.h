#pragma once

#include "plugins/framework/chartwindow/ChartProfile.h"

#include <QList>

namespace CorvelSensorPlugin {
namespace Core {

// The dock rows most distance sensors share, for a family's ChartProfile: the measured distance,
// the exposure time in the observation dock and the status lamps of two switching outputs and
// the fault bit.
class ChartRowRules
{
public:
    // A measured value at row (any row with -1) shown in millimetres.
    static ChartProfile::RowRule oDistance(int row);
    // A value of the observation dock in microseconds: the exposure time of an optical sensor.
    static ChartProfile::RowRule oExposure();
    // The status bits: output 1 at firstRow and output 2 after it, each with its lamp while off;
    // every other status bit with the fault lamp.
    static QList<ChartProfile::RowRule> oSwitchingStatus(int firstRow);
};

} // namespace Core
} // namespace CorvelSensorPlugin

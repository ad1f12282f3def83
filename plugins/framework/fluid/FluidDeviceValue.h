#pragma once

#include "plugins/framework/fluid/FluidUnits.h"

#include <QString>

namespace CorvelSensorPlugin {
namespace Core {

// A pressure or temperature parameter between the tree and the sensor: the sensor counts signed
// steps of 0.0001 bar or 0.01 degrees Celsius in its value bytes. A value shown in another unit
// is converted and rounded to the step first (a pressure in bar finer than the step is refused
// instead); a value the value bytes cannot hold as a signed
// number (beyond +-3.2767 bar in two bytes) is refused with the reason, never wrapped.
class FluidDeviceValue
{
public:
    // The sensor's number for a value shown in the unit mode; false and the reason in error when
    // refused.
    static bool bToDevice(FluidUnits::Quantity quantity, int unitMode, double shown, int valueBytes,
                          qint64* number, QString* error, double step = 0.0);
    // The value the sensor's number stands for, in bar or Celsius.
    static double dFromDevice(FluidUnits::Quantity quantity, qint64 number, double step = 0.0);
    // The value the tree shows after a write of shown: what was sent, in the unit mode.
    static double dAsSent(FluidUnits::Quantity quantity, int unitMode, double shown, double step = 0.0);
    // The step itself: `step` when above 0, else the quantity's usual one.
    static double dStep(FluidUnits::Quantity quantity, double step);
};

} // namespace Core
} // namespace CorvelSensorPlugin

#include "plugins/framework/fluid/FluidDeviceValue.h"

#include "plugins/framework/iolink/IoLinkValue.h"

#include <QCoreApplication>

#include <limits>

namespace CorvelSensorPlugin {
namespace Core {

bool FluidDeviceValue::bToDevice(FluidUnits::Quantity quantity, int unitMode, double shown, int valueBytes,
                                 qint64* number, QString* error, double step)
{
    step = dStep(quantity, step);
    // A pressure typed in bar goes as typed: one finer than the step is refused, not rounded. In
    // another unit the conversion lands on the step.
    const bool inBar = quantity == FluidUnits::Pressure && FluidUnits::bValidMode(unitMode)
                       && FluidUnits::nPressureUnit(unitMode) == 0;
    const double base = inBar ? shown : FluidUnits::dToBase(quantity, unitMode, shown, step);
    qint64 steps = 0;
    if (!IoLinkValue::bToDevice(PropertyAccess::Kind::Double, base, step, &steps, error))
        return false;
    const int bits = qBound(1, valueBytes, 8) * 8;
    const qint64 highest = bits >= 64 ? std::numeric_limits<qint64>::max() : (qint64(1) << (bits - 1)) - 1;
    const qint64 lowest = -highest - 1;
    if (steps > highest || steps < lowest) {
        if (error) {
            *error = QCoreApplication::translate("FluidDeviceValue",
                                                 "The value %1 is outside %2 ... %3 the sensor can hold.")
                         .arg(shown)
                         .arg(FluidUnits::dFromBase(quantity, unitMode, double(lowest) * step))
                         .arg(FluidUnits::dFromBase(quantity, unitMode, double(highest) * step));
        }
        return false;
    }
    if (number)
        *number = steps;
    return true;
}

double FluidDeviceValue::dFromDevice(FluidUnits::Quantity quantity, qint64 number, double step)
{
    step = dStep(quantity, step);
    return QString::number(double(number) * step, 'f', FluidUnits::nStepDecimals(step)).toDouble();
}

double FluidDeviceValue::dAsSent(FluidUnits::Quantity quantity, int unitMode, double shown, double step)
{
    return FluidUnits::dFromBase(quantity, unitMode, FluidUnits::dToBase(quantity, unitMode, shown, dStep(quantity, step)));
}

double FluidDeviceValue::dStep(FluidUnits::Quantity quantity, double step)
{
    return step > 0.0 ? step : FluidUnits::dDeviceStep(quantity);
}

} // namespace Core
} // namespace CorvelSensorPlugin

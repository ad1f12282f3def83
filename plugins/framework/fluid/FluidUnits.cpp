#include "plugins/framework/fluid/FluidUnits.h"

#include <cmath>

namespace CorvelSensorPlugin {
namespace Core {

namespace {
// Shown value per bar, by pressure unit.
constexpr double PressurePerBar[] = {1.0, 14.504, 0.1, 100.0};
// Bar per shown value (psi back to bar with its own factor, so 14.504 psi is 1 bar again).
constexpr double BarPerPressure[] = {1.0, 0.06894649751792609, 10.0, 0.01};
constexpr double FahrenheitPerCelsius = 1.8;
constexpr double CelsiusPerFahrenheit = 0.5555555555555556;
constexpr double FahrenheitOffset = 32.0;

double roundTo(double value, double step)
{
    return std::round(value / step) * step;
}

// A shown value in bar or Celsius, unrounded (the mode is valid).
double exactBase(FluidUnits::Quantity quantity, int mode, double shown)
{
    if (quantity == FluidUnits::Pressure)
        return shown * BarPerPressure[FluidUnits::nPressureUnit(mode)];
    return FluidUnits::bFahrenheit(mode) ? (shown - FahrenheitOffset) * CelsiusPerFahrenheit : shown;
}
} // namespace

bool FluidUnits::bValidMode(int mode)
{
    return mode >= 0 && mode < Modes;
}

int FluidUnits::nPressureUnit(int mode)
{
    return bValidMode(mode) ? mode % 4 : -1;
}

bool FluidUnits::bFahrenheit(int mode)
{
    return bValidMode(mode) && mode >= 4;
}

bool FluidUnits::bTemperatureUnitChanges(int from, int to)
{
    return bValidMode(from) && bValidMode(to) && bFahrenheit(from) != bFahrenheit(to);
}

double FluidUnits::dRound(double value)
{
    // Through the decimal text, so 36.26 stays 36.26 and never becomes 36.259999.
    return QString::number(value, 'f', 3).toDouble();
}

double FluidUnits::dDeviceStep(Quantity quantity)
{
    return quantity == Pressure ? 0.0001 : 0.01;
}

double FluidUnits::dFromBase(Quantity quantity, int mode, double base)
{
    if (!bValidMode(mode))
        return base;
    if (quantity == Pressure)
        return dRound(base * PressurePerBar[nPressureUnit(mode)]);
    return dRound(bFahrenheit(mode) ? base * FahrenheitPerCelsius + FahrenheitOffset : base);
}

double FluidUnits::dToBase(Quantity quantity, int mode, double shown)
{
    return dToBase(quantity, mode, shown, dDeviceStep(quantity));
}

double FluidUnits::dToBase(Quantity quantity, int mode, double shown, double step)
{
    if (!bValidMode(mode))
        return shown;
    if (!(step > 0.0))
        step = dDeviceStep(quantity);
    return QString::number(roundTo(exactBase(quantity, mode, shown), step), 'f', nStepDecimals(step)).toDouble();
}

int FluidUnits::nStepDecimals(double step)
{
    int decimals = 0;
    // A step of 0.0001 is 1e-4 only up to the last bit: compare with a margin.
    while (decimals < 9 && step < 0.999999 * std::pow(10.0, -decimals))
        ++decimals;
    return decimals;
}

double FluidUnits::dConvert(Quantity quantity, int from, int to, double shown)
{
    if (!bValidMode(from) || !bValidMode(to))
        return shown;
    if (from == to)
        return shown;
    return dFromBase(quantity, to, exactBase(quantity, from, shown));
}

QString FluidUnits::oPressureCaption(int mode)
{
    static const char* const Captions[] = {" (bar)", " (psi)", " (MPa)", " (kPa)"};
    return bValidMode(mode) ? QString::fromLatin1(Captions[nPressureUnit(mode)]) : QString();
}

QString FluidUnits::oTemperatureCaption(int mode)
{
    if (!bValidMode(mode))
        return QString();
    return bFahrenheit(mode) ? QString::fromUtf8(" (\u00B0F)") : QString::fromUtf8(" (\u00B0C)");
}

bool FluidUnits::bScales(int mode, double rangeMinimum, double rangeMaximum, Scales* scales)
{
    if (!bValidMode(mode) || !scales)
        return false;
    const int unit = nPressureUnit(mode);
    scales->dTemperatureFrom = -40.0;
    scales->dTemperatureTo = bFahrenheit(mode) ? 257.0 : 120.0;
    scales->dPressureFrom = rangeMinimum * PressurePerBar[unit];
    scales->dPressureTo = rangeMaximum * PressurePerBar[unit];
    if (unit == KiloPascal) {
        scales->dTimelineFrom = scales->dPressureFrom;
        scales->dTimelineTo = scales->dPressureTo;
    } else {
        // psi and Fahrenheit widen the time line to the Fahrenheit plot's scale.
        const bool wide = bFahrenheit(mode) || unit == Psi;
        scales->dTimelineFrom = -40.0;
        scales->dTimelineTo = wide ? 257.0 : 120.0;
    }
    return true;
}

} // namespace Core
} // namespace CorvelSensorPlugin

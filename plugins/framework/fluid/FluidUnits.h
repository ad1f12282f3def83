#pragma once

#include <QString>

namespace CorvelSensorPlugin {
namespace Core {

// The units a pressure and temperature window shows its values in. The sensor holds bar and
// degrees Celsius; the unit mode 0..7 picks the shown pressure unit by mode modulo 4 (bar, psi,
// MPa, kPa) and the temperature unit by its half (0..3 Celsius, 4..7 Fahrenheit). Shown values
// carry three decimals; a value on its way to the sensor is rounded to the sensor's step once
// converted. A unit mode outside 0..7 converts nothing: values stay as they are.
class FluidUnits
{
public:
    enum Quantity { Pressure, Temperature };
    enum PressureUnit { Bar = 0, Psi = 1, MegaPascal = 2, KiloPascal = 3 };
    enum { Modes = 8, BaseMode = 0 };

    // The plot scales of a unit mode: temperature plot, pressure plot (the sensor's range in the
    // shown unit) and the time line.
    struct Scales
    {
        double dTemperatureFrom = 0.0;
        double dTemperatureTo = 0.0;
        double dPressureFrom = 0.0;
        double dPressureTo = 0.0;
        double dTimelineFrom = 0.0;
        double dTimelineTo = 0.0;
    };

    static bool bValidMode(int mode);
    // -1 for a mode outside 0..7.
    static int nPressureUnit(int mode);
    static bool bFahrenheit(int mode);
    // Whether going from one mode to the other changes the temperature unit (both valid).
    static bool bTemperatureUnitChanges(int from, int to);

    // Three decimals, as the tree shows them.
    static double dRound(double value);
    // The sensor's step of a quantity: 0.0001 bar, 0.01 degrees Celsius.
    static double dDeviceStep(Quantity quantity);
    // A value in bar or Celsius as the mode shows it (three decimals).
    static double dFromBase(Quantity quantity, int mode, double base);
    // A value shown in the mode's unit in bar or Celsius, rounded to the sensor's step (or to
    // `step`, a sensor that counts in steps of its own).
    static double dToBase(Quantity quantity, int mode, double shown);
    static double dToBase(Quantity quantity, int mode, double shown, double step);
    // The decimals a value on `step` needs (0.0001: 4, 0.01: 2, 1: 0).
    static int nStepDecimals(double step);
    // A value shown in one mode as the other shows it (three decimals; not yet on the step).
    static double dConvert(Quantity quantity, int from, int to, double shown);

    // " (bar)", " (psi)", " (MPa)", " (kPa)"; empty for a mode outside 0..7.
    static QString oPressureCaption(int mode);
    // " (°C)" or " (°F)"; empty for a mode outside 0..7.
    static QString oTemperatureCaption(int mode);
    // The scales for the sensor's pressure range in bar; false for a mode outside 0..7.
    static bool bScales(int mode, double rangeMinimum, double rangeMaximum, Scales* scales);
};

} // namespace Core
} // namespace CorvelSensorPlugin

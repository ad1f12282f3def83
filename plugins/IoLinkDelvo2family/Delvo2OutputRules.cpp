#include "Delvo2OutputRules.h"

#include <QStringList>

namespace CorvelSensorPlugin {
namespace Core {

namespace {

void vSet(QMap<QString, bool>& shown, const QStringList& ids, bool visible)
{
    for (const QString& id : ids)
        shown.insert(id, visible);
}

// The entries of output n (1 or 2) by its teach-in mode.
void vTeachInMode(QMap<QString, bool>& shown, const Delvo2OutputRules::Output& output, int n)
{
    const QString a = QStringLiteral("A%1").arg(n);
    const QString ssc = QStringLiteral("SSC%1").arg(n);
    const QString teach = QStringLiteral("TEACHBUTTON%1").arg(n);
    const QStringList window{QStringLiteral("LowerThreshold") + a, QStringLiteral("UpperThreshold") + a};
    switch (output.nTeachInMode) {
    case Delvo2OutputRules::WindowMode:
        // The window lies around the switching point: it shows too (after a jump mode hid it).
        vSet(shown, window + QStringList{teach, QStringLiteral("Hysteresis") + a, QStringLiteral("SwitchingThreshold") + a},
             true);
        break;
    case Delvo2OutputRules::JumpMode:
        vSet(shown, window + QStringList{QStringLiteral("SwitchingThreshold") + a}, false);
        vSet(shown,
             {ssc + QStringLiteral("JumpHeightMin"), ssc + QStringLiteral("JumpHeightMax"),
              ssc + QStringLiteral("JumpDirection"), ssc + QStringLiteral("CycleOffset"),
              ssc + QStringLiteral("JumpImpulse")},
             true);
        break;
    case Delvo2OutputRules::IntensityMode:
        vSet(shown, window, false);
        vSet(shown,
             {QStringLiteral("IntensitySCC%1").arg(n), ssc + QStringLiteral("DistanceWindow"),
              ssc + QStringLiteral("IntensitySwitchPoint"), ssc + QStringLiteral("IntensityWindow"),
              ssc + QStringLiteral("IntensityHysteresis"), QStringLiteral("SwitchingThreshold") + a,
              QStringLiteral("Hysteresis") + a, teach},
             true);
        break;
    default:
        vSet(shown, window, false);
        vSet(shown, {QStringLiteral("SwitchingThreshold") + a, teach, QStringLiteral("Hysteresis") + a}, true);
        break;
    }
}

// The settings group of a pin by its pin function: output settings, input settings, none.
void vPinFunction(QMap<QString, bool>& shown, int pinFunction, int n, bool analogOutput)
{
    const QString number = QString::number(n);
    switch (pinFunction) {
    case 0:
    case 1:
    case 2:
        vSet(shown,
             {QStringLiteral("NONCA") + number, QStringLiteral("NPNPNP") + number, QStringLiteral("OnDelay") + number,
              QStringLiteral("OffDelay") + number},
             true);
        break;
    case 3:
    case 4:
        shown.insert(QStringLiteral("InputMode") + number, true);
        break;
    case 5:
        shown.insert(QStringLiteral("Output%1Settings").arg(n), false);
        break;
    case 6:
        if (!analogOutput)
            vSet(shown, {QStringLiteral("Output%1Settings").arg(n), QStringLiteral("NPNPNP") + number}, true);
        break;
    default:
        break;
    }
}

QStringList oSettingsIds(int n)
{
    const QString number = QString::number(n);
    return {QStringLiteral("NONCA") + number, QStringLiteral("NPNPNP") + number, QStringLiteral("OnDelay") + number,
            QStringLiteral("OffDelay") + number, QStringLiteral("InputMode") + number};
}

QStringList oModeIds(int n)
{
    const QString ssc = QStringLiteral("SSC%1").arg(n);
    QStringList ids;
    for (const char* suffix : {"JumpHeightMin", "JumpHeightMax", "JumpDirection", "CycleOffset", "JumpImpulse",
                               "DistanceWindow", "IntensitySwitchPoint", "IntensityWindow", "IntensityHysteresis"})
        ids << ssc + QLatin1String(suffix);
    ids << QStringLiteral("TEACHBUTTON%1").arg(n) << QStringLiteral("HysteresisA%1").arg(n);
    return ids;
}

} // namespace

QMap<QString, bool> Delvo2OutputRules::oVisibility(const State& state)
{
    QMap<QString, bool> shown;
    // Output 1: its settings group, then what its teach-in mode and pin function show.
    shown.insert(QStringLiteral("Output1Settings"), true);
    vSet(shown, oSettingsIds(1) + oModeIds(1) + QStringList{"IntensitySCC1", "IntensitySCC2"}, false);
    vTeachInMode(shown, state.first, 1);
    vPinFunction(shown, state.first.nPinFunction, 1, state.bAnalogOutput);

    // Output 2: its settings group only on a model without analog output.
    vSet(shown, oModeIds(2), false);
    vTeachInMode(shown, state.second, 2);
    shown.insert(QStringLiteral("Output2Settings"), !state.bAnalogOutput);
    vSet(shown, oSettingsIds(2), false);
    vPinFunction(shown, state.second.nPinFunction, 2, state.bAnalogOutput);

    // Pin 3: an input or off.
    const bool input = state.nPinFunction3 == 0 || state.nPinFunction3 == 1;
    vSet(shown, {QStringLiteral("InputMode3"), QStringLiteral("Output3Settings")}, input);

    // Test and simulation.
    const bool test = state.nTestMode != 0;
    shown.insert(QStringLiteral("SimulationDistanceValue"), test);
    shown.insert(QStringLiteral("SimulationMeasurementValue"), test && state.nSimulationDistance == 1);
    vSet(shown, {QStringLiteral("TestA1"), QStringLiteral("TestA2")}, test);
    vSet(shown,
         {QStringLiteral("SimulaionAnalogVoltage"), QStringLiteral("SimulaionAnalogCurrent"),
          QStringLiteral("SimulationAnalogOutput")},
         test && state.bAnalogOutput);
    for (const char* id : {"SimulationWarning", "SimulationContamination", "SimulatioContaminationRange",
                           "SimulationAmbient", "SimulationFatalError", "SimulationTemperatureError",
                           "SimulationTemperatureWarningHigh", "SimulationTemperatureWarningLow",
                           "SimulationUndervoltage", "SimulationShortCircuit", "SimulationAccelerationSensor"})
        shown.insert(QLatin1String(id), test);
    return shown;
}

Delvo2OutputRules::Marks Delvo2OutputRules::oMarks(const State& state)
{
    const Output& output = state.nSelected == 1 ? state.second : state.first;
    Marks marks;
    if (output.nTeachInMode == JumpMode)
        return marks;
    const int whole = int(output.dSwitching);
    const int hysteresis = int(output.dHysteresis);
    marks.bMiddle = true;
    marks.dMiddle = output.dSwitching;
    marks.nMiddleNoise = hysteresis;
    if (output.nTeachInMode == WindowMode) {
        marks.bWindow = true;
        marks.dLower = whole - int(output.dLower);
        marks.dUpper = int(output.dUpper) + whole;
        marks.nNoise = hysteresis;
        // The window's band is the hysteresis; the middle mark has none.
        marks.nMiddleNoise = 0;
    }
    return marks;
}

} // namespace Core
} // namespace CorvelSensorPlugin

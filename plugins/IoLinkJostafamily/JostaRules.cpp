#include "plugins/IoLinkJostafamily/JostaRules.h"

namespace CorvelSensorPlugin {
namespace Core {

namespace {

// Shown only in test mode.
const char* const kTestEntries[] = {"SimulationDistanceValueRED", "SimulationDistanceValueGREEN",
                                    "SimulationDistanceValueBLUE", "SCCTest", "TestA1", "TestA2", "TestA3",
                                    "TestA4", "TestA5", "TestA6", "TestA7", "TestA8", "SignalTest",
                                    "SimulationContamination", "SimulationFatalError", "SimulationTemperatureError",
                                    "SimulationTemperatureWarningHigh", "SimulationTemperatureWarningLow",
                                    "SimulationUndervoltage", "SimulationShortCircuit", "SimulationPowerFault"};
// Each simulated value is shown while its switch is on.
const char* const kSimulationSwitches[][2] = {{"SimulationMeasurementValueR", "SimulationDistanceValueRED"},
                                              {"SimulationMeasurementValueG", "SimulationDistanceValueGREEN"},
                                              {"SimulationMeasurementValueB", "SimulationDistanceValueBLUE"}};
// Put back to this item by a write of the test mode.
const char* const kFaultSimulations[] = {"SimulationContamination", "SimulationFatalError",
                                         "SimulationTemperatureError", "SimulationTemperatureWarningHigh",
                                         "SimulationTemperatureWarningLow", "SimulationUndervoltage",
                                         "SimulationShortCircuit", "SimulationPowerFault"};
constexpr int NotSimulated = 2;
constexpr int CustomLight = 3;

} // namespace

JostaRules::Visibility JostaRules::oVisibility(const Items& items)
{
    Visibility shown;
    shown << qMakePair(QStringLiteral("Output1Settings"), true)
          << qMakePair(QStringLiteral("Output2Settings"), items(QStringLiteral("PinFunctionA2")) <= 2);
    const bool pin4Output = items(QStringLiteral("PinFunctionA3")) != 1;
    shown << qMakePair(QStringLiteral("Output3Settings"), pin4Output) << qMakePair(QStringLiteral("InputMode3"), pin4Output);
    shown << qMakePair(QStringLiteral("MasterEmittingPowerNewCustm"),
                       items(QStringLiteral("SelectedLightIntensity")) == CustomLight);
    const bool testMode = items(QStringLiteral("TestMode")) != 0;
    for (const char* id : kTestEntries)
        shown << qMakePair(QLatin1String(id), testMode);
    for (const auto& simulation : kSimulationSwitches)
        shown << qMakePair(QLatin1String(simulation[0]), items(QLatin1String(simulation[1])) == 1);
    return shown;
}

QStringList JostaRules::oChannelGroups(int colourMode)
{
    QStringList groups;
    for (int channel = 1; channel <= ChannelCount; ++channel)
        groups << oChannelGroup(colourMode, channel);
    return groups;
}

QString JostaRules::oChannelGroup(int colourMode, int channel)
{
    return (colourMode == 1 ? QStringLiteral("HSLSCC") : QStringLiteral("RGBSCC")) + QString::number(channel);
}

int JostaRules::nSimulationTop(int colourMode)
{
    return colourMode == 0 ? int(ColourTop) : int(HueTop);
}

QStringList JostaRules::oSimulationValues()
{
    QStringList ids;
    for (const auto& simulation : kSimulationSwitches)
        ids << QLatin1String(simulation[0]);
    return ids;
}

QVector<QPair<QString, int>> JostaRules::oTestValueReset()
{
    QVector<QPair<QString, int>> reset;
    for (const auto& simulation : kSimulationSwitches)
        reset << qMakePair(QLatin1String(simulation[1]), 0);
    for (int output = 1; output <= ChannelCount; ++output)
        reset << qMakePair(QStringLiteral("TestA") + QString::number(output), NotSimulated);
    for (const char* id : kFaultSimulations)
        reset << qMakePair(QLatin1String(id), NotSimulated);
    return reset;
}

int JostaRules::nChannelOf(const QString& id)
{
    if (!(id.startsWith(QLatin1String("RGB")) || id.startsWith(QLatin1String("HSL"))) || id.isEmpty())
        return 0;
    const int digit = id.back().digitValue();
    return digit >= 1 && digit <= ChannelCount ? digit : 0;
}

bool JostaRules::bRgbWindowSize(const QString& id)
{
    return id.startsWith(QLatin1String("RGBWindowSize")) && nChannelOf(id) > 0;
}

bool JostaRules::bChangesVisibility(const QString& id)
{
    return id == QLatin1String("TestMode") || id == QLatin1String("SelectedLightIntensity")
           || id.contains(QLatin1String("PinFunctionA"))
           || id.contains(QLatin1String("SimulationDistanceValue"));
}

} // namespace Core
} // namespace CorvelSensorPlugin

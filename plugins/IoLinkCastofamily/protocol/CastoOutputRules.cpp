#include "CastoOutputRules.h"

#include <QStringList>

namespace CorvelSensorPlugin {
namespace Core {

namespace {

struct Rules
{
    CastoOutputRules::Visibility oList;

    void show(const QString& id, bool visible = true) { oList.append({id, visible}); }
    void hide(const QString& id) { show(id, false); }
    void show(const QStringList& ids, bool visible = true)
    {
        for (const QString& id : ids)
            show(id, visible);
    }
    void hide(const QStringList& ids) { show(ids, false); }
};

// The entries of output n by its teach mode and hysteresis mode.
void outputRules(Rules& rules, const CastoOutputRules::Value& value, const QString& n)
{
    const QString a = QStringLiteral("A") + n;
    const QString ssc = QStringLiteral("SSC") + n;
    const int hysteresisMode = value(QStringLiteral("HysteresisMode") + n);
    if (hysteresisMode >= 0)
        rules.show(QStringLiteral("Hysteresis") + a, hysteresisMode >= 1);
    const int teach = value(QStringLiteral("TeachInMode") + n);
    if (teach < 0)
        return;
    rules.hide(QStringList{QStringLiteral("LowerThreshold") + a, QStringLiteral("UpperThreshold") + a,
                           QStringLiteral("SwitchingThreshold") + a, ssc + QLatin1String("JumpHeightMin"),
                           ssc + QLatin1String("JumpHeightMax"), ssc + QLatin1String("JumpDirection"),
                           ssc + QLatin1String("CycleOffset"), ssc + QLatin1String("JumpImpulse"),
                           ssc + QLatin1String("IntensitySwitchPoint"), ssc + QLatin1String("DistanceWindow"),
                           ssc + QLatin1String("IntensityWindow")});
    if (n == QLatin1String("1")) {
        rules.show(QStringLiteral("Output1Settings"));
        rules.hide(QStringList{"NONCA1", "NPNPNP1", "OnDelay1", "OffDelay1", "InputMode1"});
    }
    rules.hide(QStringList{ssc + QLatin1String("JumpHeightMaxNoLimit"), ssc + QLatin1String("JumpHeightMinNoLimit")});
    switch (teach) {
    case 0:
    case 1:
        rules.show(QStringLiteral("SwitchingThreshold") + a);
        break;
    case 2:  // switching window
        rules.show(QStringList{QStringLiteral("LowerThreshold") + a, QStringLiteral("UpperThreshold") + a,
                               QStringLiteral("SwitchingThreshold") + a});
        break;
    case 3:  // jump detection
        rules.show(QStringList{ssc + QLatin1String("JumpDirection"), ssc + QLatin1String("CycleOffset"),
                               ssc + QLatin1String("JumpImpulse"), QStringLiteral("SwitchingThreshold") + a,
                               ssc + QLatin1String("JumpHeightMaxNoLimit")});
        rules.show(ssc + QLatin1String("JumpHeightMax"), value(ssc + QLatin1String("JumpHeightMaxNoLimit")) >= 1);
        rules.show(ssc + QLatin1String("JumpHeightMinNoLimit"));
        rules.show(ssc + QLatin1String("JumpHeightMin"), value(ssc + QLatin1String("JumpHeightMinNoLimit")) > 0);
        break;
    case 4:  // distance window with intensity
        rules.show(QStringList{ssc + QLatin1String("IntensitySwitchPoint"), ssc + QLatin1String("DistanceWindow"),
                               ssc + QLatin1String("IntensityWindow"), QStringLiteral("SwitchingThreshold") + a});
        break;
    default:
        break;
    }
}

} // namespace

CastoOutputRules::Visibility CastoOutputRules::oVisibility(const Value& value, const Context& context)
{
    Rules rules;
    // Exposure.
    rules.hide(QStringList{"FixedExposureTime", "MaximumExposureTime"});
    if (context.bReduced) {
        rules.show(QStringLiteral("MaximumExposureTime"));
    } else if (value(QStringLiteral("CaptureMode")) >= 0) {
        const bool fixed = value(QStringLiteral("CaptureMode")) == 1;
        rules.show(fixed ? QStringLiteral("FixedExposureTime") : QStringLiteral("MaximumExposureTime"));
    }

    outputRules(rules, value, QStringLiteral("1"));
    const int pin1 = value(QStringLiteral("PinFunctionA1"));
    if (pin1 >= 0 && pin1 <= 2)
        rules.show(QStringList{"NONCA1", "NPNPNP1", "OnDelay1", "OffDelay1"});
    else if (pin1 == 3 || pin1 == 4)
        rules.show(QStringLiteral("InputMode1"));
    else if (pin1 >= 5 && pin1 <= 7)
        rules.hide(QStringLiteral("Output1Settings"));

    outputRules(rules, value, QStringLiteral("2"));
    const int pin2 = value(QStringLiteral("PinFunctionA2"));
    if (pin2 >= 0 && pin2 < 5) {
        rules.show(QStringList{"Output2Settings", "PinFunctionA2"}, !context.bAnalog);
        rules.hide(QStringList{"NONCA2", "NPNPNP2", "OnDelay2", "OffDelay2", "InputMode2"});
        const QStringList switching{"NONCA2", "NPNPNP2", "OnDelay2", "OffDelay2"};
        if (pin2 <= 1 || (pin2 == 2 && !context.bReduced))
            rules.show(switching);
        else if (pin2 == 3 || (pin2 == 2 && context.bReduced) || (pin2 == 4 && !context.bReduced))
            rules.show(QStringLiteral("InputMode2"));
        else
            rules.show(QStringLiteral("NPNPNP2"));
    } else if (pin2 >= 5) {
        rules.hide(QStringLiteral("Output2Settings"));
    }

    const int pin3 = value(QStringLiteral("PinFunctionA3"));
    if (pin3 == 0 || pin3 == 1)
        rules.show(QStringList{"InputMode3", "Output3Settings"});
    else if (pin3 == 2 || pin3 == 3)
        rules.hide(QStringList{"InputMode3", "Output3Settings"});

    rules.oList += oSimulationVisibility(value(QStringLiteral("TestMode")) > 0, value, context);

    if (context.bAnalog) {
        rules.show(QStringLiteral("AnalogMode"));
        rules.hide(QStringList{"AnalogPointsDistance", "AnalogPointsTolerance"});
        rules.show(value(QStringLiteral("analogTeachMode")) > 0 ? QStringLiteral("AnalogPointsTolerance")
                                                                : QStringLiteral("AnalogPointsDistance"));
    } else {
        rules.hide(QStringLiteral("AnalogMode"));
    }
    return rules.oList;
}

CastoOutputRules::Visibility CastoOutputRules::oSimulationVisibility(bool on, const Value& value,
                                                                   const Context& context)
{
    Rules rules;
    if (value(QStringLiteral("SimulationDistanceValue")) >= 0) {
        rules.show(QStringLiteral("SimulationDistanceValue"), on);
        rules.show(QStringLiteral("SimulationMeasurementValue"), on && value(QStringLiteral("SimulationDistanceValue")) == 0);
    }
    rules.show(QStringList{"TestA1", "TestA2"}, on);
    if (context.bAnalog)
        rules.show(QStringLiteral("SimulaionAnalogCurrent"), on && context.bAnalogCurrent);
    rules.show(QStringList{"SimulationWarning", "SimulationContamination", "SimulationAmbient", "SimulationFatalError",
                           "SimulationTemperatureError", "SimulationTemperatureWarningHigh",
                           "SimulationTemperatureWarningLow", "SimulationUndervoltage", "SimulationShortCircuit"},
               on);
    rules.show(QStringLiteral("SimulaionCounter"), on && !context.bReduced);
    return rules.oList;
}

QHash<QString, bool> CastoOutputRules::oFinal(const Visibility& visibility)
{
    QHash<QString, bool> final;
    for (const auto& entry : visibility)
        final.insert(entry.first, entry.second);
    return final;
}

} // namespace Core
} // namespace CorvelSensorPlugin

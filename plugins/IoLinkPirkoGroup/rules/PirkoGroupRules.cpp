#include "plugins/IoLinkPirkoGroup/rules/PirkoGroupRules.h"

#include "plugins/framework/iolink/IoLinkOutputRowIds.h"

namespace CorvelSensorPlugin {
namespace Core {

namespace {

QString oId(const char* name, int n)
{
    return QLatin1String(name) + QString::number(n);
}

} // namespace

void PirkoGroupRules::vOutput(const Value& value, int n, bool selected, Plan* plan)
{
    const QString threshold = oId("SwitchingThresholdA", n);
    const QString lower = oId("LowerThresholdA", n);
    const QString upper = oId("UpperThresholdA", n);
    const QString hysteresis = oId("HysteresisA", n);
    const QString teach = oId("TeachInMode", n);
    const QStringList thresholds{lower, upper, threshold, hysteresis, teach, oId("TEACHBUTTON", n)};
    const QStringList options{oId("NONCA", n), oId("NPNPNP", n)};
    const QStringList delays{oId("OnDelay", n), oId("OffDelay", n)};
    const QString input = oId("InputMode", n);
    plan->oHidden << options << thresholds << delays << input;

    switch (value(oId("PinFunctionA", n))) {
    case SwitchingOutput: {
        const int point = value(threshold);
        if (selected) {
            plan->oMarks.bMiddle = true;
            plan->oMarks.dMiddle = point;
            plan->oMarks.nNoise = value(hysteresis);
        }
        if (value(teach) == WindowTeach) {
            plan->oShown << lower << upper;
            if (selected) {
                (n == 1 ? plan->bWindowMode1 : plan->bWindowMode2) = true;
                plan->oMarks.bLower = plan->oMarks.bUpper = plan->oMarks.bWindow = true;
                plan->oMarks.dLower = point - value(lower);
                plan->oMarks.dUpper = point + value(upper);
            }
        }
        plan->oShown << options << threshold << hysteresis << teach << oId("TEACHBUTTON", n) << delays;
        break;
    }
    case 1:
    case 2:
        plan->oShown << options << delays;
        break;
    case 3:
    case TeachInput:
        plan->oShown << input;
        break;
    default:
        break;
    }
}

PirkoGroupRules::Plan PirkoGroupRules::oTwoOutputs(const Value& value, int output)
{
    Plan plan;
    // The teach input belongs to one output at a time.
    int pin1 = value(QStringLiteral("PinFunctionA1"));
    int pin2 = value(QStringLiteral("PinFunctionA2"));
    QStringList disabled;
    if (pin1 == TeachInput) {
        pin2 = 0;
        plan.oForced.insert(QStringLiteral("PinFunctionA2"), 0);
        disabled << QStringLiteral("PinFunctionA2");
    }
    if (pin2 == TeachInput) {
        pin1 = 0;
        plan.oForced.insert(QStringLiteral("PinFunctionA1"), 0);
        disabled << QStringLiteral("PinFunctionA1");
    }
    const Value forced = [&](const QString& id) {
        if (id == QLatin1String("PinFunctionA1"))
            return pin1;
        if (id == QLatin1String("PinFunctionA2"))
            return pin2;
        return value(id);
    };
    for (const char* id : {"PinFunctionA1", "PinFunctionA2"}) {
        if (!disabled.contains(QLatin1String(id)))
            plan.oEnabled << QLatin1String(id);
    }
    vOutput(forced, 1, output == 0, &plan);
    if (pin2 == OutputOff) {
        plan.oHidden << QStringLiteral("Output2Settings");
    } else {
        plan.oShown << QStringLiteral("Output2Settings");
        vOutput(forced, 2, output == 1, &plan);
    }

    if (value(QStringLiteral("TestMode")) == 0)
        disabled << IoLinkOutputRowIds::oTests();
    else
        plan.oEnabled << IoLinkOutputRowIds::oTests();
    disabled << QStringLiteral("TestE2ReadOnly");
    plan.oDisabled = disabled;
    return plan;
}

PirkoGroupRules::Plan PirkoGroupRules::oOneWindow(const Value& value, int output)
{
    Plan plan;
    const QStringList window{"LowerThresholdA1", "UpperThresholdA1", "TEACHBUTTON13", "TEACHBUTTON14"};
    plan.oHidden << QStringLiteral("NONCA1") << QStringLiteral("NPNPNP1") << QStringLiteral("SwitchingThresholdA1")
                 << QStringLiteral("HysteresisA1") << QStringLiteral("TeachInMode1") << QStringLiteral("TEACHBUTTON1")
                 << window;
    if (output == 0) {
        plan.oMarks.nNoise = value(QStringLiteral("HysteresisA1"));
        if (value(QStringLiteral("TeachInMode1")) > 0) {
            plan.oShown << window;
            plan.bWindowMode1 = true;
            plan.oMarks.bLower = plan.oMarks.bUpper = plan.oMarks.bWindow = true;
            plan.oMarks.dLower = value(QStringLiteral("LowerThresholdA1"));
            plan.oMarks.dUpper = value(QStringLiteral("UpperThresholdA1"));
        } else {
            plan.oShown << QStringLiteral("TEACHBUTTON1") << QStringLiteral("SwitchingThresholdA1");
            plan.oMarks.bMiddle = true;
            plan.oMarks.dMiddle = value(QStringLiteral("SwitchingThresholdA1"));
        }
    }
    plan.oShown << QStringLiteral("NONCA1") << QStringLiteral("NPNPNP1") << QStringLiteral("HysteresisA1")
                << QStringLiteral("TeachInMode1");
    return plan;
}

} // namespace Core
} // namespace CorvelSensorPlugin

#include "plugins/IoLinkRuvelGroup/protocol/RuvelOutputRules.h"

#include "plugins/framework/iolink/IoLinkOutputRowIds.h"

namespace CorvelSensorPlugin {
namespace Core {

namespace {

const int Output1Input = 3;

QStringList output1Shown(RuvelOutputRules::Variant variant, int pinFunction, bool fixed)
{
    switch (pinFunction) {
    case 0: {
        // The fixed Ruvel models have no output type, mode or behaviour of output 1 to choose.
        const bool chosen = variant != RuvelOutputRules::Variant::Ruvel || !fixed;
        QStringList shown{"SwitchingThresholdA1", "TEACHBUTTON1", "OnDelay1", "OffDelay1", "A1TeachInPercentage"};
        if (chosen)
            shown << "NONCA1" << "TeachInMode1" << "PNPNPN1";
        return shown;
    }
    case 1:
    case 2:
        return {"NONCA1", "OnDelay1", "OffDelay1", "PNPNPN1"};
    case Output1Input:
        return {"InputMode1"};
    default:
        return {};
    }
}

QStringList output2Shown(RuvelOutputRules::Variant variant, int pinFunction)
{
    const QStringList all{"NONCA2", "SwitchingThresholdA2", "TeachInMode2", "TEACHBUTTON2", "OnDelay2", "OffDelay2", "PNPNPN2"};
    const QStringList switching{"NONCA2", "OnDelay2", "OffDelay2", "PNPNPN2"};
    if (pinFunction == 0)
        return all;
    if (variant == RuvelOutputRules::Variant::Five) {
        switch (pinFunction) {
        case 1:
            return switching;
        case 2:
            return {"InputMode2"};
        case 4:
            return {"PNPNPN2"};
        default:
            return {};
        }
    }
    switch (pinFunction) {
    case 1:
        return switching;
    case 3:
        return variant == RuvelOutputRules::Variant::Kivra ? QStringList{"PNPNPN2"} : switching;
    case 2:
        return {"InputMode2"};
    default:
        return {};
    }
}

} // namespace

const QStringList& RuvelOutputRules::oOutput1Ids()
{
    // Output 1 of these sensors has its teach-in percentage besides.
    static const QStringList ids = IoLinkOutputRowIds::oOutput1() + QStringList{"A1TeachInPercentage"};
    return ids;
}

const QStringList& RuvelOutputRules::oOutput2Ids()
{
    return IoLinkOutputRowIds::oOutput2();
}

const QStringList& RuvelOutputRules::oTestIds()
{
    return IoLinkOutputRowIds::oTests();
}

RuvelOutputRules::Plan RuvelOutputRules::oPlan(const Values& values)
{
    Plan plan;
    plan.nPinFunction1 = values.nPinFunction1;
    plan.nPinFunction2 = values.nPinFunction2;
    const bool ruvelFixed = values.eVariant == Variant::Ruvel && values.bFixed;
    const bool kivraLine = values.eVariant == Variant::Kivra && values.bFixed;
    if (ruvelFixed) {
        plan.bPin1Enabled = false;
        plan.bPin2Enabled = false;
    } else if (kivraLine) {
        plan.bPin2Enabled = false;
    } else {
        if (plan.nPinFunction1 == Output1Input) {
            plan.nPinFunction2 = 0;
            plan.bPin2Enabled = false;
        }
        const bool takesOutput1 =
            values.eVariant == Variant::Five ? plan.nPinFunction2 == 2 : plan.nPinFunction2 >= 2;
        if (takesOutput1) {
            plan.nPinFunction1 = 0;
            plan.bPin1Enabled = false;
        }
    }
    plan.bOutput1Led = plan.nPinFunction1 <= 0;

    for (const QString& id : oOutput1Ids())
        plan.oVisibility.append({id, false});
    for (const QString& id : output1Shown(values.eVariant, plan.nPinFunction1, ruvelFixed))
        plan.oVisibility.append({id, true});
    // Output 2's settings go with the pin function that has none of its own.
    const int noSettings = values.eVariant == Variant::Five ? 3 : 4;
    if (plan.nPinFunction2 == noSettings) {
        plan.oVisibility.append({QStringLiteral("Output2Settings"), false});
    } else {
        plan.oVisibility.append({QStringLiteral("Output2Settings"), true});
        for (const QString& id : oOutput2Ids())
            plan.oVisibility.append({id, false});
        for (const QString& id : output2Shown(values.eVariant, plan.nPinFunction2))
            plan.oVisibility.append({id, true});
    }
    plan.bTestsEnabled = values.nTestMode != 0;
    return plan;
}

} // namespace Core
} // namespace CorvelSensorPlugin

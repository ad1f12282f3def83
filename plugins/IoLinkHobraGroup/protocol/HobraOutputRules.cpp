#include "plugins/IoLinkHobraGroup/protocol/HobraOutputRules.h"

#include "plugins/framework/iolink/IoLinkOutputRowIds.h"

namespace CorvelSensorPlugin {
namespace Core {

namespace {

const int Input = 3;
const int Output2Analogue = 4;

void show(HobraOutputRules::Plan& plan, const QStringList& ids, bool shown)
{
    for (const QString& id : ids)
        plan.oVisibility.append({id, shown});
}

void rulesOfOutput1(const HobraOutputRules::Values& values, HobraOutputRules::Plan& plan)
{
    show(plan, HobraOutputRules::oOutput1Ids(), false);
    switch (plan.nPinFunction1) {
    case 0: {
        QStringList shown{"NONCA1", "SwitchingThresholdA1", "TeachInMode1", "TEACHBUTTON1", "OnDelay1", "OffDelay1", "PNPNPN1"};
        // With custom fields the switching source teaches output 1, not its own teach entries.
        if (values.bCustomFields && values.eVariant != HobraOutputRules::Variant::Hobra)
            shown = QStringList{"NONCA1", "SwitchingThresholdA1", "OnDelay1", "OffDelay1", "PNPNPN1"};
        show(plan, shown, true);
        if (values.nSelectedOutput == 0)
            plan.oMarkThreshold = QStringLiteral("SwitchingThresholdA1");
        break;
    }
    case 1:
    case 2:
        show(plan, {"NONCA1", "OnDelay1", "OffDelay1", "PNPNPN1"}, true);
        break;
    case Input:
        show(plan, {"InputMode1"}, true);
        break;
    default:
        break;
    }
}

const QStringList& switchingOutput2()
{
    static const QStringList ids{"NONCA2", "OnDelay2", "OffDelay2", "PNPNPN2"};
    return ids;
}

// Output 2 with its own entries: pin function 0 shows the threshold and its teach entries.
void plainOutput2(const HobraOutputRules::Values& values, HobraOutputRules::Plan& plan)
{
    if (plan.nPinFunction2 == Output2Analogue && values.eVariant != HobraOutputRules::Variant::Hobra) {
        // Nessa and Mehlo: output 2 has no settings of its own then; its entries keep their state.
        plan.oVisibility.append({QStringLiteral("Output2Settings"), false});
        return;
    }
    plan.oVisibility.append({QStringLiteral("Output2Settings"), true});
    show(plan, HobraOutputRules::oOutput2Ids(), false);
    switch (plan.nPinFunction2) {
    case 0:
        show(plan, {"NONCA2", "SwitchingThresholdA2", "TeachInMode2", "TEACHBUTTON2", "OnDelay2", "OffDelay2", "PNPNPN2"},
             true);
        if (values.nSelectedOutput == 1)
            plan.oMarkThreshold = QStringLiteral("SwitchingThresholdA2");
        break;
    case 1:
    case 2:
        show(plan, switchingOutput2(), true);
        break;
    case Input:
        show(plan, {"InputMode2"}, true);
        break;
    case Output2Analogue:
        show(plan, {"PNPNPN2"}, true);
        break;
    case 5:
        if (values.eVariant == HobraOutputRules::Variant::Mehlo)
            show(plan, {"PNPNPN2"}, true);
        break;
    default:
        break;
    }
}

// Nessa's output 2 with custom fields: no threshold of its own.
void customOutput2(HobraOutputRules::Plan& plan)
{
    plan.oVisibility.append({QStringLiteral("Output2Settings"), true});
    show(plan, HobraOutputRules::oOutput2Ids(), false);
    switch (plan.nPinFunction2) {
    case 0:
    case 1:
        show(plan, switchingOutput2(), true);
        break;
    case 2:
        plan.oVisibility.append({QStringLiteral("Output2Settings"), false});
        break;
    case Input:
        show(plan, {"PNPNPN2"}, true);
        break;
    default:
        break;
    }
}

} // namespace

const QStringList& HobraOutputRules::oOutput1Ids()
{
    return IoLinkOutputRowIds::oOutput1();
}

const QStringList& HobraOutputRules::oOutput2Ids()
{
    return IoLinkOutputRowIds::oOutput2();
}

const QStringList& HobraOutputRules::oTestIds()
{
    return IoLinkOutputRowIds::oTests();
}

HobraOutputRules::Plan HobraOutputRules::oPlan(const Values& values)
{
    Plan plan;
    plan.nPinFunction1 = values.nPinFunction1;
    plan.nPinFunction2 = values.nPinFunction2;
    if (values.eVariant != Variant::Mehlo) {
        // Output 1 as an input first: it wins over an output 2 that would take it.
        if (plan.nPinFunction1 == Input) {
            plan.nPinFunction2 = 0;
            plan.bPin2Enabled = false;
        }
        if (plan.nPinFunction2 >= Input) {
            plan.nPinFunction1 = 0;
            plan.bPin1Enabled = false;
        }
    }
    plan.bOutput1Switching = plan.nPinFunction1 <= 0;
    plan.bOutput2Switching = plan.nPinFunction2 <= 0;

    const bool custom = values.bCustomFields && values.eVariant != Variant::Hobra;
    if (values.eVariant != Variant::Hobra) {
        plan.oVisibility.append({QStringLiteral("SOURCESWITCHING"), custom});
        if (values.eVariant == Variant::Nessa)
            plan.oVisibility.append({QStringLiteral("TeachLoked"), !custom});
        plan.oVisibility.append({QStringLiteral("NFC"), !custom});
    }
    rulesOfOutput1(values, plan);
    if (custom && values.eVariant == Variant::Nessa)
        customOutput2(plan);
    else
        plainOutput2(values, plan);

    for (const QString& id : oTestIds())
        plan.oEnabled.append({id, values.nTestMode != 0});
    plan.oEnabled.append({QStringLiteral("TestE2ReadOnly"), false});
    if (custom) {
        plan.oEnabled.append({QStringLiteral("SwitchingThresholdA1"), values.nSourceSwitching != 0});
        plan.bMarksLockedBySource = values.nSourceSwitching == 0;
    }
    return plan;
}

} // namespace Core
} // namespace CorvelSensorPlugin

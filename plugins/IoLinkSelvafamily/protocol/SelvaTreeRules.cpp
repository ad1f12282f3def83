#include "plugins/IoLinkSelvafamily/protocol/SelvaTreeRules.h"

#include <QCoreApplication>

namespace CorvelSensorPlugin {
namespace Core {

namespace {
void add(SelvaTreeRules::Visibility* rules, const QStringList& ids, bool shown)
{
    for (const QString& id : ids)
        rules->append(qMakePair(id, shown));
}
} // namespace

SelvaTreeRules::Visibility SelvaTreeRules::oTeachEntries(int teachMode)
{
    Visibility rules;
    add(&rules, {"Output1Settings"}, true);
    add(&rules,
        {"SCC1TeachStatusReadOnly", "DynamicTeachDuration", "DynamicTeachStrategy", "TEACHBUTTON1", "TEACHBUTTON2",
         "TEACHBUTTON3", "SSC1TeachValues", "SSC1ChannelPrintMarkJump", "SelectedLightIntensity1"},
        false);
    switch (teachMode) {
    case TwoPoint:
        add(&rules, {"SSC1TeachValues", "SCC1TeachStatusReadOnly", "TEACHBUTTON3"}, true);
        break;
    case Dynamic:
        add(&rules,
            {"SCC1TeachStatusReadOnly", "SSC1TeachValues", "DynamicTeachDuration", "DynamicTeachStrategy",
             "TEACHBUTTON1", "TEACHBUTTON2"},
            true);
        break;
    case SignalJump:
        add(&rules, {"SSC1ChannelPrintMarkJump", "SelectedLightIntensity1"}, true);
        break;
    default:
        break;
    }
    return rules;
}

SelvaTreeRules::Visibility SelvaTreeRules::oOutput2Entries(int pinFunctionItem)
{
    Visibility rules;
    const QStringList output{"NONCA2", "NPNPNP2", "OnDelay2", "OffDelay2", "Impulse2"};
    add(&rules, {"Output2Settings"}, true);
    add(&rules, output + QStringList{"InputMode2"}, false);
    if (pinFunctionItem == 0 || pinFunctionItem == 1)
        add(&rules, output, true);
    else if (pinFunctionItem == 2)
        add(&rules, {"InputMode2"}, true);
    else if (pinFunctionItem == 3 || pinFunctionItem == 4)
        add(&rules, {"Output2Settings"}, false);
    return rules;
}

SelvaTreeRules::Visibility SelvaTreeRules::oSimulationEntries(bool show, bool fixedValue)
{
    Visibility rules;
    add(&rules, {"SimulationDistanceValue"}, show);
    add(&rules, {"SimulationMeasurementValue"}, show && fixedValue);
    add(&rules,
        {"SimulationTestA1", "SimulationWarning", "SimulationFatalError", "SimulationUndervoltage",
         "SimulationShortCircuit", "SimulationContamination", "SimulationTemperatureError",
         "SimulationTemperatureWarningHigh", "SimulationTemperatureWarningLow", "SimulationPowerFault"},
        show);
    return rules;
}

QStringList SelvaTreeRules::oTeachStatusNames(int teachMode)
{
    // The sensor's teach states in the window's language (translation context "SelvaTreeRules").
    static const char* const common[] = {
        QT_TRANSLATE_NOOP("SelvaTreeRules", "Idle"),
        QT_TRANSLATE_NOOP("SelvaTreeRules", "Ongoing"),
        QT_TRANSLATE_NOOP("SelvaTreeRules", "Last Teach Failed"),
        QT_TRANSLATE_NOOP("SelvaTreeRules", "Last Teach Successful"),
        QT_TRANSLATE_NOOP("SelvaTreeRules", "Last Teach Warning"),
        QT_TRANSLATE_NOOP("SelvaTreeRules", "Last Teach Changed"),
        QT_TRANSLATE_NOOP("SelvaTreeRules", "Last Teach Canceled"),
        QT_TRANSLATE_NOOP("SelvaTreeRules", "Last Teach not posible emmiter disabled")};
    static const char* const dynamic[] = {QT_TRANSLATE_NOOP("SelvaTreeRules", "Locked"), ".",
                                          QT_TRANSLATE_NOOP("SelvaTreeRules", "Last teach not possible.Jump detection enabled")};
    static const char* const twoPoint[] = {QT_TRANSLATE_NOOP("SelvaTreeRules", "Jump detection enabled"),
                                           QT_TRANSLATE_NOOP("SelvaTreeRules", "Locked")};
    QStringList names;
    for (const char* name : common)
        names << QCoreApplication::translate("SelvaTreeRules", name);
    if (teachMode == Dynamic)
        for (const char* name : dynamic)
            names << QCoreApplication::translate("SelvaTreeRules", name);
    else
        for (const char* name : twoPoint)
            names << QCoreApplication::translate("SelvaTreeRules", name);
    return names;
}

bool SelvaTreeRules::bKeepsTeachStatus(int teachMode, int item)
{
    return teachMode == Dynamic || item < 10;
}

const QStringList& SelvaTreeRules::oTwoPointTeachItems()
{
    static const QStringList ids{"SSC1TeachMode", "SwitchingPoint", "SelectedLightIntensity", "SensitivityID", "MarkType"};
    return ids;
}

const QStringList& SelvaTreeRules::oDynamicTeachItems()
{
    static const QStringList ids{"SSC1TeachMode",          "DynamicTeachDuration", "SwitchingPoint",
                                 "SelectedLightIntensity", "MarkType",             "SensitivityID",
                                 "DynamicTeachStrategy"};
    return ids;
}

const QStringList& SelvaTreeRules::oNeverShown()
{
    static const QStringList ids{"EmittingPower", "EmittingPowerNewCustm", "SSC1CycleOffset", "SSC12ycleOffset"};
    return ids;
}

} // namespace Core
} // namespace CorvelSensorPlugin

#include "plugins/IoLinkObrelfamily/protocol/ObrelOutputRules.h"

namespace CorvelSensorPlugin {
namespace Core {

namespace {

QString oId(char output, const char* name)
{
    return QLatin1Char(output) + QLatin1String(name);
}

// The teach entries of a switching output.
QStringList oSwitchingEntries(char output)
{
    QStringList ids;
    for (const char* name : {"teach", "setTeach", "teachDistance", "hysteresisMin", "hysteresisAdd", "hysteresis",
                             "operateOutputs", "outputType", "delayOn", "delayOff", "impuls"})
        ids << oId(output, name);
    ids << (QStringLiteral("Threshold") + QLatin1Char(output));
    return ids;
}

const QStringList kTestEntries{"TestA2", "SimulationAnalogOutput", "TestE2"};
const QStringList kExpertGroups{"interface", "meassuredValueSettings"};

} // namespace

QStringList ObrelOutputRules::oOutputSet(char output)
{
    QStringList ids;
    for (const char* name : {"teach", "setTeach", "teachDistance", "hysteresisMin", "hysteresisAdd", "hysteresis",
                             "windowWidth", "operateOutputs", "outputType", "delayOn", "delayOff", "impuls"})
        ids << oId(output, name);
    ids << (QStringLiteral("Threshold") + QLatin1Char(output)) << oId(output, "inputUbActive")
        << oId(output, "externTeach") << QStringLiteral("analogOutput") << oId(output, "Lower2") << oId(output, "Upper2");
    return ids;
}

QStringList ObrelOutputRules::oRuledIds()
{
    QStringList ids = oOutputSet('1') + oOutputSet('2') + kTestEntries + kExpertGroups;
    ids.removeDuplicates();
    return ids;
}

ObrelOutputRules::Plan ObrelOutputRules::oPlan(const Values& values)
{
    Plan plan;
    QStringList shown;
    const bool secondPage = values.nPage > 0;
    const bool current = values.nAnalogMode != 0;

    // Output 1 sets the marks: a switching output shows its limits (a window its second lower one).
    switch (values.nPinFunction1) {
    case SwitchingOutput:
        plan.bMarks = true;
        plan.oUpperId = QStringLiteral("1Upper");
        if (values.nTeach1 == WindowTeach) {
            shown << QStringLiteral("1windowWidth") << QStringLiteral("1Lower2") << QStringLiteral("1Upper2");
            plan.bWindowSize = true;
            plan.oLowerId = QStringLiteral("1Lower2");
        } else {
            plan.oLowerId = QStringLiteral("1Lower");
        }
        shown << oSwitchingEntries('1');
        break;
    case 1:
    case 2:
        shown << QStringLiteral("1operateOutputs") << QStringLiteral("1outputType");
        break;
    case 3:
        shown << QStringLiteral("1inputUbActive");
        break;
    case 4:
        shown << QStringLiteral("1externTeach");
        break;
    default:
        break;
    }

    // Output 2 on its page moves the marks to its limits, or (not switching) takes them away;
    // the analogue output on its page draws the signal against the right axis.
    switch (values.nPinFunction2) {
    case SwitchingOutput:
        if (values.nTeach2 == WindowTeach) {
            shown << QStringLiteral("2windowWidth") << QStringLiteral("2Lower2") << QStringLiteral("2Upper2");
            if (secondPage) {
                plan.bWindowSize = true;
                plan.oUpperId = QStringLiteral("2Upper");
                plan.oLowerId = QStringLiteral("2Lower2");
            }
        } else if (secondPage) {
            plan.oUpperId = QStringLiteral("2Upper");
            plan.oLowerId = QStringLiteral("2Lower");
        }
        shown << oSwitchingEntries('2');
        break;
    case 1:
    case 2:
    case 4:
    case 5:
        if (secondPage) {
            plan.bMarks = false;
            plan.bWindowSize = false;
        }
        if (values.nPinFunction2 <= 2)
            shown << QStringLiteral("2operateOutputs") << QStringLiteral("2outputType");
        else
            shown << (values.nPinFunction2 == 4 ? QStringLiteral("2inputUbActive") : QStringLiteral("2externTeach"));
        break;
    case AnalogueOutput:
        shown << QStringLiteral("analogOutput");
        if (secondPage) {
            plan.bMarks = false;
            plan.bWindowSize = false;
            plan.bCustomLabels = true;
            plan.bDistanceTitle = false;
            plan.bRightAxis = true;
            plan.bRightMarker = true;
            plan.dLeftFrom = values.nLowerEndPoint;
            plan.dLeftTo = values.nUpperEndPoint;
        }
        break;
    default:
        break;
    }
    plan.nRightFrom = current ? 4 : 0;
    plan.nRightTo = current ? 20 : 10;
    plan.eSignal = current ? IoLinkAnalogPoints::Signal::Current : IoLinkAnalogPoints::Signal::Voltage;

    // The chart's display mode adds the right marker and the analogue labels.
    if (values.nDisplayMode == 1) {
        plan.bRightMarker = true;
        plan.bCustomLabels = true;
        plan.bDistanceTitle = false;
    }

    if (values.nTestMode == 1)
        shown << kTestEntries;
    if (values.nExpertMenu == 0)
        shown << kExpertGroups;

    shown.removeDuplicates();
    plan.oShown = shown;
    for (const QString& id : oRuledIds()) {
        if (!shown.contains(id))
            plan.oHidden << id;
    }
    return plan;
}

} // namespace Core
} // namespace CorvelSensorPlugin

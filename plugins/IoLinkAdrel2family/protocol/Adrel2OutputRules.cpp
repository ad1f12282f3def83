#include "protocol/Adrel2OutputRules.h"

namespace CorvelSensorPlugin {
namespace Core {

namespace {

using Visibility = QList<QPair<QString, bool>>;

void vSet(Visibility& list, const QStringList& ids, bool shown)
{
    for (const QString& id : ids)
        list.append({id, shown});
}

const QStringList& deviceGroups()
{
    static const QStringList groups{QStringLiteral("Localization"), QStringLiteral("DeviceSettings"),
                                    QStringLiteral("MeasuredValueSettings"), QStringLiteral("SSC1Settings"),
                                    QStringLiteral("SSC2Settings")};
    return groups;
}

const QStringList& simulationEntries()
{
    static const QStringList ids{QStringLiteral("SimulationTestA1"), QStringLiteral("SimulationTestA2"),
                                 QStringLiteral("SimulationWarning"), QStringLiteral("SimulationFatalError"),
                                 QStringLiteral("SimulationUndervoltage"), QStringLiteral("SimulationShortCircuit"),
                                 QStringLiteral("SimulationContamination"), QStringLiteral("SimulationTemperatureError"),
                                 QStringLiteral("SimulationTemperatureWarningHigh"),
                                 QStringLiteral("SimulationTemperatureWarningLow"), QStringLiteral("SimulationPowerFault")};
    return ids;
}

const QStringList& cascadeSimulationEntries()
{
    static const QStringList ids{QStringLiteral("SimulationBasicError"), QStringLiteral("SimulationGeneralError")};
    return ids;
}

} // namespace

int Adrel2OutputRules::Result::nShown(const QString& id) const
{
    for (int k = oVisibility.size() - 1; k >= 0; --k)
        if (oVisibility.at(k).first == id)
            return oVisibility.at(k).second ? 1 : 0;
    return -1;
}

Adrel2OutputRules::Result Adrel2OutputRules::oEvaluate(const Tree& tree, const State& state)
{
    Result result;
    Visibility& v = result.oVisibility;

    // Emitting power.
    vSet(v, {QStringLiteral("OutputStrategy")}, false);
    vSet(v, {QStringLiteral("MasterEmittingPowerNewCustm"), QStringLiteral("CoupledEmittingPowerNewCustm")}, false);
    if (state.bNewEmittingPower) {
        for (const QString& unit : {QStringLiteral("Master"), QStringLiteral("Coupled")})
            if (tree.item(unit + QLatin1String("EmittingPowerNew")) == 3)
                vSet(v, {unit + QLatin1String("EmittingPowerNewCustm")}, true);
    }

    // The outputs by their pin functions.
    for (int output : {1, 2}) {
        const QString n = QString::number(output);
        const int pin = tree.item(QLatin1String("PinFunctionA") + n);
        if (pin < 0)
            continue;
        const QString group = QLatin1String("Output") + n + QLatin1String("Settings");
        vSet(v, {group}, true);
        if (output == 2)
            vSet(v, {QStringLiteral("CoupledHysteresisA2"), QStringLiteral("CoupledSwitchingThresholdA2")}, false);
        const QStringList switching{QLatin1String("NONCA") + n, QLatin1String("NPNPNP") + n};
        const QStringList timing{QLatin1String("OnDelay") + n, QLatin1String("OffDelay") + n, QLatin1String("Impulse") + n};
        vSet(v, switching + timing + QStringList{QLatin1String("InputMode") + n}, false);
        if (pin == 0)
            vSet(v, switching + timing, true);
        else if (pin == 1 || pin == 2)
            vSet(v, switching, true);
        else if (output == 2 && pin == 3)
            vSet(v, {QStringLiteral("InputMode2")}, true);
        else if (output == 2 && (pin == 4 || pin == 5))
            vSet(v, {group}, false);
    }

    vSet(v, {QStringLiteral("CoupledDynamicSwitchingThresholdA1ReadOnly"), QStringLiteral("CoupledDynamicSwitchingThresholdA2ReadOnly")},
         false);

    // Layout and teach blocks.
    const bool subUnit = state.bCascadeMaster && tree.item(QStringLiteral("CascadeSelected")) >= 1;
    if (!state.bCascadeMaster) {
        vSet(v, {QStringLiteral("CoupledSettings")}, false);
        vSet(v, deviceGroups(), true);
        result.nThresholdRows = 1;
        for (int output : {1, 2}) {
            if (tree.item(QLatin1String("MasterTeachInMode") + QString::number(output)) < 0) {
                result.bStopped = true;
                return result;
            }
            vTeachBlock(tree, state, QStringLiteral("Master"), output, false, result);
        }
    } else {
        vSet(v, {QStringLiteral("OutputStrategy")}, true);
        vSet(v, {QStringLiteral("CoupledSettings")}, subUnit);
        vSet(v, deviceGroups(), !subUnit);
        result.nThresholdRows = 0;
        for (int output : {1, 2})
            vTeachBlock(tree, state, subUnit ? QStringLiteral("Coupled") : QStringLiteral("Master"), output, true, result);
    }
    if (!state.bNewEmittingPower)
        vSet(v, {QStringLiteral("OutputStrategy")}, false);

    const int test = tree.item(QStringLiteral("TestMode"));
    result.bHasTestMode = test >= 0;
    result.bTestMode = test > 0;
    return result;
}

void Adrel2OutputRules::vTeachBlock(const Tree& tree, const State& state, const QString& prefix, int output, bool cascade,
                                    Result& result)
{
    Visibility& v = result.oVisibility;
    const QString n = QString::number(output);
    const QString ssc = prefix + QLatin1String("SSC") + n;
    const QString hysteresis = prefix + QLatin1String("HysteresisA") + n;
    const QString switching = prefix + QLatin1String("SwitchingThresholdA") + n;
    const QString lower = prefix + QLatin1String("LowerThresholdA") + n;
    const QString upper = prefix + QLatin1String("UpperThresholdA") + n;
    const QString teach = prefix + QLatin1String("TEACHBUTTON") + n;
    const QString dynamicStart = teach + QLatin1Char('2');
    const QString dynamicStop = teach + QLatin1Char('3');
    const QString jump = prefix + QLatin1String("SCC") + n + QLatin1String("TEACHBUTTONSIGNALJUMP");
    vSet(v, {hysteresis, switching, lower, upper, teach, dynamicStart, dynamicStop, ssc + QLatin1String("JumpHeightMin"),
             ssc + QLatin1String("MaximumRecordedSignalJumpReadOnly"), ssc + QLatin1String("JumpDirection"),
             ssc + QLatin1String("JumpImpulse"), ssc + QLatin1String("JumpTimeOffset"), ssc + QLatin1String("CycleOffset"), jump,
             ssc + QLatin1String("DynamicReadjustmentStorage"), ssc + QLatin1String("DynamicReadjustmentTime"),
             ssc + QLatin1String("TeachProcent"), ssc + QLatin1String("DynamicTeachDuration")},
         false);
    // A cascade counts a missing mode entry as the first mode.
    const int mode = qMax(0, tree.item(prefix + QLatin1String("TeachInMode") + n));
    const bool shown = state.nShownOutput == output;
    Marks& marks = result.oMarks;
    const double s = tree.value(switching);
    switch (mode) {
    case 6:
        vSet(v, {switching, lower, upper, teach, hysteresis}, true);
        if (shown) {
            marks.bMiddle = marks.bLower = marks.bUpper = true;
            marks.dMiddle = s;
            marks.dLower = s - tree.value(lower);
            marks.dUpper = s + tree.value(upper);
            marks.bNoiseMiddle = output == 2;
        }
        break;
    case 5:
        vSet(v, {switching, teach, hysteresis}, true);
        if (shown) {
            marks.bMiddle = true;
            marks.dMiddle = s;
        }
        break;
    case 4:
        vSet(v, {ssc + QLatin1String("DynamicTeachDuration"), switching, hysteresis, dynamicStart, dynamicStop}, true);
        if (shown) {
            marks.bMiddle = true;
            marks.dMiddle = s;
        }
        break;
    case 3:
        vSet(v, {ssc + QLatin1String("DynamicReadjustmentStorage"), ssc + QLatin1String("DynamicReadjustmentTime"), hysteresis,
                 teach, ssc + QLatin1String("TeachProcent")},
             true);
        if (shown)
            result.abCurve[output - 1] = true;
        if (cascade)
            result.abDynamic[output - 1] = true;
        break;
    case 2:
    case 0:
        vSet(v, {switching, hysteresis, teach}, true);
        if (shown) {
            marks.bMiddle = true;
            marks.dMiddle = s;
        }
        break;
    case 1:
        vSet(v, {ssc + QLatin1String("JumpHeightMin"), ssc + QLatin1String("MaximumRecordedSignalJumpReadOnly"),
                 ssc + QLatin1String("JumpDirection"), ssc + QLatin1String("JumpImpulse"), jump,
                 ssc + (state.bNewEmittingPower ? QLatin1String("JumpTimeOffset") : QLatin1String("CycleOffset"))},
             true);
        result.abJump[output - 1] = true;
        if (shown)
            marks.bMiddle = false;
        break;
    default:
        break;
    }
}

QList<QPair<QString, bool>> Adrel2OutputRules::oTestModeVisibility(bool on, bool cascadeMaster, int distanceItem)
{
    Visibility v;
    vSet(v, {QStringLiteral("SimulationDistanceValue")}, on);
    vSet(v, {QStringLiteral("SimulationMeasurementValue")}, on && distanceItem == 1);
    vSet(v, simulationEntries(), on);
    vSet(v, cascadeSimulationEntries(), on && cascadeMaster);
    return v;
}

QStringList Adrel2OutputRules::oTestModeResets(bool cascadeMaster)
{
    QStringList ids = simulationEntries();
    ids.removeAll(QStringLiteral("SimulationContamination"));
    if (cascadeMaster)
        ids += cascadeSimulationEntries();
    return ids;
}

} // namespace Core
} // namespace CorvelSensorPlugin

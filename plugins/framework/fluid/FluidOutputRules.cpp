#include "plugins/framework/fluid/FluidOutputRules.h"

#include "plugins/framework/core/PropertyAccess.h"

namespace CorvelSensorPlugin {
namespace Core {

namespace {
QStringList itemsOf(const FluidOutputRules::Function& function)
{
    QStringList items;
    if (!function.oGroup.isEmpty())
        items << function.oGroup;
    return items + function.oItems;
}
} // namespace

FluidOutputRules::FluidOutputRules(const QVector<Output>& outputs)
    : m_oOutputs(outputs)
{
}

QVector<FluidOutputRules::Output> FluidOutputRules::oTemperatureAndPressure(int temperaturePlot, int pressurePlot)
{
    const QStringList delays{"OnDelay2", "OffDelay2", "NONCA2"};
    return {
        {"PinFunctionA1",
         {{0, Role::Switching, temperaturePlot, "SettingsPointsTemperatureA1", {}, "ThresholdsTemp1A1", "ThresholdsTemp2A1"},
          {1, Role::Switching, pressurePlot, "SettingsPointsPressureA1", {}, "ThresholdsPressure1A1",
           "ThresholdsPressure2A1"}}},
        {"PinFunctionA2",
         {{0, Role::Switching, temperaturePlot, "SettingsPointsTemperatureA2", delays, "ThresholdsTemp1A2",
           "ThresholdsTemp2A2"},
          {1, Role::Switching, pressurePlot, "SettingsPointsPressureA2", delays, "ThresholdsPressure1A2",
           "ThresholdsPressure2A2"},
          {2, Role::Analogue, temperaturePlot, "AnalogPointsTemperature", {"AnalogMode"}, "analogTemp0V",
           "analogTemp10V"},
          {3, Role::Analogue, pressurePlot, "AnalogPointsPressure", {"AnalogMode"}, "analogPressure0V",
           "analogPressure10V"},
          {4, Role::Remote, -1, "", {"RemoteSwitchingOutput"}, "", ""},
          {5, Role::Remote, -1, "", {"remoteAnalogValue", "AnalogMode"}, "", ""}}},
    };
}

QStringList FluidOutputRules::oAllItems() const
{
    QStringList all;
    for (const Output& output : m_oOutputs)
        for (const Function& function : output.oFunctions)
            for (const QString& item : itemsOf(function))
                if (!all.contains(item))
                    all << item;
    return all;
}

FluidOutputRules::Plan FluidOutputRules::oPlan(const QVector<int>& pinFunctions, int chosenOutput) const
{
    Plan plan;
    QVector<QVector<Marks>> switchingOnPlot;
    for (int output = 0; output < m_oOutputs.size(); ++output) {
        const int value = output < pinFunctions.size() ? pinFunctions.at(output) : -1;
        const Function* chosen = nullptr;
        for (const Function& function : m_oOutputs.at(output).oFunctions)
            if (function.nValue == value)
                chosen = &function;
        plan.oSwitching.append(chosen && chosen->eRole == Role::Switching);
        if (!chosen)
            continue;
        for (const QString& item : itemsOf(*chosen))
            if (!plan.oShown.contains(item))
                plan.oShown << item;
        if (chosen->nPlot < 0)
            continue;
        if (chosen->eRole == Role::Switching) {
            if (switchingOnPlot.size() <= chosen->nPlot)
                switchingOnPlot.resize(chosen->nPlot + 1);
            switchingOnPlot[chosen->nPlot].append(
                {chosen->nPlot, output, chosen->oGroup, chosen->oLower, chosen->oUpper});
        } else if (chosen->eRole == Role::Analogue) {
            plan.oRightAxes.append({chosen->nPlot, output, chosen->oGroup, chosen->oLower, chosen->oUpper});
        }
    }
    for (const QVector<Marks>& onPlot : switchingOnPlot) {
        if (onPlot.isEmpty())
            continue;
        if (onPlot.size() == 1) {
            plan.oMarks.append(onPlot.first());
            continue;
        }
        plan.bChoiceShown = true;
        Marks marks = onPlot.first();
        for (const Marks& candidate : onPlot)
            if (candidate.nOutput == chosenOutput)
                marks = candidate;
        plan.oMarks.append(marks);
    }
    for (const QString& item : oAllItems())
        if (!plan.oShown.contains(item))
            plan.oHidden << item;
    return plan;
}

QVector<int> FluidOutputRules::oPinFunctions(const PropertyAccess& tree) const
{
    QVector<int> values;
    for (const Output& output : m_oOutputs)
        values.append(tree.nValue(output.oPinId, -1));
    return values;
}

} // namespace Core
} // namespace CorvelSensorPlugin

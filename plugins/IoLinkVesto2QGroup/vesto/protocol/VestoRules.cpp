#include "plugins/IoLinkVesto2QGroup/vesto/protocol/VestoRules.h"

#include "plugins/framework/iolink/IoLinkMasterSequences.h"

#include <QMap>

namespace CorvelSensorPlugin {
namespace Core {

const FluidTreeUnits::Items& VestoRules::oUnitItems()
{
    static const FluidTreeUnits::Items items{
        {},
        {"ThresholdsTemp1A1", "ThresholdsTemp2A1", "ThresholdsTemp1A2", "ThresholdsTemp2A2", "analogTemp0V",
         "analogTemp10V"},
        -50.0,
        150.0};
    return items;
}

FluidValueCodec::Tables VestoRules::oCodecTables()
{
    return FluidValueCodec::Tables{&oUnitItems(), nullptr, QString::fromLatin1(UnitId), 0.0};
}

bool VestoRules::bIsTemperature(const QString& id)
{
    return oUnitItems().oTemperatureIds.contains(id);
}

const FluidOutputRules& VestoRules::oOutputs()
{
    using Role = FluidOutputRules::Role;
    static const QStringList switching{"NONCA2"};
    static const QStringList analogue{"AnalogMode"};
    // Switching point 1 is the upper mark, point 2 the lower.
    static const FluidOutputRules rules({
        {"PinFunctionA1",
         {{0, Role::Switching, TemperaturePlot, "SettingsPointsTemperatureA1", {}, "ThresholdsTemp2A1", "ThresholdsTemp1A1"},
          {1, Role::Switching, FlowPlot, "SettingsPointsFlowA1", {}, "ThresholdsFlow2A1", "ThresholdsFlow1A1"}}},
        {"PinFunctionA2",
         {{0, Role::Switching, TemperaturePlot, "SettingsPointsTemperatureA2", switching, "ThresholdsTemp2A2",
           "ThresholdsTemp1A2"},
          {1, Role::Switching, FlowPlot, "SettingsPointsFlowA2", switching, "ThresholdsFlow2A2", "ThresholdsFlow1A2"},
          {2, Role::Analogue, TemperaturePlot, "AnalogPointsTemperature", analogue, "analogTemp0V", "analogTemp10V"},
          {3, Role::Analogue, FlowPlot, "AnalogPointsCurrent", analogue, "analogFlow0V", "analogFlow10V"},
          {4, Role::Remote, -1, "", {"RemoteSwitchingOutput"}, "", ""},
          {5, Role::Remote, -1, "", {"remoteAnalogValue"}, "", ""}}},
    });
    return rules;
}

QVector<int> VestoRules::oPinFunctions(VestoModel::Kind model, const PropertyAccess& tree)
{
    QVector<int> functions = oOutputs().oPinFunctions(tree);
    if (functions.size() > 1)
        functions[1] = VestoModel::nPinFunction2(model, functions.at(1));
    return functions;
}

const QVector<VestoRules::FactoryValue>& VestoRules::oFactoryValues()
{
    static const QVector<FactoryValue> values{
        {"analogFlow0V", 0},        {"analogFlow10V", FlowMaximum}, {"ThresholdsFlow1A1", 150}, {"ThresholdsFlow2A1", 200},
        {"TemperatureSettings", 0}, {"analogTemp0V", -50},          {"analogTemp10V", 150},     {"NPNPNPA", 0},
        {"AnalogMode", 1}};
    return values;
}

QString VestoRules::oOtherPoint(const QString& id)
{
    static const QMap<QString, QString> others{{"analogFlow0V", "analogFlow10V"}, {"analogFlow10V", "analogFlow0V"},
                                               {"analogTemp0V", "analogTemp10V"}, {"analogTemp10V", "analogTemp0V"}};
    return others.value(id);
}

bool VestoRules::bNudgedPoint(const QString& id, double entered, double other, double* shown)
{
    if (oOtherPoint(id).isEmpty() || !qFuzzyCompare(entered + 1.0, other + 1.0))
        return false;
    if (id.endsWith(QLatin1String("10V"))) {
        // The end moves down from the top of its range, else up.
        const double top = id.startsWith(QLatin1String("analogFlow")) ? double(FlowMaximum) : 150.0;
        *shown = qFuzzyCompare(entered, top) ? entered - 1.0 : entered + 1.0;
    } else {
        // The start moves up when the end is 0, else down.
        *shown = qFuzzyIsNull(other) ? entered + 1.0 : entered - 1.0;
    }
    return true;
}

QVector<IoLinkSchedule::MasterFrame> VestoRules::oMasterStartFrames()
{
    using Frames = IoLinkMasterSequences;
    return {{Frames::oHex("03 43 21 05"), 50},
            {Frames::oHex("04 73 11 09 03"), 50},
            {Frames::oPollFrame(), 50},
            {Frames::oHex("03 70 21 03"), 0}};
}

QVector<IoLinkSchedule::MasterFrame> VestoRules::oMasterStopFrames()
{
    using Frames = IoLinkMasterSequences;
    return {{Frames::oHex("03 40 21 00"), 100}, {Frames::oHex("04 43 11 09 00"), 0}};
}

} // namespace Core
} // namespace CorvelSensorPlugin

#include "plugins/IoLinkVesto5Group/protocol/Vesto5Family.h"

#include "plugins/framework/catalogue/PluginName.h"

namespace CorvelSensorPlugin {
namespace Core {

namespace {
using Role = FluidOutputRules::Role;
const QStringList kPressureIds{"ThresholdsPressure1A1", "ThresholdsPressure2A1", "ThresholdsPressure1A2",
                               "ThresholdsPressure2A2", "analogPressure0V", "analogPressure10V"};
const QStringList kOutput2Extras{"OnDelay2", "OffDelay2", "NONCA2"};

const FluidTreeUnits::Items& qItems()
{
    static const FluidTreeUnits::Items items{kPressureIds,
                                             {"ThresholdsTemp1A1", "ThresholdsTemp2A1", "ThresholdsTemp1A2",
                                              "ThresholdsTemp2A2", "analogTemp0V", "analogTemp10V"},
                                             -40.0,
                                             125.0};
    return items;
}

const FluidTreeUnits::Items& pItems()
{
    static const FluidTreeUnits::Items items{kPressureIds, {}, -40.0, 125.0};
    return items;
}

const FluidOutputRules& qOutputs()
{
    static const FluidOutputRules rules(
        FluidOutputRules::oTemperatureAndPressure(Vesto5Family::TemperaturePlot, Vesto5Family::PressurePlot));
    return rules;
}

const FluidOutputRules& pOutputs()
{
    const int pressure = Vesto5Family::PressurePlot;
    static const FluidOutputRules rules({
        {"PinFunctionA1",
         {{0, Role::Switching, pressure, "SettingsPointsPressureA1", {}, "ThresholdsPressure1A1",
           "ThresholdsPressure2A1"}}},
        {"PinFunctionA2",
         {{0, Role::Switching, pressure, "SettingsPointsPressureA2", kOutput2Extras, "ThresholdsPressure1A2",
           "ThresholdsPressure2A2"},
          {1, Role::Analogue, pressure, "AnalogPointsPressure", {"AnalogMode"}, "analogPressure0V",
           "analogPressure10V"}}},
    });
    return rules;
}
} // namespace

const Vesto5Family& Vesto5Family::oFor(const QString& pluginName)
{
    static const QList<Vesto5Family> families{
        {QStringLiteral("IoLinkVesto5Qfamily"), FluidUnits::Modes, {FluidUnits::Pressure, FluidUnits::Temperature},
         false, true, &qItems(), &qOutputs(), &oCodes(false)},
        // The Vesto5P poll carries no temperature: its rows end with the pressure.
        {QStringLiteral("IoLinkVesto5Pfamily"), 4, {FluidUnits::Pressure}, true, false, &pItems(), &pOutputs(),
         &oCodes(true), -1, PressureAloneRow, false, false, true},
    };
    for (const Vesto5Family& family : families) {
        if (family.oPluginName == pluginName)
            return family;
    }
    return families.first();
}

const Vesto5Family& Vesto5Family::oThisPlugin()
{
    return oFor(QString::fromUtf8(pcVarnholtKalvioPluginName()));
}

const IoLinkCodeMap& Vesto5Family::oCodes(bool pressureOnly)
{
    static const IoLinkCodeMap::Table units{"TemperatureSettings", {{32, 4}, {33, 5}, {34, 6}, {35, 7}}};
    static const IoLinkCodeMap::Table storage{"DataStorageLock", {{2, 1}}};
    static const IoLinkCodeMap q{units, storage};
    static const IoLinkCodeMap p{units, storage, {"PinFunctionA2", {{1, 0}, {3, 1}, {4, 2}, {5, 3}}}};
    return pressureOnly ? p : q;
}

} // namespace Core
} // namespace CorvelSensorPlugin

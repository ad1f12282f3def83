#include "plugins/IoLinkVesto2QGroup/protocol/Vesto2QRules.h"

namespace CorvelSensorPlugin {
namespace Core {

const FluidTreeUnits::Items& Vesto2QRules::oUnitItems()
{
    static const FluidTreeUnits::Items items{
        {"ThresholdsPressure1A1", "ThresholdsPressure2A1", "ThresholdsPressure1A2", "ThresholdsPressure2A2",
         "analogPressure0V", "analogPressure10V"},
        {"ThresholdsTemp1A1", "ThresholdsTemp2A1", "ThresholdsTemp1A2", "ThresholdsTemp2A2", "analogTemp0V",
         "analogTemp10V"},
        -40.0,
        125.0};
    return items;
}

const FluidOutputRules& Vesto2QRules::oOutputs()
{
    using Role = FluidOutputRules::Role;
    static const QStringList delays{"OnDelay2", "OffDelay2", "NONCA2"};
    static const FluidOutputRules rules({
        {"PinFunctionA1",
         {{0, Role::Switching, TemperaturePlot, "SettingsPointsTemperatureA1", {}, "ThresholdsTemp1A1", "ThresholdsTemp2A1"},
          {1, Role::Switching, PressurePlot, "SettingsPointsPressureA1", {}, "ThresholdsPressure1A1",
           "ThresholdsPressure2A1"}}},
        {"PinFunctionA2",
         {{0, Role::Switching, TemperaturePlot, "SettingsPointsTemperatureA2", delays, "ThresholdsTemp1A2",
           "ThresholdsTemp2A2"},
          {1, Role::Switching, PressurePlot, "SettingsPointsPressureA2", delays, "ThresholdsPressure1A2",
           "ThresholdsPressure2A2"},
          {2, Role::Analogue, TemperaturePlot, "AnalogPointsTemperature", {"AnalogMode"}, "analogTemp0V", "analogTemp10V"},
          {3, Role::Analogue, PressurePlot, "AnalogPointsPressure", {"AnalogMode"}, "analogPressure0V",
           "analogPressure10V"},
          {4, Role::Remote, -1, "", {"RemoteSwitchingOutput"}, "", ""},
          {5, Role::Remote, -1, "", {"remoteAnalogValue", "AnalogMode"}, "", ""}}},
    });
    return rules;
}

const IoLinkCodeMap& Vesto2QRules::oCodes()
{
    static const IoLinkCodeMap codes{{"TemperatureSettings", {{32, 4}, {33, 5}, {34, 6}, {35, 7}}},
                                     {"DataStorageLock", {{2, 1}}}};
    return codes;
}

bool Vesto2QRules::bQuantity(const QString& id, FluidUnits::Quantity* quantity)
{
    if (oUnitItems().oPressureIds.contains(id)) {
        *quantity = FluidUnits::Pressure;
        return true;
    }
    if (oUnitItems().oTemperatureIds.contains(id)) {
        *quantity = FluidUnits::Temperature;
        return true;
    }
    return false;
}

} // namespace Core
} // namespace CorvelSensorPlugin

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
    static const FluidOutputRules rules(FluidOutputRules::oTemperatureAndPressure(TemperaturePlot, PressurePlot));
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

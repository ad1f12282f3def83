#include "plugins/IoLinkVesto2QGroup/vesto2p/protocol/Vesto2PRules.h"

namespace CorvelSensorPlugin {
namespace Core {

const FluidTreeUnits::Items& Vesto2PRules::oUnitItems()
{
    static const FluidTreeUnits::Items items{{"ThresholdsPressure1A1", "ThresholdsPressure2A1", "ThresholdsPressure1A2",
                                              "ThresholdsPressure2A2", "analogPressure0V", "analogPressure10V"},
                                             {},
                                             -40.0,
                                             125.0};
    return items;
}

const FluidOutputRules& Vesto2PRules::oOutputs()
{
    using Role = FluidOutputRules::Role;
    static const FluidOutputRules rules({
        {"PinFunctionA1",
         {{0, Role::Switching, PressurePlot, "SettingsPointsPressureA1", {}, "ThresholdsPressure1A1",
           "ThresholdsPressure2A1"}}},
        {"PinFunctionA2",
         {{0, Role::Switching, PressurePlot, "SettingsPointsPressureA2", {"OnDelay2", "OffDelay2", "NONCA2"},
           "ThresholdsPressure1A2", "ThresholdsPressure2A2"},
          {1, Role::Analogue, PressurePlot, "AnalogPointsPressure", {"AnalogMode"}, "analogPressure0V",
           "analogPressure10V"},
          {2, Role::Remote, -1, "", {"RemoteSwitchingOutput"}, "", ""},
          {3, Role::Remote, -1, "", {"remoteAnalogValue", "AnalogMode"}, "", ""}}},
    });
    return rules;
}

const IoLinkCodeMap& Vesto2PRules::oCodes()
{
    static const IoLinkCodeMap codes{{"PinFunctionA2", {{1, 0}, {3, 1}, {4, 2}, {5, 3}}},
                                     {"DataStorageLock", {{2, 1}}}};
    return codes;
}

} // namespace Core
} // namespace CorvelSensorPlugin

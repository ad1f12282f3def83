#pragma once

#include "plugins/framework/fluid/FluidOutputRules.h"
#include "plugins/framework/fluid/FluidTreeUnits.h"
#include "plugins/framework/iolink/IoLinkCodeMap.h"

namespace CorvelSensorPlugin {
namespace Core {

// The tables of the Vesto2P window: the pressures of the tree, the two outputs by pin function
// (output 1 switches; output 2 switches, gives the analogue signal or is switched remotely) and
// the choices whose device code is another number than the item (output 2's functions 1, 3, 4,
// 5; the locked data storage 2). The unit choice holds the pressure unit alone (bar, psi, MPa,
// kPa).
class Vesto2PRules
{
public:
    enum { PressurePlot = 0, UnitModes = 4 };

    static const FluidTreeUnits::Items& oUnitItems();
    static const FluidOutputRules& oOutputs();
    static const IoLinkCodeMap& oCodes();
    // The switching points take these parts of the range's upper end when the window is built.
    static constexpr double dFirstPointShare = 0.5;
    static constexpr double dSecondPointShare = 0.25;
};

} // namespace Core
} // namespace CorvelSensorPlugin

#pragma once

#include "plugins/framework/fluid/FluidOutputRules.h"
#include "plugins/framework/fluid/FluidTreeUnits.h"
#include "plugins/framework/fluid/FluidUnits.h"
#include "plugins/framework/iolink/IoLinkCodeMap.h"

#include <QString>

namespace CorvelSensorPlugin {
namespace Core {

// The tables of the Vesto2Q window: which parameters hold a pressure or a temperature, the two
// outputs by pin function, and the choices whose device code is another number than the item
// (the unit modes 4-7 are 32-35, the locked data storage 2).
class Vesto2QRules
{
public:
    enum { PressurePlot = 0, TemperaturePlot = 1 };

    static const FluidTreeUnits::Items& oUnitItems();
    static const FluidOutputRules& oOutputs();
    static const IoLinkCodeMap& oCodes();
    // Pressure or temperature for a parameter of the unit items; false for any other.
    static bool bQuantity(const QString& id, FluidUnits::Quantity* quantity);
};

} // namespace Core
} // namespace CorvelSensorPlugin

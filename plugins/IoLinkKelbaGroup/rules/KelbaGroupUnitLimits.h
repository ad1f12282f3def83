#pragma once

#include "plugins/IoLinkKelbaGroup/rules/KelbaGroupValues.h"

#include <QPair>
#include <QString>

namespace CorvelSensorPlugin {
namespace Core {

// The editing limits of the Kelba, Lumma and Marvo distances in the unit the tree shows. In
// millimetres a distance keeps the limits the model (or a teach) gave it. In inches:
// - Kelba: the thresholds from the lower limit converted and rounded to the upper one converted,
//   the hysteresis between both its limits converted and rounded;
// - Lumma and Marvo: the thresholds from 4 inch to the upper limit converted; the hysteresis
//   from 0 to 20 inch (Marvo right after a conversion of the shown values: to 8 inch);
// - the simulated distance and the analog points: both limits converted.
class KelbaGroupUnitLimits
{
public:
    enum class Role { Threshold, Hysteresis, Other };

    static Role eRole(const QString& id);
    // unit: 0 millimetres, 1 inch; converted: the shown values were just converted from the
    // other unit.
    static QPair<double, double> oShown(KelbaGroupValues::Kind kind, const QString& id,
                                        const QPair<double, double>& millimetres, int unit, bool converted);
    // The analog points' value right after a conversion: raised to 50 mm or 2 inch.
    static double dConvertedAnalogPoint(double value, int unit);
    static bool bAnalogPoint(const QString& id);
};

} // namespace Core
} // namespace CorvelSensorPlugin

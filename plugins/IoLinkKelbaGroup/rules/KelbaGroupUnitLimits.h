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

    // The distance chart's scales: the value axis of the distance plot and the timeline's range.
    struct ChartScales
    {
        QPair<double, double> oSignal;
        QPair<double, double> oTimeline;
    };
    // The scales for the unit shown (0 millimetres, 1 inch) and the model's range in millimetres;
    // `converted`: the shown values were just converted from the other unit. Kelba follows the
    // model's range (its object range) in both units, in inches converted and rounded; Lumma and
    // Marvo have fixed inch scales and a fixed timeline, and fixed millimetre scales right after
    // a conversion.
    static ChartScales oChartScales(KelbaGroupValues::Kind kind, int unit, bool converted, double maxRange);
    // The scales a factory restore leaves (in millimetres); false when the family keeps those of
    // its unit.
    static bool bFactoryScales(KelbaGroupValues::Kind kind, ChartScales* scales);
};

} // namespace Core
} // namespace CorvelSensorPlugin

#include "plugins/framework/fluid/FluidTreeUnits.h"

#include "plugins/framework/core/PropertyAccess.h"
#include "plugins/framework/fluid/FluidUnits.h"

#include <limits>

namespace CorvelSensorPlugin {
namespace Core {

QVector<FluidTreeUnits::Change> FluidTreeUnits::oConvert(const Items& items, const QMap<QString, double>& values,
                                                         int from, int to, double rangeMinimum,
                                                         double rangeMaximum)
{
    QVector<Change> changes;
    if (!FluidUnits::bValidMode(from) || !FluidUnits::bValidMode(to))
        return changes;
    auto add = [&](const QStringList& ids, FluidUnits::Quantity quantity) {
        for (const QString& id : ids) {
            const auto value = values.constFind(id);
            double low = 0.0;
            double high = 0.0;
            if (value != values.constEnd() && bLimits(items, id, to, rangeMinimum, rangeMaximum, &low, &high))
                changes.append({id, FluidUnits::dConvert(quantity, from, to, *value), low, high});
        }
    };
    add(items.oPressureIds, FluidUnits::Pressure);
    if (FluidUnits::bTemperatureUnitChanges(from, to) || from == to)
        add(items.oTemperatureIds, FluidUnits::Temperature);
    return changes;
}

bool FluidTreeUnits::bLimits(const Items& items, const QString& id, int mode, double rangeMinimum,
                             double rangeMaximum, double* minimum, double* maximum)
{
    if (!FluidUnits::bValidMode(mode))
        return false;
    if (items.oPressureIds.contains(id)) {
        *minimum = FluidUnits::dFromBase(FluidUnits::Pressure, mode, rangeMinimum);
        *maximum = FluidUnits::dFromBase(FluidUnits::Pressure, mode, rangeMaximum);
        return true;
    }
    if (items.oTemperatureIds.contains(id)) {
        *minimum = FluidUnits::dFromBase(FluidUnits::Temperature, mode, items.dTemperatureMinimum);
        *maximum = FluidUnits::dFromBase(FluidUnits::Temperature, mode, items.dTemperatureMaximum);
        return true;
    }
    return false;
}

QMap<QString, double> FluidTreeUnits::oValues(const PropertyAccess& tree, const Items& items)
{
    QMap<QString, double> values;
    for (const QStringList* ids : {&items.oPressureIds, &items.oTemperatureIds})
        for (const QString& id : *ids)
            if (tree.eKind(tree.poProperty(id)) == PropertyAccess::Kind::Double)
                values.insert(id, tree.dValue(id));
    return values;
}

void FluidTreeUnits::vApply(const PropertyAccess& tree, const QVector<Change>& changes)
{
    const double wide = std::numeric_limits<double>::max();
    for (const Change& change : changes) {
        tree.vSetDoubleRange(change.oId, -wide, wide);
        tree.vSetDouble(change.oId, change.dValue);
        tree.vSetDoubleRange(change.oId, change.dMinimum, change.dMaximum);
    }
}

} // namespace Core
} // namespace CorvelSensorPlugin

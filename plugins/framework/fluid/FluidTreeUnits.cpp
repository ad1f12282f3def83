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
    auto add = [&](const QStringList& ids, FluidUnits::Quantity quantity, double minimum, double maximum) {
        const double low = FluidUnits::dFromBase(quantity, to, minimum);
        const double high = FluidUnits::dFromBase(quantity, to, maximum);
        for (const QString& id : ids) {
            const auto value = values.constFind(id);
            if (value != values.constEnd())
                changes.append({id, FluidUnits::dConvert(quantity, from, to, *value), low, high});
        }
    };
    add(items.oPressureIds, FluidUnits::Pressure, rangeMinimum, rangeMaximum);
    if (FluidUnits::bTemperatureUnitChanges(from, to) || from == to)
        add(items.oTemperatureIds, FluidUnits::Temperature, items.dTemperatureMinimum, items.dTemperatureMaximum);
    return changes;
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

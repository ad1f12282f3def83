#pragma once

#include <QMap>
#include <QString>
#include <QStringList>
#include <QVector>

namespace CorvelSensorPlugin {
namespace Core {

class PropertyAccess;

// The pressure and temperature values of a parameter tree in the unit mode the user chose:
// which items hold a pressure and which a temperature, their values converted from one mode
// into another (values just read from the sensor are in mode 0, bar and Celsius) and their
// editing limits in the new unit (the sensor's pressure range, the temperature limits). A mode
// outside 0..7 on either side changes nothing.
class FluidTreeUnits
{
public:
    struct Items
    {
        QStringList oPressureIds;
        QStringList oTemperatureIds;
        double dTemperatureMinimum = -40.0;  // Celsius
        double dTemperatureMaximum = 125.0;
    };

    struct Change
    {
        QString oId;
        double dValue;
        double dMinimum;
        double dMaximum;
    };

    // The changes for the values shown in `from` (id -> value; ids without a value are passed
    // over), for the pressure range in bar. Temperatures change only when their unit does.
    static QVector<Change> oConvert(const Items& items, const QMap<QString, double>& values, int from, int to,
                                    double rangeMinimum, double rangeMaximum);
    // The limits of item `id` shown in `mode` (the pressure range in bar, the temperature
    // limits); false for an id that is no item or a mode outside 0..7.
    static bool bLimits(const Items& items, const QString& id, int mode, double rangeMinimum, double rangeMaximum,
                        double* minimum, double* maximum);
    // The values of the items as the tree holds them (double properties only).
    static QMap<QString, double> oValues(const PropertyAccess& tree, const Items& items);
    // Sets each value with its limits; no value is clipped by the old limits on the way.
    static void vApply(const PropertyAccess& tree, const QVector<Change>& changes);
};

} // namespace Core
} // namespace CorvelSensorPlugin

#pragma once

#include "Delvo2Model.h"

#include <QString>
#include <QStringList>

namespace CorvelSensorPlugin {
namespace Core {

// The distance parameters of the Delvo2 tree and the limits each takes for the model's ranges,
// in millimetres or in inches. The sensor always holds whole millimetres; the tree shows the
// unit "MesurementUnit" chooses (1 inches, any other millimetres).
class Delvo2UnitRanges
{
public:
    struct Limits
    {
        double dMinimum = 0.0;
        double dMaximum = 0.0;
        bool operator==(const Limits& other) const
        {
            return dMinimum == other.dMinimum && dMaximum == other.dMaximum;
        }
    };

    // Every id that holds a distance, whether or not a model's catalogue has it.
    static const QStringList& distanceIds();
    static bool bIsDistance(const QString& id) { return distanceIds().contains(id); }
    // The limits of a distance id for the ranges, in inches or millimetres; zero limits for an id
    // that holds no distance.
    static Limits oLimits(const QString& id, const Delvo2Model::Ranges& ranges, bool inches);
    // The limits of an output's switching window once a teach was read back: those of oLimits,
    // except that in inches the switching point goes down to the window's inch minimum too.
    static Limits oTeachLimits(const QString& id, const Delvo2Model::Ranges& ranges, bool inches);

    // The millimetres a distance id goes to the sensor with: a far end of the detection range at
    // the object range's maximum goes as the sensor's "no limit" (30000 for the short range,
    // 130000 for the long range); an end of the detection range below the object range's minimum
    // goes as that minimum; an analog point of a model with analog output is held inside the
    // switching range. Any other value goes as it is.
    static qint64 nToDevice(const QString& id, qint64 millimetres, const Delvo2Model::Ranges& ranges,
                            bool analogOutput);
    enum { ShortNoLimit = 30000, LongNoLimit = 130000 };
};

} // namespace Core
} // namespace CorvelSensorPlugin

#pragma once

#include <QString>
#include <QStringList>

namespace CorvelSensorPlugin {
namespace Core {

// The unit text at the end of the threshold parameters' names: the catalogue's captions of the
// thresholds and hystereses of both outputs end in a five-character unit (" (mm)"), which the
// window keeps in its own unit after the names have been set again (language change).
class EskarThresholdUnits
{
public:
    enum { UnitLength = 5 };

    static const QStringList& oIds();
    // name with its unit text replaced by unit: the last five characters when they are a unit
    // (" (" ... ")"); a name without one keeps all of its text and gets unit appended.
    static QString oRenamed(const QString& name, const QString& unit);
};

} // namespace Core
} // namespace CorvelSensorPlugin

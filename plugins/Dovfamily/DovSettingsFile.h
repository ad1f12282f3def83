#pragma once

#include <QString>

namespace CorvelSensorPlugin {
namespace Core {

class SensorWindow;

// The settings files (".wts") of a networked laser sensor's window: the tree's values, the chart
// series ("chartdata"; a "TESK" adds its line profile and its encoder chart when they are
// shown), read back into the tree and the chart, and written on to a connected sensor when the
// whole file was read.
class DovSettingsFile
{
public:
    explicit DovSettingsFile(SensorWindow* window);

    // Every value item of the tree as "id=value;", depth first.
    QString oPropertyTreeText() const;

    // Asks for a file name when none is given; writes the file atomically. False when cancelled
    // or when the write failed (the user is told).
    bool bSave(QString fileName = QString());
    // Asks for a file when none is given. True when everything was read; a connected sensor then
    // gets every value, and the values that did not go out are reported.
    bool bOpen(QString fileName = QString());

private:
    SensorWindow* m_poWindow;
};

} // namespace Core
} // namespace CorvelSensorPlugin

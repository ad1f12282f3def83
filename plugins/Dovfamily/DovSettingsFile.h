#pragma once

#include <QString>

class QTimer;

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

    // Only while connected, and after the user agreed: the sensor restores its factory settings
    // and the window connects again after kReconnectMs. True when the request went out.
    bool bRestoreFactorySettings();
    static constexpr int kReconnectMs = 8000;
    QTimer* reconnectTimer() const { return m_poReconnectTimer; }

private:
    SensorWindow* m_poWindow;
    QTimer* m_poReconnectTimer;
};

} // namespace Core
} // namespace CorvelSensorPlugin

#pragma once

#include <QString>

class QTimer;

namespace CorvelSensorPlugin {
namespace Core {

class SensorWindow;

// The network settings of a connected sensor: the dialog filled from the sensor, the changed
// address, netmask and gateway written (a "Tolk" takes its address as a binary packet), the
// outcome told to the user, and the restart after which the window connects again.
class DovNetworkSettings
{
public:
    static constexpr int kRestartMs = 9000;

    explicit DovNetworkSettings(SensorWindow* window);
    ~DovNetworkSettings();

    // The window's "Network settings" button.
    void vOpen();
    // Writes what differs from the values the dialog started with, in the order address, netmask,
    // gateway, and tells the user the outcome; then restarts the sensor when asked. True when
    // every write that ran went out.
    bool bApply(const QString& oldAddress, const QString& oldNetmask, const QString& oldGateway,
                const QString& address, const QString& netmask, const QString& gateway, bool restart);

    bool bWriteIpAddress(const QString& address);
    bool bWriteNetmask(const QString& netmask);
    bool bWriteGateway(const QString& gateway);
    QString oReadNetmask();
    QString oReadGateway();
    // Stops the measurement, asks the sensor to restart and connects again after kRestartMs.
    void vRebootSensor();
    QTimer* restartTimer() const { return m_poRestartTimer; }

private:
    QString oReadAddressText(const std::string& request, const QString& pattern);

    SensorWindow* m_poWindow;
    QTimer* m_poRestartTimer;
};

} // namespace Core
} // namespace CorvelSensorPlugin

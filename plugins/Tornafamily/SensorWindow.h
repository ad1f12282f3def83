#pragma once

#include "plugins/Tornafamily/TornaSignalLevel.h"
#include "plugins/framework/core/SensorWindowBase.h"

#include <QVector>
#include <memory>

class QAction;
class QDockWidget;
class QToolBar;

namespace Utils {
class ConnectionStatus;
}

namespace CorvelSensorPlugin {
namespace Core {

class DeviceSession;
class NfcReaderChannel;
class NfcSessionExchange;
class WindowSessionView;

// The roller sensor's window: the parameter tree of its catalogue entry, the dock with the
// sensor's connection diagram (hidden in presentation mode), the tool bars with the read and
// write mode and the reader's signal level. The device session connects through the NFC reader
// (reader check, the tag awaited, group and type against the entry) and then polls the reader's
// signal level; the window shows what it reads.
class SensorWindow : public SensorWindowBase
{
    Q_OBJECT
public:
    explicit SensorWindow(const Morlix::SensorBasic& sensor, QWidget* parent = nullptr);
    ~SensorWindow() override;

    QDockWidget* wiringDock() const { return m_poWiringDock; }
    DeviceSession* session() const { return m_poSession; }
    NfcSessionExchange* exchange() const { return m_poExchange.get(); }
    bool bConnected() const { return m_bConnected; }
    // The form's actions, in the form's order (their object names are the form's names).
    const QVector<QAction*>& actions() const { return m_oActions; }
    QAction* poAction(const char* name) const;
    // The icon the signal level shows ("" before any poll).
    QString oSignalIcon() const { return m_oSignalIcon; }

    // Presentation mode (true) hides the connection diagram; the parameter tree stays.
    void vSensorUpdate(QVariant on) override;
    void vPreparePortSettings(Morlix::PortSettings& settings) const override;

protected:
    void changeEvent(QEvent* event) override;
    const Tree* poTreeGuiNodes() override;
    bool bConnectSensor() override;
    // What follows a found sensor in either direction: the signal-level poll.
    bool bReadAllFromSensor() override;
    bool bWriteAllToSensor() override;

private:
    void vCreateForm();
    void vRetranslate();
    void vShowOnline(bool online);
    void vShowSignal(const QVariant& level);

    std::unique_ptr<NfcReaderChannel> m_poReader;
    std::unique_ptr<NfcSessionExchange> m_poExchange;
    std::unique_ptr<WindowSessionView> m_poView;
    DeviceSession* m_poSession = nullptr;
    TornaSignalLevel m_oSignal;
    QString m_oSignalIcon;
    QVector<QAction*> m_oActions;
    QDockWidget* m_poWiringDock = nullptr;
    QToolBar* m_poFileBar = nullptr;
    QToolBar* m_poOperationsBar = nullptr;
    QToolBar* m_poSignalBar = nullptr;
    Utils::ConnectionStatus* m_poConnectionStatus = nullptr;
    bool m_bConnected = false;
};

} // namespace Core
} // namespace CorvelSensorPlugin

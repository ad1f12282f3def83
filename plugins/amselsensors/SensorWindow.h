#pragma once

#include "plugins/amselsensors/catalogue/Sensor.h"
#include "plugins/amselsensors/protocol/AmselRegisterDecoder.h"
#include "plugins/framework/core/SensorWindowBase.h"
#include "plugins/framework/session/SessionExchange.h"

#include <memory>

class QCheckBox;
class QToolBar;

namespace CorvelSensorPlugin {
namespace Core {
class DeviceSession;
class RegisterSessionExchange;
class WindowSessionView;
} // namespace Core
} // namespace CorvelSensorPlugin

namespace AmselSensorPlugin {
namespace Core {

// The register sensor's window: a view over its device session on the register exchange. A
// connect identifies the sensor ("/PA" group and "/P@" type in one frame, against the catalogue
// entry), then reads every register ("/W") into what the window shows. The port runs with the
// entry's rate and delays on the channel of the register sensors (connection type 3), and the
// title names the rate the channel really runs at.
class SensorWindow : public CorvelSensorPlugin::Core::SensorWindowBase
{
    Q_OBJECT
public:
    // The connection type of the register sensors' channel: characters paced one by one.
    static constexpr int kRegisterConnectionType = 3;

    explicit SensorWindow(const Morlix::SensorBasic& sensor, QWidget* parent = nullptr);
    ~SensorWindow() override;

    const Sensor& entry() const { return m_oEntry; }
    CorvelSensorPlugin::Core::DeviceSession* session() const { return m_poSession; }
    bool bConnected() const { return m_bConnected; }
    // The output mode 0 to 3 last read (-1 before any) and the response delay in ms (-1: none).
    int nOutputMode() const { return m_nOutputMode; }
    int nDelayMs() const { return m_nDelayMs; }
    // "Mode faster without led display" on the sensor operations tool bar.
    QCheckBox* fastModeBox() const { return m_poFastModeBox; }

    // Writes output mode 0 to 3 ("/P4" and its two bits); true when the sensor took it.
    bool bWriteOutputMode(int mode);

    // "<name> (<port>)"; connected "<name> (<port> - Baud <the channel's rate>)".
    QString oWindowTitle() const override;
    void vPreparePortSettings(Morlix::PortSettings& settings) const override;

protected:
    const Tree* poTreeGuiNodes() override;
    bool bConnectSensor() override;
    // After a connect "Sensor -> PC": every register read, then the output chosen: mode 0 while
    // the response delay is on, else the faster mode 2 with the fast-mode box ticked.
    bool bReadAllFromSensor() override;
    // A connected sensor in another mode than 0 is set to mode 0; the window is offline then.
    void vLeavingDevice() override;
    void changeEvent(QEvent* event) override;

private:
    CorvelSensorPlugin::Core::SessionExchange::Identity eIdentity(int group, int type) const;
    // A register reply into the window's values.
    void vTake(const QString& reply);
    void vShowOnline(bool online);
    // The fast-mode box clicked: mode 2 ticked, mode 1 unticked.
    void setCheckBoxState(bool checked);
    void vRetranslate();

    Sensor m_oEntry;
    AmselRegisterDecoder m_oDecoder;
    std::unique_ptr<CorvelSensorPlugin::Core::RegisterSessionExchange> m_poExchange;
    std::unique_ptr<CorvelSensorPlugin::Core::WindowSessionView> m_poView;
    CorvelSensorPlugin::Core::DeviceSession* m_poSession = nullptr;
    bool m_bConnected = false;
    int m_nOutputMode = -1;
    int m_nDelayMs = -1;
    bool m_bDelayOn = false;
    QToolBar* m_poOperationsBar = nullptr;
    QCheckBox* m_poFastModeBox = nullptr;
};

} // namespace Core
} // namespace AmselSensorPlugin

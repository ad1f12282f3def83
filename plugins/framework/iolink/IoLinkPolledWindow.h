#pragma once

#include "plugins/framework/core/SensorWindowBase.h"
#include "plugins/framework/iolink/IoLinkQueryCycle.h"

#include <functional>

namespace Utils {
class ConnectionStatus;
}

namespace CorvelSensorPlugin {
namespace Core {

// A sensor window with a form of its own (not the kit's chart window) that polls its sensor
// through a query cycle and shows the connection on its status bar. The family answers for the
// cycle's requests and answers (IoLinkQueryCycle::Host) and builds its form; the window makes the
// cycle and the connection lamp when the family's constructor asks for them, stops the cycle for
// good when it closes, and lets go of a request still in flight while the window is whole.
// The family's device session paces the poll: the session's live data runs it, its pauses
// suspend it, a lost sensor goes offline through it and a close ends its polls.
class IoLinkPolledWindow : public SensorWindowBase, private IoLinkQueryCycle::Host
{
    Q_OBJECT
public:
    // Consecutive unanswered polls allowed before the sensor counts as lost.
    static constexpr int kPollMisses = 2;

    ~IoLinkPolledWindow() override;

    IoLinkQueryCycle* queryCycle() const { return m_poQueryCycle; }
    Utils::ConnectionStatus* connectionStatus() const { return m_poConnectionStatus; }
    // The master's connection check on the window's channel.
    bool bCheckConnection() override;

protected:
    // pluginName: see SensorWindowBase.
    explicit IoLinkPolledWindow(const Morlix::SensorBasic& sensor,
                                const QString& pluginName = QString::fromUtf8(pcVarnholtKalvioPluginName()));

    // The poll paced by session: one request at a time, its policy's interval after the last
    // answer, while its live data is on; its allowance of misses used up, the family's step lost
    // runs (empty: the policy's check when missed; see DeviceSession::ViewPolls::fLost) and a
    // sensor still gone takes the session offline, told lostText().
    void vCreateQueryCycle(DeviceSession* session, std::function<QString()> lostText,
                           std::function<bool()> lost = std::function<bool()>());
    // The connection lamp on the status bar, showing "not connected" (call it once the form has
    // its status bar).
    void vAddConnectionStatus();

    // The cycle starts no request any more, the family's closing steps run, the window closes.
    void closeEvent(QCloseEvent* event) override;
    virtual void vWindowClosing() {}

private:
    IoLinkQueryCycle* m_poQueryCycle = nullptr;
    Utils::ConnectionStatus* m_poConnectionStatus = nullptr;
};

} // namespace Core
} // namespace CorvelSensorPlugin

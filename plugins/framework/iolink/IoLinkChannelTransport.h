#pragma once

#include "plugins/framework/iolink/IoLinkTransport.h"

#include <functional>

namespace CorvelSensorPlugin {
namespace Core {

class ChannelSender;
class SensorWindowBase;

// The IO-Link exchange's requests on a window's channel, through the channel's sender (its nested
// wait, busy waiter shown when asked for and the window allows it): the transport of the window's
// session, which never goes through the window's own sends.
class IoLinkChannelTransport : public IoLinkTransport
{
public:
    // window: whose channel sender and online state; showUi: whether the window shows the busy
    // waiter now (it does not while its own progress dialog runs); empty: always. beforeRequest:
    // the window's step before each request is handed over (its watchdog giving way to its poll):
    // false when the request is not to go out any more (it counts as unanswered); empty: none.
    explicit IoLinkChannelTransport(const SensorWindowBase* window, std::function<bool()> showUi = {},
                                    std::function<bool()> beforeRequest = {});

    // The master's connection check on the window's channel (3 s, no busy waiter): true when a
    // well-formed answer of the master's length came back.
    static bool bCheckConnection(const SensorWindowBase* window);

    bool bSendFrame(const std::string& frame, bool showUi) override;
    QByteArray oSendFrameAndRead(const std::string& frame, double timeoutMs, bool showUi) override;

private:
    bool bShowUi(bool asked) const;

    ChannelSender* m_poSender;
    const SensorWindowBase* m_poWindow;
    std::function<bool()> m_fShowUi;
    std::function<bool()> m_fBeforeRequest;
};

} // namespace Core
} // namespace CorvelSensorPlugin

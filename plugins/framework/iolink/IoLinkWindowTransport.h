#pragma once

#include "plugins/framework/iolink/IoLinkTransport.h"

#include <functional>

namespace CorvelSensorPlugin {
namespace Core {

class SensorWindowBase;

// The IO-Link exchange's requests through a sensor window's channel: each frame waits for its
// answer (busy waiter shown when asked for and the window allows it).
class IoLinkWindowTransport : public IoLinkTransport
{
public:
    // showUi: whether the window shows the busy waiter now (it does not while its own progress
    // dialog runs); empty: always. beforeRequest: the window's step before each request is
    // handed over (its watchdog giving way to its poll): false when the request is not to go out
    // any more (it counts as unanswered); empty: none.
    explicit IoLinkWindowTransport(SensorWindowBase* window, std::function<bool()> showUi = {},
                                   std::function<bool()> beforeRequest = {});

    // The master's connection check through the window's channel (3 s, no busy waiter): true
    // when a well-formed answer of the master's length came back.
    static bool bCheckConnection(SensorWindowBase* window);

    bool bSendFrame(const std::string& frame, bool showUi) override;
    QByteArray oSendFrameAndRead(const std::string& frame, double timeoutMs, bool showUi) override;

private:
    bool bShowUi(bool asked) const;

    SensorWindowBase* m_poWindow;
    std::function<bool()> m_fShowUi;
    std::function<bool()> m_fBeforeRequest;
};

} // namespace Core
} // namespace CorvelSensorPlugin

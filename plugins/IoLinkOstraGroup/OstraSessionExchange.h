#pragma once

#include "plugins/framework/iolink/IoLinkExchange.h"
#include "plugins/framework/iolink/IoLinkSessionExchange.h"

namespace CorvelSensorPlugin {
namespace Core {

// The Ostra group's session exchange: the master's, with the head's device buttons as the head
// takes them: the restart (system command 0x80) and the locator (0xA0, the head's own) each
// written alone through the confirmed write, then 500 ms for the head, without the polls around
// them. What the last one's write gave stays for the window's text of a command not done.
class OstraSessionExchange : public IoLinkSessionExchange
{
public:
    // schedule: the window's, read at each request.
    OstraSessionExchange(IoLinkTransport* transport, const IoLinkSchedule* schedule, Hooks hooks);

    Reply oCommand(Command command) override;
    // What the last restart's or locator's write gave (its code names a refusal).
    const IoLinkExchange::Written& oLastButtonWrite() const { return m_oLastButtonWrite; }

private:
    IoLinkTransport* m_poTransport;
    const IoLinkSchedule* m_poSchedule;
    IoLinkExchange::Written m_oLastButtonWrite;
};

} // namespace Core
} // namespace CorvelSensorPlugin

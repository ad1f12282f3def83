#include "plugins/framework/iolink/IoLinkSessionExchange.h"

#include "plugins/framework/iolink/IoLinkAnswer.h"
#include "plugins/framework/iolink/IoLinkDeviceCommand.h"
#include "plugins/framework/iolink/IoLinkSchedule.h"
#include "plugins/framework/iolink/IoLinkServiceFrames.h"
#include "plugins/framework/iolink/IoLinkTransport.h"

#include <utility>

namespace CorvelSensorPlugin {
namespace Core {

IoLinkSessionExchange::IoLinkSessionExchange(IoLinkTransport* transport, const IoLinkSchedule* schedule, Hooks hooks)
    : m_poTransport(transport)
    , m_poSchedule(schedule)
    , m_oHooks(std::move(hooks))
{
}

IoLinkExchange IoLinkSessionExchange::oExchange() const
{
    return IoLinkExchange(m_poTransport, *m_poSchedule);
}

SessionExchange::Reply IoLinkSessionExchange::oReply(const IoLinkExchange::Written& written)
{
    Reply reply;
    if (written.bDone) {
        reply.eResult = Result::Done;
    } else if (written.nCode >= 0) {
        reply.eResult = Result::Refused;
        reply.oProblem = QStringLiteral("error ") + IoLinkAnswer::oErrorText(written.nCode);
    }
    return reply;
}

bool IoLinkSessionExchange::bCheckConnection()
{
    return m_oHooks.fCheckConnection ? m_oHooks.fCheckConnection() : oExchange().bCheckConnection();
}

SessionExchange::Identity IoLinkSessionExchange::eIdentify()
{
    // The kit's identification tells a match from anything else, an unanswered request included.
    return m_oHooks.fIdentify && !m_oHooks.fIdentify() ? Identity::Other : Identity::Matches;
}

SessionExchange::Reply IoLinkSessionExchange::oRead(const QString& id)
{
    return m_oHooks.fRead ? m_oHooks.fRead(id) : Reply();
}

SessionExchange::Reply IoLinkSessionExchange::oWrite(const QString& id, const QVariant& value)
{
    return m_oHooks.fWrite ? m_oHooks.fWrite(id, value) : Reply();
}

SessionExchange::Reply IoLinkSessionExchange::oPoll()
{
    Reply reply;
    if (m_poTransport->bSendFrame(IoLinkExchange::oPollFrame(), false))
        reply.eResult = Result::Done;
    return reply;
}

SessionExchange::Reply IoLinkSessionExchange::oCommand(Command command)
{
    using System = IoLinkServiceFrames::SystemCommand;
    IoLinkExchange exchange = oExchange();
    switch (command) {
    case Command::FactoryReset:
        return oReply(exchange.oWrite(IoLinkServiceFrames::oFactoryResetFrame()));
    case Command::DeviceReset:
        return oReply(IoLinkDeviceCommand::oRun(exchange, *m_poTransport, System::DeviceReset));
    case Command::ApplicationReset:
        return oReply(IoLinkDeviceCommand::oRun(exchange, *m_poTransport, System::ApplicationReset));
    }
    return Reply();
}

} // namespace Core
} // namespace CorvelSensorPlugin

#include "OstraSessionExchange.h"

#include "plugins/framework/iolink/IoLinkFrame.h"
#include "plugins/framework/iolink/IoLinkServiceFrames.h"
#include "utils/platform/Pause.h"

#include <utility>

namespace CorvelSensorPlugin {
namespace Core {

namespace {
constexpr int SystemCommandIndex = 2;
constexpr int OneByteFrame = 6;
constexpr int LocatorCommand = 0xA0;
constexpr int ButtonPauseMs = 500;  // after the command, answered or not
} // namespace

OstraSessionExchange::OstraSessionExchange(IoLinkTransport* transport, const IoLinkSchedule* schedule, Hooks hooks)
    : IoLinkSessionExchange(transport, schedule, std::move(hooks))
    , m_poTransport(transport)
    , m_poSchedule(schedule)
{
}

SessionExchange::Reply OstraSessionExchange::oCommand(Command command)
{
    if (command != Command::DeviceReset && command != Command::LocatorOn)
        return IoLinkSessionExchange::oCommand(command);
    const std::string frame =
        command == Command::DeviceReset
            ? IoLinkServiceFrames::oSystemCommandFrame(IoLinkServiceFrames::SystemCommand::DeviceReset)
            : IoLinkFrame::oWriteParameter(SystemCommandIndex, 0, OneByteFrame, LocatorCommand);
    IoLinkExchange exchange(m_poTransport, *m_poSchedule);
    m_oLastButtonWrite = exchange.oWrite(frame);
    Utils::Platform::Pause::sleep(ButtonPauseMs);
    return oReply(m_oLastButtonWrite);
}

} // namespace Core
} // namespace CorvelSensorPlugin

#include "plugins/framework/iolink/IoLinkParameterDownload.h"

#include "plugins/framework/iolink/IoLinkTransport.h"
#include "utils/platform/Pause.h"

namespace CorvelSensorPlugin {
namespace Core {

IoLinkDeviceCommand::Pacing IoLinkParameterDownload::oPacing(IoLinkServiceFrames::SystemCommand command)
{
    const bool start = command == IoLinkServiceFrames::SystemCommand::ParameterDownloadStart;
    IoLinkDeviceCommand::Pacing pacing;
    pacing.nPollsBefore = start ? 0 : 3;
    pacing.nPollsAfter = start ? 4 : 3;
    pacing.bClosing = true;
    pacing.nPollPauseMs = PauseMs;
    pacing.nPauseBeforeMs = PauseMs;
    pacing.nPauseAfterMs = PauseMs;
    pacing.nClosingPauseMs = PauseMs;
    return pacing;
}

IoLinkExchange::Written IoLinkParameterDownload::oOpen(IoLinkExchange& exchange, IoLinkTransport& transport)
{
    const auto command = IoLinkServiceFrames::SystemCommand::ParameterDownloadStart;
    const IoLinkExchange::Written written = IoLinkDeviceCommand::oRun(exchange, transport, command, oPacing(command));
    Utils::Platform::Pause::sleep(PauseMs);
    transport.bSendFrame(IoLinkExchange::oPollFrame(), true);
    Utils::Platform::Pause::sleep(PauseMs);
    return written;
}

IoLinkExchange::Written IoLinkParameterDownload::oClose(IoLinkExchange& exchange, IoLinkTransport& transport)
{
    const auto command = IoLinkServiceFrames::SystemCommand::ParameterDownloadStore;
    return IoLinkDeviceCommand::oRun(exchange, transport, command, oPacing(command));
}

} // namespace Core
} // namespace CorvelSensorPlugin

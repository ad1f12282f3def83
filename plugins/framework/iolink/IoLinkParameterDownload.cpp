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

IoLinkExchange::Written IoLinkParameterDownload::oOpen(IoLinkExchange& exchange, IoLinkTransport& transport,
                                                      const Bracket& bracket)
{
    IoLinkDeviceCommand::Pacing pacing;
    pacing.nPollsAfter = bracket.nPolls;
    pacing.bClosing = true;
    pacing.nPollPauseMs = bracket.nPauseMs;
    pacing.nPauseAfterMs = bracket.nPauseMs;
    pacing.nClosingPauseMs = bracket.nPauseMs;
    return IoLinkDeviceCommand::oRun(exchange, transport, IoLinkServiceFrames::SystemCommand::ParameterDownloadStart,
                                     pacing);
}

IoLinkExchange::Written IoLinkParameterDownload::oEnd(IoLinkExchange& exchange, IoLinkTransport& transport,
                                                     const Bracket& bracket)
{
    for (int i = 0; i < bracket.nPolls; ++i) {
        transport.bSendFrame(IoLinkExchange::oPollFrame(), true);
        Utils::Platform::Pause::sleep(bracket.nPauseMs);
    }
    transport.bSendFrame(IoLinkServiceFrames::oTagPrepareFrame(), false);
    Utils::Platform::Pause::sleep(bracket.nPauseMs);
    IoLinkDeviceCommand::Pacing pacing;
    pacing.nPauseAfterMs = bracket.nPauseMs;
    return IoLinkDeviceCommand::oRun(exchange, transport, IoLinkServiceFrames::SystemCommand::ParameterDownloadEnd,
                                     pacing);
}

} // namespace Core
} // namespace CorvelSensorPlugin

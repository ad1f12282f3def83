#include "plugins/framework/iolink/IoLinkDeviceCommand.h"

#include "plugins/framework/iolink/IoLinkAnswer.h"
#include "plugins/framework/iolink/IoLinkTransport.h"
#include "utils/platform/Pause.h"

#include <QCoreApplication>
#include <QPair>

namespace CorvelSensorPlugin {
namespace Core {

namespace {

void polls(IoLinkTransport& transport, int count, int pauseMs)
{
    for (int i = 0; i < count; ++i) {
        transport.bSendFrame(IoLinkExchange::oPollFrame(), true);
        Utils::Platform::Pause::sleep(pauseMs);
    }
}

} // namespace

IoLinkDeviceCommand::Pacing IoLinkDeviceCommand::oPacing(IoLinkServiceFrames::SystemCommand command)
{
    using System = IoLinkServiceFrames::SystemCommand;
    Pacing pacing;
    switch (command) {
    case System::DeviceReset:
    case System::ApplicationReset:
        pacing.nPollsBefore = command == System::DeviceReset ? 15 : 10;
        pacing.nPollsAfter = 10;
        pacing.bClosing = true;
        pacing.nPauseBeforeMs = 500;
        pacing.nClosingPauseMs = 3500;
        break;
    case System::BackToBox:
        pacing.nPollsBefore = 5;
        pacing.nPollsAfter = 5;
        pacing.bClosing = true;
        pacing.nClosingPauseMs = 500;
        break;
    case System::LocatorStart:
    case System::LocatorStop:
        pacing.nPollsBefore = 5;
        pacing.nPollsAfter = 3;
        pacing.bClosing = true;
        pacing.nClosingPauseMs = 200;
        break;
    case System::FactoryReset:
    case System::ParameterDownloadStart:
    case System::ParameterDownloadEnd:
    case System::ParameterDownloadStore:
        break;
    }
    return pacing;
}

bool IoLinkDeviceCommand::bButtonCommand(const QString& id, IoLinkServiceFrames::SystemCommand* command)
{
    using System = IoLinkServiceFrames::SystemCommand;
    static const QPair<const char*, System> buttons[] = {
        {"DEVICEBUTTON", System::DeviceReset},        {"APPBUTTON", System::ApplicationReset},
        {"BACKTOBOXBUTTON", System::BackToBox},       {"LOCATORSTARTBUTTON", System::LocatorStart},
        {"LOCATORTOPBUTTON", System::LocatorStop}};
    for (const auto& button : buttons) {
        if (id == QLatin1String(button.first)) {
            if (command)
                *command = button.second;
            return true;
        }
    }
    return false;
}

QString IoLinkDeviceCommand::oProblemText(const IoLinkExchange::Written& written)
{
    if (written.bDone)
        return QString();
    if (written.nCode < 0)
        return QCoreApplication::translate("IoLinkDeviceCommand", "The sensor did not confirm the command.");
    return QCoreApplication::translate("IoLinkDeviceCommand", "The sensor refused the command (error %1).")
        .arg(IoLinkAnswer::oErrorText(written.nCode));
}

IoLinkExchange::Written IoLinkDeviceCommand::oRun(IoLinkExchange& exchange, IoLinkTransport& transport,
                                                  IoLinkServiceFrames::SystemCommand command)
{
    return oRun(exchange, transport, command, oPacing(command));
}

IoLinkExchange::Written IoLinkDeviceCommand::oRun(IoLinkExchange& exchange, IoLinkTransport& transport,
                                                  IoLinkServiceFrames::SystemCommand command, const Pacing& pacing)
{
    polls(transport, pacing.nPollsBefore, pacing.nPollPauseMs);
    if (pacing.eSend == Send::FetchedAndAnswered)
        transport.bSendFrame(IoLinkExchange::oFetchFrame(), false);
    Utils::Platform::Pause::sleep(pacing.nPauseBeforeMs);
    const std::string frame = IoLinkServiceFrames::oSystemCommandFrame(command);
    IoLinkExchange::Written written;
    if (pacing.eSend == Send::Confirmed) {
        written = exchange.oWrite(frame);
    } else {
        const bool answered =
            !transport.oSendFrameAndRead(frame, exchange.schedule().dAnswerTimeoutMs, false).isEmpty();
        written.bDone = answered;
        written.nCode = answered ? 0 : -1;
    }
    Utils::Platform::Pause::sleep(pacing.nPauseAfterMs);
    polls(transport, pacing.nPollsAfter, pacing.nPollPauseMs);
    if (pacing.bClosing) {
        transport.bSendFrame(IoLinkServiceFrames::oTagPrepareFrame(), false);
        Utils::Platform::Pause::sleep(pacing.nClosingPauseMs);
    }
    return written;
}

} // namespace Core
} // namespace CorvelSensorPlugin

#include "plugins/IoLinkNovrafamily/NovraDeviceCommands.h"

#include "propertybrowser/QtProperty.h"

namespace CorvelSensorPlugin {
namespace Core {

namespace {

using System = IoLinkServiceFrames::SystemCommand;

} // namespace

bool NovraDeviceCommands::bCommand(const QString& id, IoLinkServiceFrames::SystemCommand* command)
{
    IoLinkServiceFrames::SystemCommand found = System::DeviceReset;
    // The locator's buttons are no Novra command.
    if (!IoLinkDeviceCommand::bButtonCommand(id, &found)
        || (found != System::DeviceReset && found != System::ApplicationReset && found != System::BackToBox))
        return false;
    if (command)
        *command = found;
    return true;
}

IoLinkDeviceCommand::Pacing NovraDeviceCommands::oPacing(IoLinkServiceFrames::SystemCommand command)
{
    IoLinkDeviceCommand::Pacing pacing = IoLinkDeviceCommand::oPacing(command);
    pacing.nPollPauseMs = PollPauseMs;
    pacing.nPauseAfterMs = PauseMs;
    pacing.bClosing = true;
    // The sensor is back at once after its reset: half a second after the closing frame.
    pacing.nClosingPauseMs = PauseMs;
    if (command == System::DeviceReset || command == System::ApplicationReset)
        pacing.nPauseBeforeMs = PauseMs;
    return pacing;
}

bool NovraDeviceCommands::bRun(IoLinkChartWindow& window, QtProperty* property, bool* done)
{
    IoLinkServiceFrames::SystemCommand command = System::DeviceReset;
    if (!property || !bCommand(property->propertyId(), &command))
        return false;
    const bool taken = window.bRunDeviceCommand(command, oPacing(command), ResetProgressSteps);
    if (done)
        *done = taken;
    return true;
}

} // namespace Core
} // namespace CorvelSensorPlugin

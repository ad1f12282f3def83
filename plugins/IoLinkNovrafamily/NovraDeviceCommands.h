#pragma once

#include "plugins/framework/iolink/IoLinkChartWindow.h"
#include "plugins/framework/iolink/IoLinkDeviceCommand.h"
#include "plugins/framework/iolink/IoLinkServiceFrames.h"

#include <QString>

class QtProperty;

namespace CorvelSensorPlugin {
namespace Core {

// The Novra sensor's device-command buttons: "DEVICEBUTTON" (device reset), "APPBUTTON"
// (application reset) and "BACKTOBOXBUTTON" (back-to-box), each the system command through the
// kit's command path with the sensor's pacing: 15 (device) or 10 (application) polls 70 ms
// apart, 500 ms, the command, 500 ms, 10 polls, the closing frame and 500 ms; then every
// parameter is read again. Back-to-box asks first and sends 5 polls before and after; the
// sensor then leaves the master and the window goes offline.
class NovraDeviceCommands
{
public:
    enum { ResetProgressSteps = 1080, PollPauseMs = 70, PauseMs = 500 };

    // The command of a button id; false for any other id.
    static bool bCommand(const QString& id, IoLinkServiceFrames::SystemCommand* command);
    static IoLinkDeviceCommand::Pacing oPacing(IoLinkServiceFrames::SystemCommand command);
    // Runs the command of a command button on a connected window (the question first for
    // back-to-box); false for any other property, which the caller writes as usual. *done: the
    // sensor took the command.
    static bool bRun(IoLinkChartWindow& window, QtProperty* property, bool* done);
};

} // namespace Core
} // namespace CorvelSensorPlugin

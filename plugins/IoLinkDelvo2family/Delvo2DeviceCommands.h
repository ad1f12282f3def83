#pragma once

#include <QList>
#include <QString>
#include <string>

namespace CorvelSensorPlugin {
namespace Core {

class IoLinkTransport;

// The device commands of the Delvo2 tree's buttons: device reset ("DEVICEBUTTON"), application
// reset ("APPBUTTON") and back-to-box ("BACKTOBOXBUTTON"), and the factory reset of the tool bar. Each is the IO-Link system command
// written to index 2, surrounded by a fixed run of polls, fetches and pauses; the answers are not
// evaluated. After a reset the window reads every parameter again; after back-to-box the sensor
// stays silent until it is plugged in again, and the window goes offline.
class Delvo2DeviceCommands
{
public:
    enum class Command { None, DeviceReset, ApplicationReset, BackToBox, FactoryReset };

    struct Step
    {
        std::string oFrame;
        bool bRead = false;    // the command frame itself: sent and its answer awaited
        bool bShowUi = false;
        int nPauseMs = 0;      // after the frame
    };

    static Command eCommandOf(const QString& buttonId);
    static QList<Step> oSteps(Command command);
    // Sends the steps in order with their pauses (scaled like every fixed pause).
    static void vRun(IoLinkTransport& transport, const QList<Step>& steps);
};

} // namespace Core
} // namespace CorvelSensorPlugin

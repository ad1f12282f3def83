#pragma once

#include "plugins/framework/iolink/IoLinkExchange.h"
#include "plugins/framework/iolink/IoLinkServiceFrames.h"

#include <QString>

namespace CorvelSensorPlugin {
namespace Core {

class IoLinkTransport;

// A device command of a tree button (device reset, application reset, back-to-box, locator on
// and off): the system command written to index 2 through the exchange's confirmed write,
// surrounded by the sensor's run of polls, the closing master command and pauses. The write's
// outcome says whether the sensor took the command; the polls' answers are not evaluated.
// Sensors that give no write result for a system command get the command alone instead (see
// Pacing::eSend).
class IoLinkDeviceCommand
{
public:
    // How the command frame goes out: through the exchange's confirmed write (fetch, command,
    // write result, fetch), or alone with its answer awaited (done when answered), after a
    // fetch (FetchedAndAnswered) or without one (Answered).
    enum class Send { Confirmed, Answered, FetchedAndAnswered };

    struct Pacing
    {
        int nPollsBefore = 0;
        int nPollsAfter = 0;
        bool bClosing = false;    // 02 52 25 after the polls
        int nPollPauseMs = 70;    // after each poll
        int nPauseBeforeMs = 0;   // before the command
        int nPauseAfterMs = 500;  // after the command
        int nClosingPauseMs = 0;  // after the closing frame
        Send eSend = Send::Confirmed;  // FetchedAndAnswered: the pause before follows the fetch
    };

    // The sensor's pacing of a command: 15 polls before a device reset, 10 before an
    // application reset and 10 after both, then 3.5 s for the sensor to restart; 5 polls before
    // and after back-to-box; 5 before and 3 after the locator's commands.
    static Pacing oPacing(IoLinkServiceFrames::SystemCommand command);
    // The command of a tree button: "DEVICEBUTTON", "APPBUTTON", "BACKTOBOXBUTTON",
    // "LOCATORSTARTBUTTON", "LOCATORTOPBUTTON"; false for any other id.
    static bool bButtonCommand(const QString& id, IoLinkServiceFrames::SystemCommand* command);

    // What the user is told of a command the sensor did not take (refused with its error code,
    // or not confirmed); empty for a command done.
    static QString oProblemText(const IoLinkExchange::Written& written);

    static IoLinkExchange::Written oRun(IoLinkExchange& exchange, IoLinkTransport& transport,
                                        IoLinkServiceFrames::SystemCommand command);
    static IoLinkExchange::Written oRun(IoLinkExchange& exchange, IoLinkTransport& transport,
                                        IoLinkServiceFrames::SystemCommand command, const Pacing& pacing);
};

} // namespace Core
} // namespace CorvelSensorPlugin

#pragma once

#include "plugins/framework/iolink/IoLinkFrame.h"
#include "plugins/framework/iolink/IoLinkAnswer.h"
#include "plugins/framework/iolink/IoLinkSchedule.h"

#include <QByteArray>
#include <string>
#include <vector>

namespace CorvelSensorPlugin {
namespace Core {

class IoLinkTransport;

// The request sequences of an IO-Link parameter service through the USB master, paced by the
// family's schedule:
//   read:  read request (0x26), polls (0x22), fetch (0x27) of the value or the device's error;
//   write: fetch (clears an earlier answer), write (0x24), the master's write result (0x25),
//          fetch of the write's answer. The write counts as done only when the result is 0 and
//          the answer carries no error code.
// A sequence whose first frame (or the write frame) goes unanswered ends there, as unanswered:
// a bulk sequence then learns within one time-out that the sensor may be gone.
class IoLinkExchange
{
public:
    struct Written
    {
        bool bDone = false;
        // The device's error code (0x80xx) or the master's write result; -1: not answered.
        int nCode = 0;
    };

    IoLinkExchange(IoLinkTransport* transport, const IoLinkSchedule& schedule);

    // The connection check 03 51 12 01, answered with the schedule's number of bytes.
    bool bCheckConnection();
    // Read request, polls and fetch of the parameter at address (index/sub-index).
    IoLinkAnswer::Fetched oRead(const IoLinkFrame::Address& address, bool showUi);
    // The polls and the fetch of a read whose request has just been sent.
    IoLinkAnswer::Fetched oFetchRead(bool showUi);
    // A write; an unanswered one is sent again as the schedule's resend pauses say.
    Written oWrite(const std::string& writeFrame);
    // The master's start-up frames, the read of the identity (at the schedule's index: the product
    // name, 18, unless the family names another) with the schedule's identification polls, and its
    // fetch, waited for fetchTimeoutMs: every frame whatever the answers.
    IoLinkAnswer::Fetched oReadProductName(double fetchTimeoutMs);
    // 03 51 12 01, 04 73 11 09 03, 02 70 22, 03 70 21 03
    static std::vector<std::string> oStartUpFrames();
    // The connection check 03 51 12 01, the poll frame 02 70 22, the fetch frame 02 73 27.
    static std::string oConnectionCheckFrame();
    // The master's answer to the connection check: answerBytes bytes of a well-formed answer to
    // its command. The one check of every window and bulk sequence.
    static bool bIsConnectionAnswer(const QByteArray& answer, int answerBytes);
    static std::string oPollFrame();
    static std::string oFetchFrame();

    const IoLinkSchedule& schedule() const { return m_oSchedule; }
    // Polls added after a read's own ones, each followed by the schedule's extra-poll pause (a
    // device that needs longer for some parameters).
    void vSetExtraPolls(int count) { m_nExtraPolls = count; }
    // The pause before the fetch of the next reads (a parameter the sensor needs longer for).
    void vSetFetchPauseMs(int ms) { m_oSchedule.nFetchPauseMs = ms; }

private:
    IoLinkTransport* m_poTransport;
    IoLinkSchedule m_oSchedule;
    int m_nExtraPolls = 0;
};

} // namespace Core
} // namespace CorvelSensorPlugin

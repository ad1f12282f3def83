#pragma once

#include "plugins/framework/iolink/IoLinkDeviceCommand.h"

namespace CorvelSensorPlugin {
namespace Core {

class IoLinkTransport;

// A parameter that a sensor takes only inside a block parameterization (a measuring unit, ...):
// before its write the system command "download start" with four polls, the closing frame and
// one more poll; after it three polls, the closing frame, "download store" and three polls with
// the closing frame. Every frame 30 ms after the one before. Both commands go through the
// exchange's confirmed write.
//
// Sensors that end the block with "download end" instead of storing it have a pacing of their
// own (Bracket): after "download start" a run of polls and the closing frame; before "download
// end" the same run and the closing frame.
class IoLinkParameterDownload
{
public:
    enum { PauseMs = 30 };

    // The run of polls around the parameter's write of a block ended by "download end".
    struct Bracket
    {
        int nPolls = 4;     // after the start, and before the end
        int nPauseMs = 20;  // after every frame
    };

    // The pacing of the opening (start) and of the closing (store) command.
    static IoLinkDeviceCommand::Pacing oPacing(IoLinkServiceFrames::SystemCommand command);
    // The frames before the parameter's write; the written outcome of "download start".
    static IoLinkExchange::Written oOpen(IoLinkExchange& exchange, IoLinkTransport& transport);
    // The frames after it; the written outcome of "download store".
    static IoLinkExchange::Written oClose(IoLinkExchange& exchange, IoLinkTransport& transport);

    // "download start", then the bracket's polls and the closing frame; its written outcome.
    static IoLinkExchange::Written oOpen(IoLinkExchange& exchange, IoLinkTransport& transport, const Bracket& bracket);
    // The bracket's polls and the closing frame, then "download end"; its written outcome.
    static IoLinkExchange::Written oEnd(IoLinkExchange& exchange, IoLinkTransport& transport, const Bracket& bracket);
};

} // namespace Core
} // namespace CorvelSensorPlugin

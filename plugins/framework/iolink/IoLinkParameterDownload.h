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
class IoLinkParameterDownload
{
public:
    enum { PauseMs = 30 };

    // The pacing of the opening (start) and of the closing (store) command.
    static IoLinkDeviceCommand::Pacing oPacing(IoLinkServiceFrames::SystemCommand command);
    // The frames before the parameter's write; the written outcome of "download start".
    static IoLinkExchange::Written oOpen(IoLinkExchange& exchange, IoLinkTransport& transport);
    // The frames after it; the written outcome of "download store".
    static IoLinkExchange::Written oClose(IoLinkExchange& exchange, IoLinkTransport& transport);
};

} // namespace Core
} // namespace CorvelSensorPlugin

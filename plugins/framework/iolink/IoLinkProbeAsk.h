#pragma once

#include <string>

namespace AppCore {
namespace Communication {
class AbstractDevice;
}
}

namespace CorvelSensorPlugin {
namespace Core {

// One question of a serial probe to the IO-Link master: the frame is sent, the probe waits the
// given time and takes what arrived. Bytes that were already waiting before the frame went out
// (a late answer to an earlier question) are dropped first: they are never taken as this answer.
// A pause shortened by the time scale still leaves the master the given time for its answer.
class IoLinkProbeAsk
{
public:
    static std::string oAsk(AppCore::Communication::AbstractDevice* device, const std::string& frame, int waitMs);
};

} // namespace Core
} // namespace CorvelSensorPlugin

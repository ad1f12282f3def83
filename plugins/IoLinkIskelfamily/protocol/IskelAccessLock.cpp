#include "plugins/IoLinkIskelfamily/protocol/IskelAccessLock.h"

namespace CorvelSensorPlugin {
namespace Core {

const IoLinkCodeMap& IskelAccessLock::oCodes()
{
    static const IoLinkCodeMap codes{{QStringLiteral("DeviceAccessLock"), {{0, 0}, {2, 1}, {1, 2}}}};
    return codes;
}

} // namespace Core
} // namespace CorvelSensorPlugin

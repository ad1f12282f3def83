#include "plugins/framework/iolink/IoLinkProbeAsk.h"

#include "morlix/AbstractDevice.h"
#include "utils/platform/Pause.h"

namespace CorvelSensorPlugin {
namespace Core {

std::string IoLinkProbeAsk::oAsk(AppCore::Communication::AbstractDevice* device, const std::string& frame, int waitMs)
{
    (void)device->oReadBytes();
    device->nWriteData(frame);
    Utils::Platform::Pause::sleep(waitMs);
    return device->oReadData();
}

} // namespace Core
} // namespace CorvelSensorPlugin

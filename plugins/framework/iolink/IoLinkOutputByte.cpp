#include "plugins/framework/iolink/IoLinkOutputByte.h"

#include "plugins/framework/iolink/IoLinkExchange.h"
#include "plugins/framework/iolink/IoLinkServiceFrames.h"
#include "plugins/framework/iolink/IoLinkTransport.h"
#include "utils/platform/Pause.h"

namespace CorvelSensorPlugin {
namespace Core {

bool IoLinkOutputByte::bSend(IoLinkTransport* transport, const IoLinkSchedule& schedule, int value, int pauseMs)
{
    Utils::Platform::Pause::sleep(pauseMs);
    transport->bSendFrame(IoLinkExchange::oFetchFrame(), false);
    Utils::Platform::Pause::sleep(pauseMs);
    const bool answered = !transport
                               ->oSendFrameAndRead(IoLinkServiceFrames::oCheckStateFrame(value),
                                                   schedule.dAnswerTimeoutMs, true)
                               .isEmpty();
    Utils::Platform::Pause::sleep(pauseMs);
    const bool committed = IoLinkExchange(transport, schedule).oWrite(IoLinkServiceFrames::oCheckStateCommitFrame()).bDone;
    return answered && committed;
}

QString IoLinkOutputByte::oNotTakenText()
{
    return tr("The sensor did not take the new output state.");
}

} // namespace Core
} // namespace CorvelSensorPlugin

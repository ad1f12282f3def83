#include "plugins/framework/iolink/IoLinkProbeAsk.h"

#include "morlix/AbstractDevice.h"
#include "utils/platform/Pause.h"

#include <QElapsedTimer>
#include <QThread>

namespace CorvelSensorPlugin {
namespace Core {

namespace {
// How often a wait that outlasts the pause looks for the answer.
constexpr unsigned long AnswerLookMs = 1;
} // namespace

std::string IoLinkProbeAsk::oAsk(AppCore::Communication::AbstractDevice* device, const std::string& frame, int waitMs)
{
    (void)device->oReadBytes();
    device->nWriteData(frame);
    QElapsedTimer sinceSent;
    sinceSent.start();
    Utils::Platform::Pause::sleep(waitMs);
    std::string answer = device->oReadData();
    // The pause may be shortened (a test's time scale); the time the master is given for its
    // answer is not: while nothing has come, the answer is looked for until the whole wait has
    // passed. At the real scale the pause is that whole wait and nothing more is waited.
    while (answer.empty() && sinceSent.elapsed() < waitMs) {
        QThread::msleep(AnswerLookMs);
        answer = device->oReadData();
    }
    return answer;
}

} // namespace Core
} // namespace CorvelSensorPlugin

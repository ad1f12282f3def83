#include "plugins/framework/iolink/IoLinkPollTimeout.h"

#include <QtGlobal>

namespace CorvelSensorPlugin {
namespace Core {

double IoLinkPollTimeout::dTimeoutMs(int frameBytes, int characterDelayMs, int lineDelayMs)
{
    const double delays = double(qMax(0, frameBytes)) * qMax(0, characterDelayMs) + qMax(0, lineDelayMs);
    return qMax(double(MinimumMs), delays);
}

} // namespace Core
} // namespace CorvelSensorPlugin

#include "plugins/framework/iolink/IoLinkQueryCycleHooks.h"

namespace CorvelSensorPlugin {
namespace Core {

IoLinkQueryCycleHooks::~IoLinkQueryCycleHooks() = default;

void IoLinkQueryCycleHooks::vRestartQueryCountdown() {}

void IoLinkQueryCycleHooks::vRestartQueryCountdownAfterTag()
{
    vRestartQueryCountdown();
}

} // namespace Core
} // namespace CorvelSensorPlugin

#include "plugins/framework/iolink/IoLinkCurveParts.h"

namespace CorvelSensorPlugin {
namespace Core {

bool IoLinkCurveParts::bIsPart(int selector, int bytes)
{
    const bool wide = selector == FirstSelector || selector == 16 || selector == 6 || selector == LastSelector;
    return (wide && bytes > PartBytes) || (selector == NarrowSelector && bytes > NarrowPartBytes);
}

IoLinkSchedule IoLinkCurveParts::oSchedule()
{
    IoLinkSchedule schedule;
    schedule.nFetchPauseMs = 70;
    schedule.nFetchLeadBase = 5;
    return schedule;
}

} // namespace Core
} // namespace CorvelSensorPlugin

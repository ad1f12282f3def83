#pragma once

#include "plugins/framework/iolink/IoLinkChartWindow.h"
#include "plugins/framework/iolink/IoLinkSchedule.h"

namespace CorvelSensorPlugin {
namespace Core {

// What the colour sensors' windows share on the kit: the exchange's pacing that does not differ
// between them, the 35 ms poll with two misses, the connection tries at 115200 Bd, and the colour
// shell (charts kept in presentation mode, no observation dock), the window-state file, and the
// tree (three decimals, the crash counter left out, read-only choices marked). A family
// sets its own pauses, progress lengths, identification and dock selector on top.
class ColourWindowDefaults
{
public:
    static IoLinkSchedule oSchedule();
    static IoLinkChartWindow::Policy oPolicy();
};

} // namespace Core
} // namespace CorvelSensorPlugin

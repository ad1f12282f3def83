#pragma once

#include "plugins/framework/iolink/IoLinkChartWindow.h"

namespace CorvelSensorPlugin {
namespace Core {

// The connect of a sensor behind the serial IO-Link master as most chart families make it: five
// connection checks, each at 115200 Bd with an answer time of 1000 ms, up to ten identifications,
// then the identification texts (firmware revision, product ID, serial number, hardware
// revision), each after its pause.
class IoLinkSerialConnect
{
public:
    enum { Checks = 5, Identifications = 10, DefaultBaudRate = 2 };

    static IoLinkChartWindow::Policy::Connect oConnect(int textPauseMs, int hardwareRevisionPauseMs);
    // The pacing these families keep with the master: a read waits 50 ms, then three polls 70 ms
    // apart and 70 ms before the fetch; a write 100 ms; answers within 2000 ms; the product name
    // (index 0x12) with two polls 50 ms apart. A family sets what it does differently.
    static IoLinkSchedule oSchedule();
};

} // namespace Core
} // namespace CorvelSensorPlugin

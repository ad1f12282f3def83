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
};

} // namespace Core
} // namespace CorvelSensorPlugin

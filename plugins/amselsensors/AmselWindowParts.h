// What the source files of the register sensors' window share: the framework's session types
// by their short names, the ids of its values and the pause around a change of the output mode.
#pragma once

#include "plugins/framework/core/WindowSessionView.h"
#include "plugins/framework/register/RegisterSessionExchange.h"
#include "plugins/framework/session/DeviceSession.h"
#include "plugins/framework/session/SessionBulkRun.h"
#include "plugins/framework/session/SessionExchange.h"
#include "plugins/framework/session/SessionPolicy.h"
#include "plugins/framework/session/SessionWork.h"

#include <QString>

namespace AmselSensorPlugin {
namespace Core {

using CorvelSensorPlugin::Core::DeviceSession;
using CorvelSensorPlugin::Core::SessionBulkRun;
using CorvelSensorPlugin::Core::RegisterSessionExchange;
using CorvelSensorPlugin::Core::SessionExchange;
using CorvelSensorPlugin::Core::SessionPolicy;
using CorvelSensorPlugin::Core::SessionWork;
using CorvelSensorPlugin::Core::WindowSessionView;

namespace {

// The id of the read-all: every register in one "/W".
const char kAllRegisters[] = "registers";
const char kTeachMode[] = "teachMode";
const char kDelayOn[] = "delayOn";
const char kDelayMode[] = "delayMode";
const char kDelayValue[] = "delayValue";
const char kThresholdLow[] = "thresholdLow";
const char kThresholdHigh[] = "thresholdHigh";
// The teach percentage of sensors with the extended teach.
const char kTeachPercent[] = "teachPercent";
// The window width of window-mode sensors (an index of its list).
const char kWindowWidth[] = "windowWidth";
// The pause before the output mode changes and before the output is chosen after a read-all.
constexpr int kModePauseMs = 300;

// The parameters the window holds and writes, in the tree's order.
const char kOutputType[] = "outputType";
// The operating mode the sensor reports (the output-mode index of register 0x24).
const char kOperatingMode[] = "operatingMode";
const char kFilter[] = "filter";

// The window's value id of each tree key that is written.
inline QString oValueId(int key)
{
    switch (key) {
    case 0: return QLatin1String(kOutputType);
    case 1: return QLatin1String(kTeachMode);
    case 2: return QLatin1String(kOperatingMode);
    case 3: return QLatin1String(kDelayOn);
    case 4: return QLatin1String(kDelayMode);
    case 5: return QLatin1String(kDelayValue);
    case 6: return QLatin1String(kThresholdLow);
    case 7: return QLatin1String(kThresholdHigh);
    case 8: return QLatin1String(kFilter);
    case 9: return QLatin1String(kTeachPercent);
    case 14: return QLatin1String(kWindowWidth);
    default: return QString();
    }
}

} // namespace
} // namespace Core
} // namespace AmselSensorPlugin

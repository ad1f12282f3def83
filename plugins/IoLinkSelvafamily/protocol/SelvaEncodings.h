#pragma once

#include "plugins/framework/iolink/IoLinkSimulatedDistance.h"

#include <QString>

namespace CorvelSensorPlugin {
namespace Core {

// The choices whose device number is not the item's position: the second output's pin function
// (items 0 .. 4 are the codes 1, 2, 4, 5, 6), the simulated value (item 0 "live" is 0xFFFF, item 1
// the measured value last shown) and the other simulation switches (item 2 "live" is 255). Every
// other choice stores its position. "SensorParameterization" shows one bit of its byte and is
// kept by the window (IoLinkValueBit).
class SelvaEncodings
{
public:
    enum { LiveSimulation = IoLinkSimulatedDistance::OffCode, LiveSwitch = 255, LiveSwitchItem = 2 };
    enum { ParameterizationBit = 2, ParameterizationWidth = 8 };

    // The tree item of the device number of an enumeration.
    static int nItem(const QString& id, int code);
    // The device number of an enumeration's item; lastValue is the measured value last shown.
    static int nCode(const QString& id, int item, int lastValue);
    static bool bSimulationSwitch(const QString& id);
    static bool bParameterization(const QString& id) { return id == QLatin1String("SensorParameterization"); }
};

} // namespace Core
} // namespace CorvelSensorPlugin

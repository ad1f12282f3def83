#pragma once

#include "plugins/framework/iolink/IoLinkCodeMap.h"

#include <QString>

namespace CorvelSensorPlugin {
namespace Core {

// The device access lock of an Iskel sensor: its items "Data storage locked" (1) and "Parameters
// locked" (2) are the device's codes 2 and 1, one table both ways, so an item written reads back
// as the same item.
class IskelAccessLock
{
public:
    static bool bIsLock(const QString& id) { return id == QLatin1String("DeviceAccessLock"); }
    static const IoLinkCodeMap& oCodes();
};

} // namespace Core
} // namespace CorvelSensorPlugin

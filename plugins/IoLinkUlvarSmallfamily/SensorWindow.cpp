// The family's window: the framework's record window with the family's entry.
#include "plugins/framework/plugin/PluginExports.h"
#include "plugins/framework/recordwindow/RecordSensorWindow.h"
#include "protocol/UlvarSmallFamily.h"

namespace CorvelSensorPlugin {
namespace Core {

SensorWindowBase* poCreateSensorWindow(const Morlix::SensorBasic& sensor)
{
    return new RecordSensorWindow(sensor, UlvarSmallFamily::oEntry());
}

} // namespace Core
} // namespace CorvelSensorPlugin

#include "plugins/framework/plugin/PluginExports.h"
#include "plugins/framework/plugin/SensorInterface.h"
#include "plugins/framework/serial/SerialSensorWindow.h"

namespace CorvelSensorPlugin {
namespace Core {

// The family's sensors open the serial window base: connection box, parameter tree, state file.
SensorWindowBase* poCreateSensorWindow(const Morlix::SensorBasic& sensor)
{
    return SerialSensorWindow::poCreate(sensor);
}

} // namespace Core
} // namespace CorvelSensorPlugin

// The window entry of a serial family without a window of its own (kalvio_add_family
// SERIAL_WINDOW): its sensors open the serial window base (connection box, parameter tree,
// state file). Compiled into each such plug-in, not into the framework library.
#include "plugins/framework/plugin/PluginExports.h"
#include "plugins/framework/plugin/SensorInterface.h"
#include "plugins/framework/serial/SerialSensorWindow.h"

namespace CorvelSensorPlugin {
namespace Core {

SensorWindowBase* poCreateSensorWindow(const Morlix::SensorBasic& sensor)
{
    return SerialSensorWindow::poCreate(sensor);
}

} // namespace Core
} // namespace CorvelSensorPlugin

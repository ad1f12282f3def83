// The group's window: the record window of the framework with the family's entry.
#include "plugins/framework/plugin/PluginExports.h"
#include "plugins/framework/recordwindow/RecordSensorWindow.h"
#include "protocol/QuennaGroupFamily.h"

namespace CorvelSensorPlugin {
namespace Core {

SensorWindowBase* poCreateSensorWindow(const Morlix::SensorBasic& sensor)
{
    return new RecordSensorWindow(sensor, QuennaGroupFamily::oFor(QString::fromUtf8(pcVarnholtKalvioPluginName())));
}

} // namespace Core
} // namespace CorvelSensorPlugin

#include "tests/plugins/testfamily/SensorWindow.h"

#include "plugins/framework/SensorInterface.h"

namespace CorvelSensorPlugin {
namespace Core {

SensorWindowBase* poCreateSensorWindow(const Morlix::SensorBasic& sensor)
{
    return new SensorWindow(sensor);
}

SensorWindow::SensorWindow(const Morlix::SensorBasic& sensor)
    : SensorWindowBase(sensor)
{
    setObjectName(QStringLiteral("SensorWindow"));
    vInitialiseWindow();
    vLoadGuiCategories(true);
}

SensorWindow::~SensorWindow() = default;

} // namespace Core
} // namespace CorvelSensorPlugin

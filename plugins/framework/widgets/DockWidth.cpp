#include "plugins/framework/widgets/DockWidth.h"

#include <QDockWidget>
#include <QMainWindow>

namespace CorvelSensorPlugin {
namespace Core {

namespace {
// The width last asked for a dock: asked again only when its content wants another width, so the
// user's own drag of the dock's edge stays until then.
const char* const kWantedProperty = "kalvioDockWanted";
} // namespace

void DockWidth::vOffer(QDockWidget* dock, int wanted, int floor)
{
    if (!dock)
        return;
    if (dock->minimumWidth() != floor)
        dock->setMinimumWidth(floor);
    const int width = qMax(wanted, floor);
    auto* main = qobject_cast<QMainWindow*>(dock->parentWidget());
    if (!main || dock->isFloating() || main->dockWidgetArea(dock) == Qt::NoDockWidgetArea)
        return;
    if (dock->property(kWantedProperty).toInt() == width)
        return;
    dock->setProperty(kWantedProperty, width);
    main->resizeDocks({dock}, {width}, Qt::Horizontal);
}

} // namespace Core
} // namespace CorvelSensorPlugin

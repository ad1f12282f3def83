#include "plugins/framework/widgets/DockColumns.h"

#include <QDockWidget>
#include <QMainWindow>
#include <algorithm>

namespace CorvelSensorPlugin {
namespace Core {

QList<QList<QDockWidget*>> DockColumns::oColumns(const QMainWindow* window, const QList<QDockWidget*>& docks)
{
    QList<QList<QDockWidget*>> columns;
    for (const Qt::DockWidgetArea area : {Qt::LeftDockWidgetArea, Qt::RightDockWidgetArea}) {
        QList<QDockWidget*> inArea;
        for (QDockWidget* dock : docks) {
            if (window->dockWidgetArea(dock) == area)
                inArea << dock;
        }
        std::sort(inArea.begin(), inArea.end(), [](const QDockWidget* a, const QDockWidget* b) {
            return qAbs(a->x() - b->x()) > kSameColumn ? a->x() < b->x() : a->y() < b->y();
        });
        for (QDockWidget* dock : inArea) {
            if (columns.isEmpty() || qAbs(columns.last().first()->x() - dock->x()) > kSameColumn
                || window->dockWidgetArea(columns.last().first()) != area)
                columns.append(QList<QDockWidget*>());
            columns.last() << dock;
        }
    }
    return columns;
}

} // namespace Core
} // namespace CorvelSensorPlugin

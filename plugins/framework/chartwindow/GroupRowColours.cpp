#include "plugins/framework/chartwindow/GroupRowColours.h"

#include <QTreeWidgetItem>

namespace CorvelSensorPlugin {
namespace Core {

void GroupRowColours::vApply(QTreeWidgetItem* item, int columns)
{
    for (int column = 0; column < columns; ++column)
        item->setBackground(column, oBackground());
    item->setForeground(0, oText());
}

} // namespace Core
} // namespace CorvelSensorPlugin

#pragma once

#include <QColor>

class QTreeWidgetItem;

namespace CorvelSensorPlugin {
namespace Core {

// The colours of a group row in the docks of rows (process data, observation, sub units, device
// state): white text on the house blue, a contrast of 6.5 : 1, where the palette's dark text
// would give less than 3 : 1.
class GroupRowColours
{
public:
    static QColor oBackground() { return QColor(0, 97, 158, 250); }
    static QColor oText() { return QColor(Qt::white); }
    // The item's first `columns` columns get the background, its first column the text colour.
    static void vApply(QTreeWidgetItem* item, int columns);
};

} // namespace Core
} // namespace CorvelSensorPlugin

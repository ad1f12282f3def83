#pragma once

#include <QIcon>
#include <QString>

class QTreeWidgetItem;

namespace CorvelSensorPlugin {
namespace Core {

// The icons a window shows in the rows of its trees for a state (a lamp on or off, a status
// picture), each read from its file once. A poll sets them on every answer: reading an SVG file
// anew each time, and a row told of a new icon when it shows the same one (which has its tree
// measure every row again), cost the program's thread more than the answer itself, with many
// windows polling at once.
class ItemIcon
{
public:
    // The icon of the file at `path` (null for an empty path), read once and shared after.
    static QIcon oIcon(const QString& path);
    // The icon of `path` in `column` of `item`; nothing changes when the row already shows it.
    static void vSet(QTreeWidgetItem* item, int column, const QString& path);
};

} // namespace Core
} // namespace CorvelSensorPlugin

#include "plugins/framework/widgets/ItemIcon.h"

#include <QHash>
#include <QTreeWidgetItem>

namespace CorvelSensorPlugin {
namespace Core {

QIcon ItemIcon::oIcon(const QString& path)
{
    if (path.isEmpty())
        return QIcon();
    // GUI thread only, as the trees are.
    static QHash<QString, QIcon> read;
    auto found = read.find(path);
    if (found == read.end())
        found = read.insert(path, QIcon(path));
    return found.value();
}

void ItemIcon::vSet(QTreeWidgetItem* item, int column, const QString& path)
{
    if (!item)
        return;
    const QIcon icon = oIcon(path);
    const QIcon shown = item->icon(column);
    // An icon is never equal to another by value: the one read from the same file is the same one.
    if (shown.isNull() == icon.isNull() && (icon.isNull() || shown.cacheKey() == icon.cacheKey()))
        return;
    item->setIcon(column, icon);
}

} // namespace Core
} // namespace CorvelSensorPlugin

#include "propertybrowser/QtPropertyTreeItem.h"

QtPropertyTreeItem::QtPropertyTreeItem(QtBrowserItem* item)
    : QTreeWidgetItem(RowType)
    , m_poItem(item)
{
}

QVariant QtPropertyTreeItem::data(int column, int role) const
{
    if (column == 0 && role == Qt::UserRole)
        return QVariant::fromValue(reinterpret_cast<quintptr>(m_poItem));
    return QTreeWidgetItem::data(column, role);
}

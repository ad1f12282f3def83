#pragma once

#include <QTreeWidgetItem>

class QtBrowserItem;

/**
 * A row of the tree browser: it knows the browser item it shows without storing it among its
 * data (a stored role is a vector of roles per column and a variant per row). Asked for
 * Qt::UserRole in the name column it answers the browser item's address, as a stored role would.
 */
class QtPropertyTreeItem : public QTreeWidgetItem
{
public:
    // The item type of the browser's rows.
    static constexpr int RowType = QTreeWidgetItem::UserType + 1;

    explicit QtPropertyTreeItem(QtBrowserItem* item);

    QtBrowserItem* browserItem() const { return m_poItem; }
    QVariant data(int column, int role) const override;

private:
    QtBrowserItem* m_poItem;
};

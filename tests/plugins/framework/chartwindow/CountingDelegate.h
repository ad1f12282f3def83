// An item delegate that counts the cells measured outside the one row a test changes.
#pragma once

#include <QPersistentModelIndex>
#include <QStyledItemDelegate>

class CountingDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        if (index.row() != nChangedRow || index.parent() != oChangedParent)
            ++nOthers;
        return QStyledItemDelegate::sizeHint(option, index);
    }
    int nChangedRow = -1;
    QPersistentModelIndex oChangedParent;
    mutable int nOthers = 0;
};

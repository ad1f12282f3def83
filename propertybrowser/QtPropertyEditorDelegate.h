#pragma once

#include "propertybrowser/QtItemSizeCache.h"

#include <QHash>
#include <QStyledItemDelegate>

class QtBrowserItem;
class QtTreePropertyBrowser;

/**
 * Item delegate of QtTreePropertyBrowser (internal). Its editors come from
 * the editor factories and talk to the managers themselves, so no data goes
 * through the item model; it greys rows of disabled properties and keeps the
 * enabled state of open editors in step with their rows.
 */
class QtPropertyEditorDelegate : public QStyledItemDelegate
{
public:
    // Item data role (column 0 and 1) holding whether the row is enabled; a row without it is.
    static constexpr int EnabledRole = Qt::UserRole + 1;

    QtPropertyEditorDelegate(QtTreePropertyBrowser* browser, QObject* parent);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // Gives every open editor the enabled state of its row.
    void updateEditors();
    // item is going away; its editor (closed by the view) is no longer tracked.
    void forgetItem(QtBrowserItem* item);

private:
    QtTreePropertyBrowser* m_poBrowser;
    mutable QHash<QObject*, QtBrowserItem*> m_oEditors;
    // The cells' sizes: fitting the columns asks for a thousand rows at a time.
    mutable QtItemSizeCache m_oSizes;
};

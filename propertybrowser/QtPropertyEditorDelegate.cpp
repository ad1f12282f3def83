#include "propertybrowser/QtPropertyEditorDelegate.h"

#include "propertybrowser/QtPropertyTreeWidget.h"
#include "propertybrowser/QtTreePropertyBrowser.h"

#include <QApplication>
#include <QStyle>
#include <QWidget>

QtPropertyEditorDelegate::QtPropertyEditorDelegate(QtTreePropertyBrowser* browser, QObject* parent)
    : QStyledItemDelegate(parent)
    , m_poBrowser(browser)
{
}

QWidget* QtPropertyEditorDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                                const QModelIndex& index) const
{
    if (index.column() != QtPropertyTreeWidget::ValueColumn)
        return nullptr;
    QTreeWidgetItem* treeItem = m_poBrowser->m_poTree->itemOf(index);
    QtBrowserItem* item = m_poBrowser->browserItem(treeItem);
    if (!item)
        return nullptr;
    QWidget* editor = m_poBrowser->createEditorFor(item, parent);
    if (!editor)
        return nullptr;
    m_oEditors.insert(editor, item);
    auto* self = const_cast<QtPropertyEditorDelegate*>(this);
    connect(editor, &QObject::destroyed, self, [self](QObject* object) { self->m_oEditors.remove(object); });
    return editor;
}

void QtPropertyEditorDelegate::setEditorData(QWidget*, const QModelIndex&) const
{
    // Editors are filled by their factories.
}

void QtPropertyEditorDelegate::setModelData(QWidget*, QAbstractItemModel*, const QModelIndex&) const
{
    // Editors write through their managers, never into the item model.
}

void QtPropertyEditorDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                                    const QModelIndex&) const
{
    editor->setGeometry(option.rect.adjusted(0, 0, 0, -1));
}

void QtPropertyEditorDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                     const QModelIndex& index) const
{
    QStyleOptionViewItem rowOption(option);
    const QVariant enabled = index.data(EnabledRole);
    if (enabled.isValid() && !enabled.toBool()) {
        rowOption.state &= ~QStyle::State_Enabled;
        rowOption.palette.setCurrentColorGroup(QPalette::Disabled);
    }
    QStyledItemDelegate::paint(painter, rowOption, index);
}

QSize QtPropertyEditorDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // Room for the frames of spin boxes and combo boxes.
    const QSize extra(3, 4);
    const QVariant given = index.data(Qt::SizeHintRole);
    if (given.isValid())
        return given.toSize() + extra;
    QStyleOptionViewItem contents(option);
    initStyleOption(&contents, index);
    const QWidget* widget = option.widget;
    const QStyle* style = widget ? widget->style() : QApplication::style();
    return m_oSizes.size(style, contents, widget) + extra;
}

void QtPropertyEditorDelegate::updateEditors()
{
    for (auto it = m_oEditors.cbegin(); it != m_oEditors.cend(); ++it) {
        QTreeWidgetItem* treeItem = m_poBrowser->m_oTreeItems.value(it.value());
        if (treeItem)
            static_cast<QWidget*>(it.key())->setEnabled(m_poBrowser->isItemEnabled(treeItem));
    }
}

void QtPropertyEditorDelegate::forgetItem(QtBrowserItem* item)
{
    for (auto it = m_oEditors.begin(); it != m_oEditors.end();) {
        if (it.value() == item)
            it = m_oEditors.erase(it);
        else
            ++it;
    }
}

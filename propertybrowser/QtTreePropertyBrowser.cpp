#include "propertybrowser/QtTreePropertyBrowser.h"

#include "propertybrowser/QtBrowserItem.h"
#include "propertybrowser/QtProperty.h"
#include "propertybrowser/QtPropertyEditorDelegate.h"
#include "propertybrowser/QtPropertyTreeItem.h"
#include "propertybrowser/QtPropertyTreeWidget.h"

#include <QEvent>
#include <QFont>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QStyle>
#include <QStyleOptionViewItem>

#include <algorithm>
#include <functional>

namespace
{
constexpr int NameColumn = 0;
constexpr int ValueColumn = QtPropertyTreeWidget::ValueColumn;
constexpr int EnabledRole = QtPropertyEditorDelegate::EnabledRole;

// How far the names and values are measured for the browser's size hint, in average characters.
constexpr int kMostNameCharacters = 50;
constexpr int kMostValueCharacters = 50;
constexpr int kReadableValueCharacters = 22;

QHeaderView::ResizeMode headerMode(QtTreePropertyBrowser::ResizeMode mode)
{
    switch (mode) {
    case QtTreePropertyBrowser::Interactive:
        return QHeaderView::Interactive;
    case QtTreePropertyBrowser::Fixed:
        return QHeaderView::Fixed;
    case QtTreePropertyBrowser::ResizeToContents:
        // The browser sizes the column itself (fitColumns).
        return QHeaderView::Fixed;
    case QtTreePropertyBrowser::Stretch:
        break;
    }
    return QHeaderView::Stretch;
}

// A row is enabled unless it holds false in its enabled role: most rows never get the role.
bool rowEnabled(const QTreeWidgetItem* treeItem)
{
    const QVariant enabled = treeItem->data(NameColumn, EnabledRole);
    return !enabled.isValid() || enabled.toBool();
}

// Sets a role on both columns, only when it changes (each change repaints).
void setRowData(QTreeWidgetItem* treeItem, int role, const QVariant& value)
{
    const bool emptyText = value.type() == QVariant::String && value.toString().isEmpty();
    for (int column : {NameColumn, ValueColumn}) {
        const QVariant stored = treeItem->data(column, role);
        if (emptyText && !stored.isValid())
            continue;
        if (stored != value)
            treeItem->setData(column, role, value);
    }
}
} // namespace

QtTreePropertyBrowser::QtTreePropertyBrowser(QWidget* parent)
    : QtAbstractPropertyBrowser(parent)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_poTree = new QtPropertyTreeWidget(this);
    // Names and values in scripts that need no shaping (Latin, Cyrillic, Greek, ...) are measured
    // and drawn without it: fitting the columns measures every row's text, and shaping was most
    // of that (a 5,000-row tree is built and shown in about an eighth less time). What it costs:
    // the font's pair kerning, so a few pairs such as "AV" or "To" stand a pixel wider. Scripts
    // that need shaping keep it. Only the strategy is set here, so the tree still takes its
    // family and size from the browser.
    QFont unshaped;
    unshaped.setStyleStrategy(QFont::PreferNoShaping);
    m_poTree->setFont(unshaped);
    m_poTree->setColumnCount(2);
    vTranslateHeader();
    m_poTree->setAlternatingRowColors(true);
    m_poTree->setUniformRowHeights(true);
    m_poTree->setEditTriggers(QAbstractItemView::EditKeyPressed);
    m_poTree->setSelectionMode(QAbstractItemView::SingleSelection);
    m_poTree->header()->setSectionsMovable(false);
    m_poDelegate = new QtPropertyEditorDelegate(this, m_poTree);
    m_poTree->setItemDelegate(m_poDelegate);
    layout->addWidget(m_poTree);
    setResizeMode(Stretch);
    setFocusProxy(m_poTree);
    m_poTree->viewport()->installEventFilter(this);
    QAbstractItemModel* model = m_poTree->model();
    connect(model, &QAbstractItemModel::rowsInserted, this, [this] { scheduleFit(); });
    connect(model, &QAbstractItemModel::rowsRemoved, this, [this] { scheduleFit(); });
    connect(model, &QAbstractItemModel::dataChanged, this, [this] { scheduleFit(); });
    connect(model, &QAbstractItemModel::layoutChanged, this, [this] { scheduleFit(); });

    connect(m_poTree, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* current) { slotCurrentTreeItemChanged(current); });
    connect(this, &QtAbstractPropertyBrowser::currentItemChanged, this,
            &QtTreePropertyBrowser::slotCurrentBrowserItemChanged);
    connect(m_poTree, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* treeItem) {
        if (QtBrowserItem* item = browserItem(treeItem)) {
            m_oCollapsed.remove(item);
            emit expanded(item);
        }
        scheduleFit();
    });
    connect(m_poTree, &QTreeWidget::itemCollapsed, this, [this](QTreeWidgetItem* treeItem) {
        if (QtBrowserItem* item = browserItem(treeItem)) {
            m_oCollapsed.insert(item);
            emit collapsed(item);
        }
        scheduleFit();
    });
}

QtTreePropertyBrowser::~QtTreePropertyBrowser()
{
    // The tree goes first, so it cannot call back into a half-destroyed browser.
    // Its viewport's filter sees the tree's own destruction: by then the tree is no longer a
    // scroll area, so the filter must not ask it for its viewport.
    QtPropertyTreeWidget* tree = m_poTree;
    m_poTree = nullptr;
    tree->viewport()->removeEventFilter(this);
    disconnect(tree, nullptr, this, nullptr);
    delete tree;
    m_oTreeItems.clear();
}

int QtTreePropertyBrowser::indentation() const
{
    return m_poTree->indentation();
}

void QtTreePropertyBrowser::setIndentation(int indentation)
{
    m_poTree->setIndentation(indentation);
}

bool QtTreePropertyBrowser::rootIsDecorated() const
{
    return m_poTree->rootIsDecorated();
}

void QtTreePropertyBrowser::setRootIsDecorated(bool show)
{
    m_poTree->setRootIsDecorated(show);
}

bool QtTreePropertyBrowser::alternatingRowColors() const
{
    return m_poTree->alternatingRowColors();
}

void QtTreePropertyBrowser::setAlternatingRowColors(bool enable)
{
    m_poTree->setAlternatingRowColors(enable);
}

bool QtTreePropertyBrowser::isHeaderVisible() const
{
    return !m_poTree->isHeaderHidden();
}

void QtTreePropertyBrowser::setHeaderVisible(bool visible)
{
    m_poTree->setHeaderHidden(!visible);
}

QtTreePropertyBrowser::ResizeMode QtTreePropertyBrowser::resizeMode() const
{
    return m_eResizeMode;
}

void QtTreePropertyBrowser::setResizeMode(ResizeMode mode)
{
    m_eResizeMode = mode;
    QHeaderView* header = m_poTree->header();
    // A stretched last section never gets narrower than it first was. With ResizeToContents the
    // browser sizes both columns itself (splitColumns): the values keep their whole width.
    header->setStretchLastSection(mode != ResizeToContents);
    header->setSectionResizeMode(NameColumn, headerMode(mode));
    header->setSectionResizeMode(ValueColumn, mode == ResizeToContents ? QHeaderView::Fixed : QHeaderView::Stretch);
    scheduleFit();
}

int QtTreePropertyBrowser::splitterPosition() const
{
    return m_poTree->header()->sectionSize(NameColumn);
}

void QtTreePropertyBrowser::setSplitterPosition(int position)
{
    m_poTree->header()->resizeSection(NameColumn, position);
}

bool QtTreePropertyBrowser::propertiesWithoutValueMarked() const
{
    return m_bMarkPropertiesWithoutValue;
}

void QtTreePropertyBrowser::setPropertiesWithoutValueMarked(bool mark)
{
    if (m_bMarkPropertiesWithoutValue == mark)
        return;
    m_bMarkPropertiesWithoutValue = mark;
    for (auto it = m_oTreeItems.cbegin(); it != m_oTreeItems.cend(); ++it) {
        updateBackground(it.key(), it.value());
        it.value()->setFirstColumnSpanned(bSpans(it.key()));
    }
    scheduleFit();
}

bool QtTreePropertyBrowser::isExpanded(QtBrowserItem* item) const
{
    QTreeWidgetItem* treeItem = m_oTreeItems.value(item);
    if (!treeItem)
        return false;
    return treeItem->childCount() > 0 ? treeItem->isExpanded() : !m_oCollapsed.contains(item);
}

void QtTreePropertyBrowser::setExpanded(QtBrowserItem* item, bool expanded)
{
    QTreeWidgetItem* treeItem = m_oTreeItems.value(item);
    if (!treeItem)
        return;
    if (expanded)
        m_oCollapsed.remove(item);
    else
        m_oCollapsed.insert(item);
    treeItem->setExpanded(expanded);
}

bool QtTreePropertyBrowser::isItemVisible(QtBrowserItem* item) const
{
    QTreeWidgetItem* treeItem = m_oTreeItems.value(item);
    return treeItem && !treeItem->isHidden();
}

void QtTreePropertyBrowser::setItemVisible(QtBrowserItem* item, bool visible)
{
    QTreeWidgetItem* treeItem = m_oTreeItems.value(item);
    if (!treeItem || treeItem->isHidden() == !visible)
        return;
    treeItem->setHidden(!visible);
    // Hiding or showing a row tells the model nothing: the columns are measured again here.
    scheduleFit();
}

QColor QtTreePropertyBrowser::backgroundColor(QtBrowserItem* item) const
{
    return m_oColors.value(item);
}

QColor QtTreePropertyBrowser::calculatedBackgroundColor(QtBrowserItem* item) const
{
    for (QtBrowserItem* current = item; current; current = current->parent()) {
        const QColor color = m_oColors.value(current);
        if (color.isValid())
            return color;
    }
    return QColor();
}

void QtTreePropertyBrowser::setBackgroundColor(QtBrowserItem* item, const QColor& color)
{
    QTreeWidgetItem* treeItem = m_oTreeItems.value(item);
    if (!treeItem)
        return;
    if (color.isValid())
        m_oColors.insert(item, color);
    else
        m_oColors.remove(item);
    updateBackground(item, treeItem);
}

void QtTreePropertyBrowser::editItem(QtBrowserItem* item)
{
    QTreeWidgetItem* treeItem = m_oTreeItems.value(item);
    if (!treeItem)
        return;
    m_poTree->setCurrentItem(treeItem, ValueColumn);
    m_poTree->editItem(treeItem, ValueColumn);
}

void QtTreePropertyBrowser::itemInserted(QtBrowserItem* item, QtBrowserItem* afterItem)
{
    QTreeWidgetItem* parentTreeItem = m_oTreeItems.value(item->parent());
    QTreeWidgetItem* afterTreeItem = m_oTreeItems.value(afterItem);

    auto* treeItem = new QtPropertyTreeItem(item);
    treeItem->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
    m_oTreeItems.insert(item, treeItem);
    const bool parentEnabled = !parentTreeItem || rowEnabled(parentTreeItem);
    if (!parentEnabled || !item->property()->isEnabled())
        setRowData(treeItem, EnabledRole, false);
    fillNewItem(item, treeItem);

    int index = 0;
    if (parentTreeItem) {
        const int count = parentTreeItem->childCount();
        if (afterTreeItem)
            index = count > 0 && parentTreeItem->child(count - 1) == afterTreeItem
                        ? count
                        : parentTreeItem->indexOfChild(afterTreeItem) + 1;
    } else {
        const int count = m_poTree->topLevelItemCount();
        if (afterTreeItem)
            index = count > 0 && m_poTree->topLevelItem(count - 1) == afterTreeItem
                        ? count
                        : m_poTree->indexOfTopLevelItem(afterTreeItem) + 1;
    }
    // Below a row still being made the row goes in at once (outside the tree that costs
    // nothing); a row for the tree itself waits until its sub-rows are made (subtreeInserted).
    if (parentTreeItem && !parentTreeItem->treeWidget())
        parentTreeItem->insertChild(index, treeItem);
    else
        m_oPendingRows.insert(treeItem, PendingRow{parentTreeItem, index});
}

void QtTreePropertyBrowser::subtreeInserted(QtBrowserItem* item)
{
    QTreeWidgetItem* treeItem = m_oTreeItems.value(item);
    const auto pending = m_oPendingRows.constFind(treeItem);
    if (!treeItem || pending == m_oPendingRows.cend())
        return;
    const PendingRow row = *pending;
    m_oPendingRows.erase(pending);
    if (row.parent) {
        const bool first = row.parent->childCount() == 0;
        row.parent->insertChild(row.index, treeItem);
        // Rows start expanded: a row is expanded when it gets its first child
        // (expanding childless rows would cost a persistent index per row).
        if (first && !m_oCollapsed.contains(item->parent()))
            row.parent->setExpanded(true);
    } else {
        m_poTree->insertTopLevelItem(row.index, treeItem);
    }
    if (bSpans(item))
        treeItem->setFirstColumnSpanned(true);
    vShowRowsBelow(treeItem);
}

void QtTreePropertyBrowser::itemsComing(int count)
{
    if (m_oTreeItems.capacity() < m_oTreeItems.size() + count)
        m_oTreeItems.reserve(m_oTreeItems.size() + count);
}

// A row without a value spans the value column too where such rows are marked. (A top row
// without one may span as well: see spanWideTitles.)
bool QtTreePropertyBrowser::bSpans(const QtBrowserItem* item) const
{
    return m_bMarkPropertiesWithoutValue && !item->property()->hasValue();
}

// A top row without a value (the device's title above its parameters) spans both columns where
// its text is at least as wide as the names: it would otherwise widen the names' column and push
// the values out of sight. A short title spans nothing, since one spanned row costs the tree a
// look-up of each of its rows whenever it lays them out. True where a row changed.
bool QtTreePropertyBrowser::spanWideTitles()
{
    if (m_bMarkPropertiesWithoutValue)
        return false;
    bool changed = false;
    const QAbstractItemModel* model = m_poTree->model();
    for (int row = 0; row < m_poTree->topLevelItemCount(); ++row) {
        QTreeWidgetItem* top = m_poTree->topLevelItem(row);
        const QtBrowserItem* item = browserItem(top);
        if (!item || item->property()->hasValue() || top->isHidden())
            continue;
        const bool spans = rowWidth(model->index(row, NameColumn), 0) >= m_nNameWidth;
        if (top->isFirstColumnSpanned() != spans) {
            top->setFirstColumnSpanned(spans);
            changed = true;
        }
    }
    return changed;
}

int QtTreePropertyBrowser::rowWidth(const QModelIndex& index, int depth) const
{
    QStyleOptionViewItem option;
    option.initFrom(m_poTree);
    option.font = m_poTree->font();
    option.fontMetrics = m_poTree->fontMetrics();
    const int indent = m_poTree->indentation() * (depth + (m_poTree->rootIsDecorated() ? 1 : 0));
    return indent + m_poTree->itemDelegate(index)->sizeHint(option, index).width();
}

void QtTreePropertyBrowser::vShowRowsBelow(QTreeWidgetItem* treeItem)
{
    if (treeItem->childCount() > 0 && !m_oCollapsed.contains(browserItem(treeItem)))
        treeItem->setExpanded(true);
    for (int i = 0; i < treeItem->childCount(); ++i) {
        QTreeWidgetItem* child = treeItem->child(i);
        if (m_bMarkPropertiesWithoutValue) {
            const QtBrowserItem* childItem = browserItem(child);
            if (childItem && !childItem->property()->hasValue())
                child->setFirstColumnSpanned(true);
        }
        vShowRowsBelow(child);
    }
}

void QtTreePropertyBrowser::itemRemoved(QtBrowserItem* item)
{
    m_poDelegate->forgetItem(item);
    m_oColors.remove(item);
    m_oCollapsed.remove(item);
    QTreeWidgetItem* treeItem = m_oTreeItems.take(item);
    m_oPendingRows.remove(treeItem);
    delete treeItem;
}

void QtTreePropertyBrowser::itemChanged(QtBrowserItem* item)
{
    QTreeWidgetItem* treeItem = m_oTreeItems.value(item);
    if (!treeItem)
        return;
    updateItem(item, treeItem);
    QTreeWidgetItem* parentTreeItem = treeItem->parent();
    updateEnabled(treeItem, !parentTreeItem || rowEnabled(parentTreeItem));
}

void QtTreePropertyBrowser::updateItem(QtBrowserItem* item, QTreeWidgetItem* treeItem)
{
    const QtProperty* property = item->property();
    const bool hasValue = property->hasValue();
    treeItem->setText(NameColumn, property->propertyName());
    treeItem->setText(ValueColumn, hasValue ? property->displayText() : QString());
    const QIcon icon = hasValue ? property->valueIcon() : QIcon();
    if (!icon.isNull() || !treeItem->data(ValueColumn, Qt::DecorationRole).isNull())
        treeItem->setIcon(ValueColumn, icon);
    setRowData(treeItem, Qt::ToolTipRole, property->toolTip());
    setRowData(treeItem, Qt::StatusTipRole, property->statusTip());
    setRowData(treeItem, Qt::WhatsThisRole, property->whatsThis());
    const bool hasFont = !treeItem->data(NameColumn, Qt::FontRole).isNull();
    if ((hasFont || property->isModified()) && treeItem->font(NameColumn).bold() != property->isModified()) {
        QFont font = treeItem->font(NameColumn);
        font.setBold(property->isModified());
        treeItem->setFont(NameColumn, font);
    }
    updateBackground(item, treeItem);
}

void QtTreePropertyBrowser::fillNewItem(QtBrowserItem* item, QTreeWidgetItem* treeItem)
{
    // A new row holds nothing yet: only what is not empty is set, nothing compared.
    const QtProperty* property = item->property();
    const bool hasValue = property->hasValue();
    treeItem->setText(NameColumn, property->propertyName());
    if (hasValue) {
        treeItem->setText(ValueColumn, property->displayText());
        const QIcon icon = property->valueIcon();
        if (!icon.isNull())
            treeItem->setIcon(ValueColumn, icon);
    } else {
        treeItem->setText(ValueColumn, QString());
    }
    for (const auto& tip : {qMakePair(int(Qt::ToolTipRole), property->toolTip()),
                            qMakePair(int(Qt::StatusTipRole), property->statusTip()),
                            qMakePair(int(Qt::WhatsThisRole), property->whatsThis())}) {
        if (!tip.second.isEmpty())
            setRowData(treeItem, tip.first, tip.second);
    }
    if (property->isModified()) {
        QFont font = treeItem->font(NameColumn);
        font.setBold(true);
        treeItem->setFont(NameColumn, font);
    }
    if (!m_oColors.isEmpty() || m_bMarkPropertiesWithoutValue)
        updateBackground(item, treeItem);
}

void QtTreePropertyBrowser::updateEnabled(QTreeWidgetItem* treeItem, bool parentEnabled)
{
    QtBrowserItem* item = browserItem(treeItem);
    if (!item)
        return;
    const bool enabled = parentEnabled && item->property()->isEnabled();
    if (rowEnabled(treeItem) == enabled)
        return;
    setRowData(treeItem, EnabledRole, enabled);
    for (int i = 0; i < treeItem->childCount(); ++i)
        updateEnabled(treeItem->child(i), enabled);
    m_poDelegate->updateEditors();
}

void QtTreePropertyBrowser::updateBackground(QtBrowserItem* item, QTreeWidgetItem* treeItem)
{
    QColor color = calculatedBackgroundColor(item);
    if (!color.isValid() && m_bMarkPropertiesWithoutValue && !item->property()->hasValue())
        color = palette().color(QPalette::Midlight);
    if (color.isValid())
        setRowData(treeItem, Qt::BackgroundRole, QBrush(color));
    else if (!treeItem->data(NameColumn, Qt::BackgroundRole).isNull())
        setRowData(treeItem, Qt::BackgroundRole, QVariant());

    for (int i = 0; i < treeItem->childCount(); ++i) {
        QTreeWidgetItem* childTreeItem = treeItem->child(i);
        QtBrowserItem* child = browserItem(childTreeItem);
        if (child && !m_oColors.contains(child))
            updateBackground(child, childTreeItem);
    }
}

QtBrowserItem* QtTreePropertyBrowser::browserItem(const QTreeWidgetItem* treeItem) const
{
    // Every row of the browser's tree is one of its own.
    if (!treeItem || treeItem->type() != QtPropertyTreeItem::RowType)
        return nullptr;
    return static_cast<const QtPropertyTreeItem*>(treeItem)->browserItem();
}

QWidget* QtTreePropertyBrowser::createEditorFor(QtBrowserItem* item, QWidget* parent)
{
    QWidget* editor = createEditor(item->property(), parent);
    if (!editor)
        return nullptr;
    editor->setAutoFillBackground(true);
    editor->setEnabled(isItemEnabled(m_oTreeItems.value(item)));
    return editor;
}

bool QtTreePropertyBrowser::isItemEnabled(const QTreeWidgetItem* treeItem) const
{
    return treeItem && rowEnabled(treeItem);
}

void QtTreePropertyBrowser::slotCurrentTreeItemChanged(QTreeWidgetItem* current)
{
    setCurrentItem(browserItem(current));
}

void QtTreePropertyBrowser::slotCurrentBrowserItemChanged(QtBrowserItem* item)
{
    QTreeWidgetItem* treeItem = m_oTreeItems.value(item);
    if (m_poTree && m_poTree->currentItem() != treeItem)
        m_poTree->setCurrentItem(treeItem);
}

void QtTreePropertyBrowser::vTranslateHeader()
{
    m_poTree->setHeaderLabels({tr("Property"), tr("Value")});
}

void QtTreePropertyBrowser::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        vTranslateHeader();
        // Numbers are shown in the program's language (its decimal separator), as their editors take them.
        for (auto it = m_oTreeItems.cbegin(); it != m_oTreeItems.cend(); ++it)
            updateItem(it.key(), it.value());
    }
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        scheduleFit();
    QtAbstractPropertyBrowser::changeEvent(event);
}

bool QtTreePropertyBrowser::eventFilter(QObject* watched, QEvent* event)
{
    if (m_poTree && watched == m_poTree->viewport() && event->type() == QEvent::Resize)
        splitColumns();
    return QtAbstractPropertyBrowser::eventFilter(watched, event);
}

void QtTreePropertyBrowser::scheduleFit()
{
    if (m_bFitPending || m_eResizeMode != ResizeToContents)
        return;
    m_bFitPending = true;
    // Once the rows being built or renamed are all there, not once per row.
    QMetaObject::invokeMethod(this, [this] { fitColumns(); }, Qt::QueuedConnection);
}

void QtTreePropertyBrowser::fitColumns()
{
    m_bFitPending = false;
    if (!m_poTree || m_eResizeMode != ResizeToContents)
        return;
    // The tree's hint for the name column counts the indentation of the rows it shows.
    const int before = sizeHint().width();
    const QAbstractItemView* view = m_poTree;
    m_nNameWidth = qMax(0, view->sizeHintForColumn(NameColumn));
    m_nValueWidth = qMax(0, view->sizeHintForColumn(ValueColumn));
    if (spanWideTitles())
        m_nNameWidth = qMax(0, view->sizeHintForColumn(NameColumn));
    m_nSpanWidth = spannedRowsWidth();
    splitColumns();
    if (sizeHint().width() != before) {
        updateGeometry();
        emit sizeHintChanged();
    }
}

int QtTreePropertyBrowser::readableValueWidth() const
{
    // Never below the narrowest section the header allows (the value column stretches down to it).
    const int least = m_poTree ? m_poTree->header()->minimumSectionSize() : 0;
    return qMax(least, qMin(m_nValueWidth, kReadableValueCharacters * fontMetrics().averageCharWidth()));
}

int QtTreePropertyBrowser::spannedRowsWidth() const
{
    const QAbstractItemModel* model = m_poTree->model();
    int widest = 0;
    // Rows below a collapsed row or hidden are not shown, as the column hints count them.
    const std::function<void(const QModelIndex&, int)> visit = [&](const QModelIndex& parent, int depth) {
        for (int row = 0; row < model->rowCount(parent); ++row) {
            if (m_poTree->isRowHidden(row, parent))
                continue;
            const QModelIndex index = model->index(row, NameColumn, parent);
            if (m_poTree->isFirstColumnSpanned(row, parent))
                widest = qMax(widest, rowWidth(index, depth));
            // Unmarked, only top rows span (see spanWideTitles): the rows below them need no visit.
            if (m_bMarkPropertiesWithoutValue && m_poTree->isExpanded(index))
                visit(index, depth + 1);
        }
    };
    visit(QModelIndex(), 0);
    return widest;
}

// The names and the values whole, the values taking what room is left, and a row spanning both
// as wide as its text; a browser narrower than that scrolls sideways (the rows are cut nowhere).
void QtTreePropertyBrowser::splitColumns()
{
    if (!m_poTree || m_eResizeMode != ResizeToContents)
        return;
    QHeaderView* header = m_poTree->header();
    const int names = qMax(header->minimumSectionSize(), m_nNameWidth);
    const int values = std::max({header->minimumSectionSize(), m_nValueWidth, m_poTree->viewport()->width() - names,
                                 m_nSpanWidth - names});
    if (header->sectionSize(NameColumn) != names)
        header->resizeSection(NameColumn, names);
    if (header->sectionSize(ValueColumn) != values)
        header->resizeSection(ValueColumn, values);
}

QSize QtTreePropertyBrowser::sizeHint() const
{
    const QSize base = QtAbstractPropertyBrowser::sizeHint();
    if (m_eResizeMode != ResizeToContents || !m_poTree)
        return base;
    const int names = qMin(m_nNameWidth, kMostNameCharacters * fontMetrics().averageCharWidth());
    const int values = qMax(readableValueWidth(), qMin(m_nValueWidth, kMostValueCharacters * fontMetrics().averageCharWidth()));
    // A row spanning both columns (the device's title) is shown whole as well.
    const int spanned = qMin(m_nSpanWidth, (kMostNameCharacters + kMostValueCharacters) * fontMetrics().averageCharWidth());
    const int width = 2 * m_poTree->frameWidth() + qMax(names + values, spanned)
                      + m_poTree->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_poTree);
    return QSize(qMax(base.width(), width), base.height());
}

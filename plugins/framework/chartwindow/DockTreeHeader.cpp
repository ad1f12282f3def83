#include "plugins/framework/chartwindow/DockTreeHeader.h"

#include <QAbstractItemView>
#include <QEvent>

namespace CorvelSensorPlugin {
namespace Core {

namespace {

// The cell's key (the model's id of it, its row and column), stable while the rows stand.
QPair<QPair<quintptr, int>, int> cellKey(const QModelIndex& index)
{
    return qMakePair(qMakePair(index.internalId(), index.row()), index.column());
}

} // namespace

DockTreeHeader::DockTreeHeader(QWidget* parent)
    : QHeaderView(Qt::Horizontal, parent)
{
}

void DockTreeHeader::setModel(QAbstractItemModel* model)
{
    if (QAbstractItemModel* old = this->model())
        disconnect(old, nullptr, this, nullptr);
    QHeaderView::setModel(model);
    vForgetSizes();
    if (!model)
        return;
    // Rows added, taken away or moved: the cells' keys no longer name the same cells.
    connect(model, &QAbstractItemModel::rowsInserted, this, &DockTreeHeader::vForgetSizes);
    connect(model, &QAbstractItemModel::rowsRemoved, this, &DockTreeHeader::vForgetSizes);
    connect(model, &QAbstractItemModel::rowsMoved, this, &DockTreeHeader::vForgetSizes);
    connect(model, &QAbstractItemModel::columnsInserted, this, &DockTreeHeader::vForgetSizes);
    connect(model, &QAbstractItemModel::columnsRemoved, this, &DockTreeHeader::vForgetSizes);
    connect(model, &QAbstractItemModel::layoutChanged, this, &DockTreeHeader::vForgetSizes);
    connect(model, &QAbstractItemModel::modelReset, this, &DockTreeHeader::vForgetSizes);
}

void DockTreeHeader::dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QVector<int>& roles)
{
    if (bCellSizeChanged(topLeft, bottomRight))
        QHeaderView::dataChanged(topLeft, bottomRight, roles);
}

void DockTreeHeader::changeEvent(QEvent* event)
{
    // Another font or style measures every cell anew.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        vForgetSizes();
    QHeaderView::changeEvent(event);
}

bool DockTreeHeader::bCellSizeChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight)
{
    const auto* view = qobject_cast<const QAbstractItemView*>(parentWidget());
    if (!view || !topLeft.isValid() || !bottomRight.isValid() || topLeft.parent() != bottomRight.parent())
        return true;
    bool changed = false;
    for (int row = topLeft.row(); row <= bottomRight.row(); ++row) {
        for (int column = topLeft.column(); column <= bottomRight.column(); ++column) {
            if (column >= count() || sectionResizeMode(column) != ResizeToContents)
                continue;
            const QModelIndex index = topLeft.sibling(row, column);
            const QSize size = view->sizeHintForIndex(index);
            const auto key = cellKey(index);
            const auto seen = m_oCellSizes.constFind(key);
            if (seen == m_oCellSizes.constEnd() || *seen != size) {
                m_oCellSizes.insert(key, size);
                changed = true;
            }
        }
    }
    return changed;
}

void DockTreeHeader::vForgetSizes()
{
    m_oCellSizes.clear();
}

} // namespace Core
} // namespace CorvelSensorPlugin

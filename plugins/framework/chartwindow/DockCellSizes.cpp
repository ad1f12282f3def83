#include "plugins/framework/chartwindow/DockCellSizes.h"

#include <QAbstractItemView>

namespace CorvelSensorPlugin {
namespace Core {

namespace {

// The cell's key (the model's id of it, its row and column), stable while the rows stand.
QPair<QPair<quintptr, int>, int> cellKey(const QModelIndex& index)
{
    return qMakePair(qMakePair(index.internalId(), index.row()), index.column());
}

} // namespace

bool DockCellSizes::bChanged(const QAbstractItemView* view, const QModelIndex& topLeft, const QModelIndex& bottomRight,
                             const std::function<bool(int)>& counts)
{
    if (!view || !topLeft.isValid() || !bottomRight.isValid() || topLeft.parent() != bottomRight.parent())
        return true;
    bool changed = false;
    for (int row = topLeft.row(); row <= bottomRight.row(); ++row) {
        for (int column = topLeft.column(); column <= bottomRight.column(); ++column) {
            if (!counts(column))
                continue;
            const QModelIndex index = topLeft.sibling(row, column);
            const QSize size = view->sizeHintForIndex(index);
            const auto key = cellKey(index);
            const auto seen = m_oSizes.constFind(key);
            if (seen == m_oSizes.constEnd() || *seen != size) {
                m_oSizes.insert(key, size);
                changed = true;
            }
        }
    }
    return changed;
}

void DockCellSizes::vForget()
{
    m_oSizes.clear();
}

void DockCellSizes::vForgetOnRowChanges(QAbstractItemModel* model, QObject* receiver, const std::function<void()>& forget)
{
    QObject::connect(model, &QAbstractItemModel::rowsInserted, receiver, forget);
    QObject::connect(model, &QAbstractItemModel::rowsRemoved, receiver, forget);
    QObject::connect(model, &QAbstractItemModel::rowsMoved, receiver, forget);
    QObject::connect(model, &QAbstractItemModel::columnsInserted, receiver, forget);
    QObject::connect(model, &QAbstractItemModel::columnsRemoved, receiver, forget);
    QObject::connect(model, &QAbstractItemModel::layoutChanged, receiver, forget);
    QObject::connect(model, &QAbstractItemModel::modelReset, receiver, forget);
}

} // namespace Core
} // namespace CorvelSensorPlugin

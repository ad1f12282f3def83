#pragma once

#include <QHash>
#include <QPair>
#include <QSize>

#include <functional>

class QAbstractItemModel;
class QAbstractItemView;
class QModelIndex;
class QObject;

namespace CorvelSensorPlugin {
namespace Core {

// The sizes the cells of a dock's tree of rows needed when last measured, by the cell's row item
// and column: what tells a new value of the same size from one that needs another.
class DockCellSizes
{
public:
    // True when a cell in the range (of the columns `counts` accepts) sizes differently than when
    // last seen, or was never seen; the sizes seen are kept. A range across parents is taken as
    // changed.
    bool bChanged(const QAbstractItemView* view, const QModelIndex& topLeft, const QModelIndex& bottomRight,
                  const std::function<bool(int)>& counts);
    void vForget();
    // Calls `forget` on `receiver` whenever rows or columns of the model are added, taken away or
    // moved, or the model is laid out or reset: the cells' keys no longer name the same cells.
    static void vForgetOnRowChanges(QAbstractItemModel* model, QObject* receiver, const std::function<void()>& forget);

private:
    QHash<QPair<QPair<quintptr, int>, int>, QSize> m_oSizes;
};

} // namespace Core
} // namespace CorvelSensorPlugin

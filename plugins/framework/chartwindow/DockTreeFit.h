#pragma once

#include "plugins/framework/chartwindow/DockCellSizes.h"

#include <QObject>
#include <QVector>

class QTreeWidget;
class QModelIndex;

namespace CorvelSensorPlugin {
namespace Core {

// Whether a dock's tree of rows may need the dock fitted to it again (DockTreeWidth). Live data
// puts new value texts into the rows several times a second; fitting measures every cell of
// every row. What the fit depends on is watched here instead: a changed cell that needs another
// size than it needed before (a longer or shorter text, another picture), the rows shown
// (hidden, expanded or collapsed, added or taken away), the header's sections, the tree's
// indentation, frame, font and style. A new value of the same size changes none of them.
class DockTreeFit : public QObject
{
    Q_OBJECT
public:
    // The watcher of the tree (a child of it), made on the first call.
    static DockTreeFit* poWatch(QTreeWidget* tree);
    // True when something the fit depends on changed since the last vFitted (or the tree is not
    // watched, or was never fitted).
    static bool bChangedSinceFit(const QTreeWidget* tree);
    // The tree's dock was fitted to it as it stands now.
    static void vFitted(const QTreeWidget* tree);

signals:
    // Cells of the tree changed (after their sizes were looked at).
    void cellsChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit DockTreeFit(QTreeWidget* tree);
    static DockTreeFit* poOf(const QTreeWidget* tree);
    void vCellsChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight);
    void vForget();
    // The rows shown and the header's sections, as the fit reads them.
    QVector<int> oShape() const;

    QTreeWidget* m_poTree;
    bool m_bChanged = true;
    QVector<int> m_oFittedShape;
    DockCellSizes m_oCellSizes;
};

} // namespace Core
} // namespace CorvelSensorPlugin

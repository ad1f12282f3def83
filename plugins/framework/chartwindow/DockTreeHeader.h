#pragma once

#include "plugins/framework/chartwindow/DockCellSizes.h"

#include <QHeaderView>

namespace CorvelSensorPlugin {
namespace Core {

// The header of a dock's tree of rows whose sections follow their contents. Live data puts new
// value texts into the rows several times a second; each would make a plain header measure every
// row of every such section again. This one measures again only when a changed cell needs
// another size than it needed before (a longer or shorter text, another picture), or when the
// rows themselves changed; a new value of the same size leaves the sections as they are.
class DockTreeHeader : public QHeaderView
{
public:
    explicit DockTreeHeader(QWidget* parent = nullptr);

    void setModel(QAbstractItemModel* model) override;

protected:
    void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                     const QVector<int>& roles = QVector<int>()) override;
    void changeEvent(QEvent* event) override;

private:
    // True when a cell in the range sizes differently than when last seen (or was never seen);
    // the sizes seen are kept.
    bool bCellSizeChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight);
    void vForgetSizes();

    // The size each cell of a section following its contents needed when last measured, by the
    // cell's row item and column.
    DockCellSizes m_oCellSizes;
};

} // namespace Core
} // namespace CorvelSensorPlugin

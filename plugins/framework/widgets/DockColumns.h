#pragma once

#include <QList>

class QDockWidget;
class QMainWindow;

namespace CorvelSensorPlugin {
namespace Core {

// The docks beside a window's centre in columns: docks whose left edges lie within kSameColumn
// of each other stand in one column, the left area's columns before the right area's, each
// column from its top. The narrow-window rule and the height of the docks of rows share it.
class DockColumns
{
public:
    // Docks whose left edges lie this close stand in one column.
    static constexpr int kSameColumn = 4;

    // `docks` (those of `window` in its left and its right area; others are left out) in
    // columns, from the left.
    static QList<QList<QDockWidget*>> oColumns(const QMainWindow* window, const QList<QDockWidget*>& docks);
};

} // namespace Core
} // namespace CorvelSensorPlugin

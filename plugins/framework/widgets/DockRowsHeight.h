#pragma once

#include <QList>

class QAbstractItemView;
class QDockWidget;
class QMainWindow;

namespace CorvelSensorPlugin {
namespace Core {

// The height of the docks of rows (process data, observation, sub units) that stand in one
// column with the parameter tree (the docks of the right side moved under it in a narrow
// window, say): each as tall as its rows, all of them in sight, the tree giving them the height
// and keeping a share of the column for itself (it is the part of the window that scrolls). A
// dock of rows taller than its rows gives the tree what it has spare. Where the column cannot give
// every dock of rows its rows, the docks of rows that were moved under the tree share one place as
// tabs, each in sight with its rows when chosen.
class DockRowsHeight
{
public:
    // The share of its column's height the parameter tree keeps.
    static constexpr double kTreeShare = 0.4;

    // The docks of rows of `window` fitted so (the left and the right column); `moved` are the
    // docks the narrow-window rule moved under the tree, which may share a place as tabs.
    static void vFit(QMainWindow* window, const QList<QDockWidget*>& moved);
    // The docks of `window` were placed anew (their heights with them): the heights asked of
    // them are asked again.
    static void vForget(QMainWindow* window);
    // The views of rows the docks of `window` hold, whose rows may change in number.
    static QList<QAbstractItemView*> oRowViews(const QMainWindow* window);
    // The view of rows `dock` holds: none for the parameter tree or a dock of other content.
    static QAbstractItemView* poRowsView(const QDockWidget* dock);
    // The height the rows of `view` take, all of them shown as they are expanded now.
    static int nRowsHeight(const QAbstractItemView* view);
};

} // namespace Core
} // namespace CorvelSensorPlugin

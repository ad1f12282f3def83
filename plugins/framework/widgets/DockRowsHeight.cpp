#include "plugins/framework/widgets/DockRowsHeight.h"

#include "plugins/framework/widgets/DockColumns.h"

#include <QAbstractItemView>
#include <QDockWidget>
#include <QMainWindow>
#include <QTabBar>
#include <QTableView>
#include <QTreeView>
#include <QVariant>
#include <functional>

namespace CorvelSensorPlugin {
namespace Core {

namespace {

// Heights that differ by no more than this are the same (the layout's rounding).
constexpr int kSameHeight = 2;
// The heights last asked of a column's docks, kept on its first dock: asked again only when the
// docks' rows want others, so a drag of the user's between them stays until then.
const char* const kAskedProperty = "kalvioRowsHeightAsked";

bool bHoldsTree(const QDockWidget* dock)
{
    const QWidget* content = dock->widget();
    if (!content)
        return false;
    if (content->inherits("QtTreePropertyBrowser"))
        return true;
    for (const QWidget* inner : content->findChildren<QWidget*>()) {
        if (inner->inherits("QtTreePropertyBrowser"))
            return true;
    }
    return false;
}

int nLeast(const QDockWidget* dock)
{
    return qMax(dock->minimumHeight(), dock->minimumSizeHint().height());
}

// The height of the place a dock takes in its column: with the bar of the tabs it shares its
// place with, where it has any (the bar stands right below it).
int nPlace(const QMainWindow* window, QDockWidget* dock)
{
    if (window->tabifiedDockWidgets(dock).isEmpty())
        return dock->height();
    for (const QTabBar* bar : window->findChildren<QTabBar*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (bar->isVisible() && qAbs(bar->y() - dock->geometry().bottom()) <= DockColumns::kSameColumn
            && qAbs(bar->x() - dock->x()) <= DockColumns::kSameColumn)
            return dock->height() + bar->height();
    }
    return dock->height();
}

// The shown docks of the left and of the right side in columns, each from its top.
QList<QList<QDockWidget*>> oColumns(const QMainWindow* window)
{
    QList<QDockWidget*> docks;
    for (QDockWidget* dock : window->findChildren<QDockWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (dock->isVisible() && !dock->isFloating())
            docks << dock;
    }
    return DockColumns::oColumns(window, docks);
}

// The docks of rows of a column that were moved under the tree, placed as tabs of the first: each
// as tall as the tallest of them wants (a place shared as tabs is no taller than its lowest
// dock may be).
bool bShareAsTabs(QMainWindow* window, const QList<QDockWidget*>& rowDocks, const QList<QDockWidget*>& moved, int tallest)
{
    QList<QDockWidget*> tabs;
    for (QDockWidget* dock : rowDocks) {
        if (moved.contains(dock) && dock->maximumHeight() >= tallest)
            tabs << dock;
    }
    if (tabs.size() < 2)
        return false;
    for (int k = 1; k < tabs.size(); ++k)
        window->tabifyDockWidget(tabs.first(), tabs.at(k));
    tabs.first()->raise();
    return true;
}

} // namespace

QAbstractItemView* DockRowsHeight::poRowsView(const QDockWidget* dock)
{
    QWidget* content = dock->widget();
    if (!content || bHoldsTree(dock))
        return nullptr;
    if (auto* view = qobject_cast<QAbstractItemView*>(content))
        return (qobject_cast<QTreeView*>(view) || qobject_cast<QTableView*>(view)) ? view : nullptr;
    for (QAbstractItemView* view : content->findChildren<QAbstractItemView*>()) {
        if (!view->isHidden() && (qobject_cast<QTreeView*>(view) || qobject_cast<QTableView*>(view)))
            return view;
    }
    return nullptr;
}

QList<QAbstractItemView*> DockRowsHeight::oRowViews(const QMainWindow* window)
{
    QList<QAbstractItemView*> views;
    for (const QDockWidget* dock : window->findChildren<QDockWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (QAbstractItemView* view = poRowsView(dock))
            views << view;
    }
    return views;
}

int DockRowsHeight::nRowsHeight(const QAbstractItemView* view)
{
    const QAbstractItemModel* model = view->model();
    if (!model)
        return 0;
    const auto* tree = qobject_cast<const QTreeView*>(view);
    const auto* table = qobject_cast<const QTableView*>(view);
    int height = 0;
    std::function<void(const QModelIndex&)> walk = [&](const QModelIndex& parent) {
        for (int row = 0; row < model->rowCount(parent); ++row) {
            if ((tree && tree->isRowHidden(row, parent)) || (table && table->isRowHidden(row)))
                continue;
            const QModelIndex index = model->index(row, 0, parent);
            height += table ? table->rowHeight(row) : view->visualRect(index).height();
            if (tree && tree->isExpanded(index))
                walk(index);
        }
    };
    walk(view->rootIndex());
    return height;
}

void DockRowsHeight::vFit(QMainWindow* window, const QList<QDockWidget*>& moved)
{
    for (const QList<QDockWidget*>& column : oColumns(window)) {
        if (column.size() < 2)
            continue;
        QList<int> places;
        int total = 0;
        for (QDockWidget* dock : column) {
            places << nPlace(window, dock);
            total += places.last();
        }
        QList<int> heights;
        QList<QDockWidget*> rowDocks;
        QList<int> trees;  // indexes of the column's parameter trees
        int more = 0;      // what the docks of rows lack for their rows
        int spare = 0;     // what the docks of rows have beyond their rows
        for (int k = 0; k < column.size(); ++k) {
            QDockWidget* dock = column.at(k);
            heights << places.at(k);
            if (bHoldsTree(dock)) {
                trees << k;
                continue;
            }
            const QAbstractItemView* view = poRowsView(dock);
            if (!view)
                continue;
            rowDocks << dock;
            const int bar = places.at(k) - dock->height();
            const int want = bar + qMin(dock->maximumHeight(), qMax(nLeast(dock), dock->height() + nRowsHeight(view)
                                                                                       - view->viewport()->height()));
            heights[k] = want;
            more += qMax(0, want - places.at(k));
            spare += qMax(0, places.at(k) - want);
        }
        if (trees.isEmpty() || rowDocks.isEmpty())
            continue;
        const int treeLeast = int(kTreeShare * total);
        int available = 0;
        for (int k : trees)
            available += qMax(0, places.at(k) - qMax(nLeast(column.at(k)), treeLeast));
        int tallest = 0;
        for (int k = 0; k < column.size(); ++k) {
            if (rowDocks.contains(column.at(k)))
                tallest = qMax(tallest, heights.at(k));
        }
        if (more > available + spare && bShareAsTabs(window, rowDocks, moved, tallest))
            return;  // laid out anew; fitted again once that is done
        // The docks of rows that lack height get what the others have spare and what the tree can
        // give, in their order.
        if (more > available + spare) {
            int left = available + spare;
            for (int k = 0; k < column.size(); ++k) {
                const int lack = heights.at(k) - places.at(k);
                if (lack > 0) {
                    heights[k] = places.at(k) + qMin(lack, left);
                    left -= qMin(lack, left);
                }
            }
            more = available + spare;
        }
        // The tree gives what the docks of rows lack beyond their spare, down to its share, or
        // takes what they have left over.
        int rest = more - spare;
        for (int k : trees) {
            const int room = qMax(0, places.at(k) - qMax(nLeast(column.at(k)), treeLeast));
            const int give = rest > 0 ? qMin(rest, room) : rest;
            heights[k] = places.at(k) - give;
            rest -= give;
        }
        // A dock of rows that lacks a pixel hides part of its last row; other changes that small
        // are the layout's rounding.
        bool changes = false;
        for (int k = 0; k < column.size(); ++k) {
            const bool lacks = rowDocks.contains(column.at(k)) && heights.at(k) > places.at(k);
            changes = changes || lacks || qAbs(heights.at(k) - places.at(k)) > kSameHeight;
        }
        if (!changes)
            continue;
        // The same heights asked again of docks that did not get them the last time (least
        // heights the layout knows better) would only run the layout once more.
        QVariantList ask;
        for (int k = 0; k < column.size(); ++k)
            ask << places.at(k) << heights.at(k);
        if (column.first()->property(kAskedProperty).toList() == ask)
            continue;
        column.first()->setProperty(kAskedProperty, ask);
        // A dock that shares its place as a tab is sized through the docks beside it: the main
        // window does not size a tab's place by its dock.
        QList<QDockWidget*> sized;
        QList<int> sizes;
        for (int k = 0; k < column.size(); ++k) {
            if (window->tabifiedDockWidgets(column.at(k)).isEmpty()) {
                sized << column.at(k);
                sizes << heights.at(k);
            }
        }
        window->resizeDocks(sized, sizes, Qt::Vertical);
    }
}

void DockRowsHeight::vForget(QMainWindow* window)
{
    for (QDockWidget* dock : window->findChildren<QDockWidget*>(QString(), Qt::FindDirectChildrenOnly))
        dock->setProperty(kAskedProperty, QVariant());
}

} // namespace Core
} // namespace CorvelSensorPlugin

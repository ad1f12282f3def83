#include "plugins/framework/widgets/NarrowWindowDocks.h"

#include "plugins/framework/widgets/CentreShare.h"
#include "plugins/framework/widgets/DockColumns.h"
#include "plugins/framework/widgets/DockRowsHeight.h"
#include "plugins/framework/widgets/ToolBarRows.h"

#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QDockWidget>
#include <QEvent>
#include <QHeaderView>
#include <QLayout>
#include <QMainWindow>
#include <QScrollArea>
#include <QScrollBar>
#include <QTreeView>
#include <QVariant>
#include <algorithm>

namespace CorvelSensorPlugin {
namespace Core {

namespace {

// The room the centre keeps to spare once the docks went back beside it.
constexpr int kSpare = 4;
// The width a dock had when it was last asked to be narrower, and the width asked.
const char* const kAskedProperty = "kalvioNarrowedTo";
// Set on a view of rows whose changes of height the rule hears of.
const char* const kHeardProperty = "kalvioRowsHeard";

// The scroll areas of the centre that the user sees, none inside another.
QList<QScrollArea*> oCentreAreas(const QMainWindow* window)
{
    QList<QScrollArea*> areas;
    QWidget* centre = window->centralWidget();
    if (!centre || !centre->isVisibleTo(window))
        return areas;
    if (auto* scroll = qobject_cast<QScrollArea*>(centre))
        return {scroll};
    for (QScrollArea* scroll : centre->findChildren<QScrollArea*>()) {
        if (!scroll->isVisibleTo(window) || !scroll->widget() || !scroll->widget()->isVisibleTo(window))
            continue;
        bool outer = true;
        for (QWidget* up = scroll->parentWidget(); up && up != centre && outer; up = up->parentWidget())
            outer = !qobject_cast<QScrollArea*>(up);
        if (outer)
            areas << scroll;
    }
    return areas;
}

// The views of rows that stand in the centre themselves (not inside one of its scroll areas),
// whose columns the view lays out side by side: a beam or channel grid.
QList<QTreeView*> oCentreViews(const QMainWindow* window)
{
    QList<QTreeView*> views;
    QWidget* centre = window->centralWidget();
    if (!centre || !centre->isVisibleTo(window))
        return views;
    QList<QTreeView*> candidates = centre->findChildren<QTreeView*>();
    if (auto* view = qobject_cast<QTreeView*>(centre))
        candidates << view;
    for (QTreeView* view : candidates) {
        bool outer = view->isVisibleTo(window);
        for (QWidget* up = view->parentWidget(); up && up != centre && outer; up = up->parentWidget())
            outer = !qobject_cast<QAbstractScrollArea*>(up);
        if (outer)
            views << view;
    }
    return views;
}

} // namespace

void NarrowWindowDocks::vWatch(QMainWindow* window)
{
    if (window && !window->findChild<NarrowWindowDocks*>(QString(), Qt::FindDirectChildrenOnly))
        new NarrowWindowDocks(window);
}

void NarrowWindowDocks::vUnfold(QMainWindow* window)
{
    if (auto* rule = window ? window->findChild<NarrowWindowDocks*>(QString(), Qt::FindDirectChildrenOnly) : nullptr) {
        rule->vRestore();
        rule->vQueue();
    }
}

int NarrowWindowDocks::nShortfall(const QMainWindow* window)
{
    const QList<QScrollArea*> areas = oCentreAreas(window);
    int lack = -window->width();
    for (const QTreeView* view : oCentreViews(window))
        lack = qMax(lack, view->header()->length() - view->viewport()->width());
    for (const QScrollArea* scroll : areas) {
        const QWidget* content = scroll->widget();
        if (!content)
            continue;
        const int least = content->minimumSizeHint().expandedTo(content->minimumSize()).width();
        lack = qMax(lack, least - scroll->viewport()->width());
    }
    return lack;
}

NarrowWindowDocks::NarrowWindowDocks(QMainWindow* window)
    : QObject(window)
    , m_poWindow(window)
{
    setObjectName(QStringLiteral("narrowWindowDocks"));
    window->installEventFilter(this);
}

bool NarrowWindowDocks::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::LayoutRequest:
        vQueue();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void NarrowWindowDocks::vQueue()
{
    if (m_bQueued)
        return;
    m_bQueued = true;
    QMetaObject::invokeMethod(this, &NarrowWindowDocks::vCheck, Qt::QueuedConnection);
}

void NarrowWindowDocks::vCheck()
{
    m_bQueued = false;
    if (!m_poWindow->isVisible())
        return;
    // What the centre's content needs can grow without the window hearing of it (a scroll area
    // takes its content's layout requests): the content is watched as well.
    for (QScrollArea* scroll : oCentreAreas(m_poWindow)) {
        if (QWidget* content = scroll->widget())
            content->installEventFilter(this);
    }
    ToolBarRows::vFit(m_poWindow);
    // A dock of rows hears of rows shown, hidden, expanded or collapsed through its scroll bar,
    // and of rows added or taken away through its model (a dock tall enough for all its rows
    // has no scroll range to change when some go).
    for (QAbstractItemView* view : DockRowsHeight::oRowViews(m_poWindow)) {
        if (view->property(kHeardProperty).toBool())
            continue;
        view->setProperty(kHeardProperty, true);
        connect(view->verticalScrollBar(), &QScrollBar::rangeChanged, this, &NarrowWindowDocks::vQueue);
        if (QAbstractItemModel* model = view->model()) {
            connect(model, &QAbstractItemModel::rowsInserted, this, &NarrowWindowDocks::vQueue);
            connect(model, &QAbstractItemModel::rowsRemoved, this, &NarrowWindowDocks::vQueue);
            connect(model, &QAbstractItemModel::modelReset, this, &NarrowWindowDocks::vQueue);
        }
    }
    QWidget* centre = m_poWindow->centralWidget();
    if (!centre)
        return;
    // The centre's content whole, and its plots (or picture) their share of the window.
    const int lack = nShortfall(m_poWindow);
    const int share = CentreShare::nShortfall(m_poWindow);
    const int need = qMax(lack, share);
    if (need > 0) {
        // The docks of the right side move, each kept as wide as its content wants; where none
        // is left to move, docks wider than their least width give the centre their surplus
        // for its content (not for a share: a tree narrower than its rows would cut its values).
        if (!bFold() && lack > 0)
            vNarrow(lack);
    } else if (!m_oMoved.isEmpty() && m_nFreed > 0 && -need >= m_nFreed + kSpare) {
        vRestore();
    }
    QList<QDockWidget*> moved;
    for (const Moved& entry : m_oMoved) {
        if (entry.dock)
            moved << entry.dock;
    }
    DockRowsHeight::vFit(m_poWindow, moved);
}

QList<QList<QDockWidget*>> NarrowWindowDocks::oColumns() const
{
    return DockColumns::oColumns(m_poWindow, oShownDocks(Qt::LeftDockWidgetArea) + oShownDocks(Qt::RightDockWidgetArea));
}

int NarrowWindowDocks::nLeast(const QList<QDockWidget*>& column)
{
    int least = 0;
    for (const QDockWidget* dock : column)
        least = qMax(least, qMax(dock->minimumWidth(), dock->minimumSizeHint().width()));
    return least;
}

void NarrowWindowDocks::vNarrow(int lack)
{
    for (const QList<QDockWidget*>& column : oColumns()) {
        if (lack <= 0)
            break;
        QDockWidget* dock = column.first();
        const int give = qMin(lack, dock->width() - nLeast(column));
        // The same width asked again of a dock that did not get it the last time (a least width
        // the layout knows better) would only run the layout once more.
        const QSize ask(dock->width(), dock->width() - give);
        if (give <= 0 || dock->property(kAskedProperty).toSize() == ask)
            continue;
        dock->setProperty(kAskedProperty, ask);
        m_poWindow->resizeDocks({dock}, {ask.height()}, Qt::Horizontal);
        lack -= give;
    }
}

QList<QDockWidget*> NarrowWindowDocks::oShownDocks(Qt::DockWidgetArea area) const
{
    QList<QDockWidget*> docks;
    for (QDockWidget* dock : m_poWindow->findChildren<QDockWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!dock->isHidden() && !dock->isFloating() && m_poWindow->dockWidgetArea(dock) == area)
            docks << dock;
    }
    return docks;
}

bool NarrowWindowDocks::bFold()
{
    if (m_poWindow->width() == m_nUselessWidth)
        return false;
    QList<QDockWidget*> left = oShownDocks(Qt::LeftDockWidgetArea);
    QList<QDockWidget*> right;
    for (QDockWidget* dock : oShownDocks(Qt::RightDockWidgetArea)) {
        if (dock->isAreaAllowed(left.isEmpty() ? Qt::BottomDockWidgetArea : Qt::LeftDockWidgetArea))
            right << dock;
    }
    if (right.isEmpty())
        return false;
    // Column by column (the docks of one column share their left edge), each from its top.
    const auto byPlace = [](const QDockWidget* a, const QDockWidget* b) {
        return a->x() != b->x() ? a->x() < b->x() : a->y() < b->y();
    };
    std::sort(right.begin(), right.end(), byPlace);
    // Under the left column next to the centre, below its lowest dock; else under the centre,
    // beside the docks moved there before.
    QDockWidget* anchor = nullptr;
    for (QDockWidget* dock : left) {
        if (!anchor || dock->x() > anchor->x() + DockColumns::kSameColumn
            || (qAbs(dock->x() - anchor->x()) <= DockColumns::kSameColumn && dock->y() > anchor->y()))
            anchor = dock;
    }
    const Qt::DockWidgetArea to = anchor ? Qt::LeftDockWidgetArea : Qt::BottomDockWidgetArea;
    if (!anchor) {
        for (const Moved& entry : m_oMoved) {
            if (entry.dock && m_poWindow->dockWidgetArea(entry.dock) == to)
                anchor = entry.dock;
        }
    }
    const int widthBefore = m_poWindow->centralWidget()->width();
    const int windowWidthBefore = m_poWindow->width();
    DockRowsHeight::vForget(m_poWindow);
    // A dock shown on the right after others moved goes back under them, in their column.
    int column = 0;
    const QDockWidget* previous = nullptr;
    for (QDockWidget* dock : right) {
        if (previous && dock->x() > previous->x() + DockColumns::kSameColumn)
            ++column;
        previous = dock;
        const Qt::Orientation along = to == Qt::LeftDockWidgetArea ? Qt::Vertical : Qt::Horizontal;
        // A dock that shares its place with others as tabs (a hidden one, too) would take the
        // moved dock in as one more tab: the moved dock goes below the area's docks instead.
        if (anchor && m_poWindow->tabifiedDockWidgets(anchor).isEmpty())
            m_poWindow->splitDockWidget(anchor, dock, along);
        else if (anchor)
            m_poWindow->addDockWidget(to, dock, along);
        else
            m_poWindow->addDockWidget(to, dock);
        anchor = dock;
        m_oMoved << Moved{dock, column, to};
    }
    // The moves laid out at once and what they gave the centre measured then: measured later,
    // a dock shown meanwhile (or any other change of the window) would count against them.
    if (QLayout* layout = m_poWindow->layout())
        layout->activate();
    // What the centre gained beyond what the window itself grew by meanwhile; nothing: no more
    // moves at this width.
    const int gained = m_poWindow->centralWidget()->width() - widthBefore - (m_poWindow->width() - windowWidthBefore);
    if (gained <= 0)
        m_nUselessWidth = m_poWindow->width();
    m_nFreed += qMax(0, gained);
    if (m_nFreed <= 0)
        vRestore();
    return true;
}

void NarrowWindowDocks::vRestore()
{
    DockRowsHeight::vForget(m_poWindow);
    const QList<Moved> moved = m_oMoved;
    m_oMoved.clear();
    m_nFreed = 0;
    QDockWidget* previous = nullptr;
    QDockWidget* columnFirst = nullptr;
    int previousColumn = -1;
    for (const Moved& entry : moved) {
        QDockWidget* dock = entry.dock;
        // One the user has placed elsewhere meanwhile stays there.
        if (!dock || dock->isFloating() || m_poWindow->dockWidgetArea(dock) != entry.to)
            continue;
        if (!previous) {
            m_poWindow->addDockWidget(Qt::RightDockWidgetArea, dock);
            columnFirst = dock;
        } else if (entry.column == previousColumn) {
            m_poWindow->splitDockWidget(previous, dock, Qt::Vertical);
        } else {
            m_poWindow->splitDockWidget(columnFirst, dock, Qt::Horizontal);
            columnFirst = dock;
        }
        previous = dock;
        previousColumn = entry.column;
    }
}

} // namespace Core
} // namespace CorvelSensorPlugin

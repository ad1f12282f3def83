#include "utils/BusyInputGuard.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTabBar>
#include <QWidget>

namespace Utils {

namespace {

bool isInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        return true;
    default:
        return false;
    }
}

// The widget an input event's receiver belongs to (a shortcut's action or shortcut object).
QWidget* owner(QObject* target)
{
    for (QObject* o = target; o; o = o->parent()) {
        if (o->isWidgetType())
            return static_cast<QWidget*>(o);
    }
    return nullptr;
}

bool closesWindows(const QAction* action)
{
    return action && action->property(BusyInputGuard::closesWindowsProperty()).toBool();
}

// The menu that `widget` is or lies in, when it is a menu of the window `top` (its menu bar's, a
// context menu of a widget in it, or a sub-menu of either).
QMenu* programMenu(QWidget* widget, const QWidget* top)
{
    QMenu* menu = nullptr;
    for (QWidget* w = widget; w; w = w->parentWidget()) {
        if (auto* found = qobject_cast<QMenu*>(w)) {
            menu = found;
            break;
        }
    }
    if (!menu)
        return nullptr;
    QWidget* root = menu;
    while (qobject_cast<QMenu*>(root) && root->parentWidget())
        root = root->parentWidget();
    return root != menu && root->window() == top ? menu : nullptr;
}

// A key that moves through a menu or closes it, without choosing an item.
bool isMenuNavigation(int key)
{
    switch (key) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Escape:
    case Qt::Key_Alt:
        return true;
    default:
        return false;
    }
}

// Whether the input `event` in the program's menu `menu` chooses an item other than a sub-menu
// and one that closes windows.
bool choosesOther(QMenu* menu, QEvent* event)
{
    if (!event)
        return true;
    switch (event->type()) {
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick: {
        QAction* action = menu->actionAt(static_cast<QMouseEvent*>(event)->pos());
        return action && !action->menu() && !closesWindows(action);
    }
    case QEvent::KeyPress:
    case QEvent::ShortcutOverride: {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (isMenuNavigation(key))
            return false;
        QAction* action = menu->activeAction();
        const bool chooses = key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
        return !(chooses && action && (action->menu() || closesWindows(action)));
    }
    case QEvent::Shortcut:
        return true;
    default:
        return false;
    }
}

// A tab's own close button in the tab bar of a window area.
bool isTabCloseButton(QWidget* widget)
{
    auto* bar = qobject_cast<QTabBar*>(widget->parentWidget());
    if (!bar || !qobject_cast<QAbstractButton*>(widget) || !qobject_cast<QMdiArea*>(bar->parentWidget()))
        return false;
    for (int i = 0; i < bar->count(); ++i) {
        if (bar->tabButton(i, QTabBar::RightSide) == widget || bar->tabButton(i, QTabBar::LeftSide) == widget)
            return true;
    }
    return false;
}

} // namespace

BusyInputGuard::BusyInputGuard(QWidget* window, QWidget* dialog)
    : QObject(dialog)
    , m_poWindow(window)
    , m_poDialog(dialog)
{
    dialog->installEventFilter(this);
    vSetActive(dialog->isVisible());
}

BusyInputGuard::~BusyInputGuard()
{
    vSetActive(false);
}

const char* BusyInputGuard::closesWindowsProperty()
{
    return "closesWindows";
}

void BusyInputGuard::vSetActive(bool active)
{
    if (active == m_bActive)
        return;
    m_bActive = active;
    if (active)
        qApp->installEventFilter(this);
    else
        qApp->removeEventFilter(this);
}

bool BusyInputGuard::bBlocks(QObject* target, QEvent* event) const
{
    if (!m_bActive || !m_poWindow)
        return false;
    // A shortcut of an action that closes windows.
    if (closesWindows(qobject_cast<QAction*>(target)))
        return false;
    QWidget* widget = owner(target);
    if (!widget)
        return false;
    const QWidget* top = m_poWindow->window();
    if (QMenu* menu = programMenu(widget, top))
        return choosesOther(menu, event);
    // Only what lies in the program's window (the sensor window's top-level window): other
    // windows of their own take their input.
    if (widget->window() != top)
        return false;
    // The sub-window's own frame and title bar (not what it holds), and its buttons in the
    // menu bar while it is maximised.
    auto* sub = qobject_cast<QMdiSubWindow*>(m_poWindow->parentWidget());
    if (sub && (widget == sub || (sub->isAncestorOf(widget) && !m_poWindow->isAncestorOf(widget) && widget != m_poWindow)))
        return false;
    if (sub && sub->isMaximized() && qstrcmp(widget->metaObject()->className(), "QMdi::ControllerWidget") == 0)
        return false;
    if (isTabCloseButton(widget))
        return false;
    // The menu bar opens its menus (what they hold is kept as above).
    for (QWidget* w = widget; w && w != top; w = w->parentWidget()) {
        if (qobject_cast<QMenuBar*>(w))
            return false;
    }
    return true;
}

bool BusyInputGuard::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_poDialog) {
        if (event->type() == QEvent::Show)
            vSetActive(true);
        else if (event->type() == QEvent::Hide)
            vSetActive(false);
        return false;
    }
    if (!m_bActive || !isInput(event->type()) || !bBlocks(watched, event))
        return false;
    if (event->type() == QEvent::ShortcutOverride) {
        // Left to the shortcuts, which are kept from their actions above: one that closes
        // windows goes on.
        event->ignore();
        return true;
    }
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape
        && !static_cast<QKeyEvent*>(event)->isAutoRepeat())
        emit escapePressed();
    event->accept();
    return true;
}

} // namespace Utils

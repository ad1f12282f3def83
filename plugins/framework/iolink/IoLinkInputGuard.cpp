#include "plugins/framework/iolink/IoLinkInputGuard.h"

#include <QApplication>
#include <QEvent>
#include <QMdiSubWindow>
#include <QWidget>

namespace CorvelSensorPlugin {
namespace Core {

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

} // namespace

IoLinkInputGuard::IoLinkInputGuard(QWidget* window, QWidget* dialog)
    : QObject(dialog)
    , m_poWindow(window)
    , m_poDialog(dialog)
{
    dialog->installEventFilter(this);
    vSetActive(dialog->isVisible());
}

IoLinkInputGuard::~IoLinkInputGuard()
{
    vSetActive(false);
}

void IoLinkInputGuard::vSetActive(bool active)
{
    if (active == m_bActive)
        return;
    m_bActive = active;
    if (active)
        qApp->installEventFilter(this);
    else
        qApp->removeEventFilter(this);
}

bool IoLinkInputGuard::bBlocks(QObject* target) const
{
    if (!m_bActive || !m_poWindow)
        return false;
    QWidget* widget = owner(target);
    // Only what lies in the program's window (the sensor window's top-level window): other
    // windows of their own take their input.
    if (!widget || widget->window() != m_poWindow->window())
        return false;
    // The sub-window's own frame and title bar (not what it holds), and its buttons in the
    // menu bar while it is maximised.
    auto* sub = qobject_cast<QMdiSubWindow*>(m_poWindow->parentWidget());
    if (sub && (widget == sub || (sub->isAncestorOf(widget) && !m_poWindow->isAncestorOf(widget) && widget != m_poWindow)))
        return false;
    if (sub && sub->isMaximized() && qstrcmp(widget->metaObject()->className(), "QMdi::ControllerWidget") == 0)
        return false;
    return true;
}

bool IoLinkInputGuard::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_poDialog) {
        if (event->type() == QEvent::Show)
            vSetActive(true);
        else if (event->type() == QEvent::Hide)
            vSetActive(false);
        return false;
    }
    if (m_bActive && isInput(event->type()) && bBlocks(watched)) {
        event->accept();
        return true;
    }
    return false;
}

} // namespace Core
} // namespace CorvelSensorPlugin

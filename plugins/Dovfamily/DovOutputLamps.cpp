#include "DovOutputLamps.h"

#include <QAction>
#include <QActionEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QToolBar>
#include <QToolButton>

#include <cmath>

namespace CorvelSensorPlugin {
namespace Core {

namespace {

// One frame of the primary screen, 60 Hz where the screen does not tell.
int frameMs()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const qreal rate = screen ? screen->refreshRate() : 0.0;
    return int(std::ceil(1000.0 / (rate >= 1.0 ? rate : 60.0)));
}

} // namespace

DovOutputLamps::DovOutputLamps(const QList<QAction*>& lamps, QObject* parent)
    : QObject(parent)
    , m_oLamps(lamps)
    , m_nFrameMs(frameMs())
{
    m_oFrame.setSingleShot(true);
    connect(&m_oFrame, &QTimer::timeout, this, &DovOutputLamps::vDraw);
}

void DovOutputLamps::vShow(int states)
{
    m_nWanted = states;
    if (bShown(states)) {
        m_oFrame.stop();
        return;
    }
    // Drawn with the packet that brings the change, in the same pass as the packet's curves,
    // once a frame has gone by since the lamps were drawn last.
    if (!m_oSinceDrawn.isValid() || m_oSinceDrawn.elapsed() >= m_nFrameMs) {
        m_oFrame.stop();
        vDraw();
        return;
    }
    // Else the next packet draws it, or, when none comes, the end of the next frame.
    if (!m_oFrame.isActive())
        m_oFrame.start(2 * m_nFrameMs);
}

void DovOutputLamps::vShowNow(int states)
{
    m_oFrame.stop();
    m_nWanted = states;
    vDraw();
}

bool DovOutputLamps::bShown(int states) const
{
    for (int i = 0; i < m_oLamps.size(); ++i) {
        if (m_oLamps.at(i)->isEnabled() != (states >= 0 && (states & (1 << i))))
            return false;
    }
    return true;
}

void DovOutputLamps::vDraw()
{
    if (bShown(m_nWanted))
        return;
    m_oSinceDrawn.restart();
    for (int i = 0; i < m_oLamps.size(); ++i)
        vLight(m_oLamps.at(i), m_nWanted >= 0 && (m_nWanted & (1 << i)));
}

void DovOutputLamps::vLight(QAction* lamp, bool lit)
{
    if (lamp->isEnabled() == lit)
        return;
    // A tool bar lays itself and the whole window out anew for every change of one of its
    // actions, and its button takes every property of the action again: a lamp only lights or
    // darkens, which changes neither. Its tool bar and button do not hear of it; the button is
    // switched itself and repaints alone.
    const QList<QWidget*> shown = lamp->associatedWidgets();
    for (QWidget* widget : shown) {
        if (bQuiet(widget, lamp))
            widget->installEventFilter(this);
    }
    m_poLighting = lamp;
    lamp->setEnabled(lit);
    m_poLighting = nullptr;
    for (QWidget* widget : shown) {
        auto* button = qobject_cast<QToolButton*>(widget);
        if (button && button->defaultAction() == lamp)
            button->setEnabled(lamp->isEnabled());
    }
}

bool DovOutputLamps::bQuiet(const QWidget* widget, const QAction* lamp)
{
    const auto* button = qobject_cast<const QToolButton*>(widget);
    return qobject_cast<const QToolBar*>(widget) || (button && button->defaultAction() == lamp);
}

bool DovOutputLamps::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ActionChanged && m_poLighting
        && static_cast<QActionEvent*>(event)->action() == m_poLighting && watched->isWidgetType()
        && bQuiet(static_cast<QWidget*>(watched), m_poLighting))
        return true;
    return QObject::eventFilter(watched, event);
}

} // namespace Core
} // namespace CorvelSensorPlugin

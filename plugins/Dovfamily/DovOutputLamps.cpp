#include "DovOutputLamps.h"

#include <QAction>
#include <QGuiApplication>
#include <QScreen>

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
    m_oFrame.setTimerType(Qt::PreciseTimer);
    connect(&m_oFrame, &QTimer::timeout, this, &DovOutputLamps::vDraw);
}

void DovOutputLamps::vShow(int states)
{
    m_nWanted = states;
    // A frame already waits: it shows the latest states.
    if (m_oFrame.isActive() || bShown(states))
        return;
    const qint64 since = m_oSinceDrawn.isValid() ? m_oSinceDrawn.elapsed() : qint64(m_nFrameMs);
    if (since >= m_nFrameMs)
        vDraw();
    else
        m_oFrame.start(int(m_nFrameMs - since));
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
        m_oLamps.at(i)->setEnabled(m_nWanted >= 0 && (m_nWanted & (1 << i)));
}

} // namespace Core
} // namespace CorvelSensorPlugin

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
        m_oLamps.at(i)->setEnabled(m_nWanted >= 0 && (m_nWanted & (1 << i)));
}

} // namespace Core
} // namespace CorvelSensorPlugin

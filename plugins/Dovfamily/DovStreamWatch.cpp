#include "DovStreamWatch.h"

#include "DovChart.h"
#include "DovCommand.h"
#include "DovLiveData.h"
#include "SensorWindow.h"
#include "utils/platform/Pause.h"

#include <QDateTime>
#include <QPointer>
#include <QTimer>

namespace CorvelSensorPlugin {
namespace Core {

namespace {

// Packets coming for this long count the watchdog's restarts afresh.
const qint64 kRestartsClearMs = 10000;

} // namespace

DovStreamWatch::DovStreamWatch(SensorWindow* window)
    : QObject(window)
    , m_oWindow(*window)
    , m_poWatchdog(new QTimer(this))
{
    m_poWatchdog->setSingleShot(true);
    m_poWatchdog->setInterval(Utils::Platform::Pause::scaled(SensorWindow::kStreamWatchdogMs));
    connect(m_poWatchdog, &QTimer::timeout, this, &DovStreamWatch::vExpired);
    m_nRestartStamp = QDateTime::currentMSecsSinceEpoch();
}

bool DovStreamWatch::bStreaming() const
{
    Morlix::CommunicationInterface* channel = m_oWindow.poChannel();
    return m_oWindow.isSensorConnected() && m_oWindow.bStatusChecking() && channel &&
           channel->getContinousMeasureState() && m_oWindow.chartPanel()->acquisitionMode() == DovChart::Continuous;
}

void DovStreamWatch::vConnected()
{
    m_nUndecodedRestarts = 0;
    m_nWatchdogRestarts = 0;
    m_bArmed = false;
}

void DovStreamWatch::vFollowChannel()
{
    disconnect(m_oChannelConnection);
    if (Morlix::CommunicationInterface* channel = m_oWindow.poChannel())
        m_oChannelConnection = connect(channel, &Morlix::CommunicationInterface::emitReceivedDataNoQuery, this,
                                       &DovStreamWatch::vReceived);
}

void DovStreamWatch::vStop()
{
    m_poWatchdog->stop();
}

void DovStreamWatch::vGivenUp()
{
    m_poWatchdog->stop();
    m_bArmed = false;
}

void DovStreamWatch::vPause(bool pause)
{
    if (pause) {
        if (m_nPauses++ > 0 || !bStreaming())
            return;
        m_bPaused = true;
        m_poWatchdog->stop();
        m_oWindow.poChannel()->setContinousMeasureState(false);
        m_oWindow.bStopMeasurement();
        return;
    }
    if (m_nPauses == 0 || --m_nPauses > 0 || !m_bPaused)
        return;
    m_bPaused = false;
    if (m_oWindow.isSensorConnected() && m_oWindow.bStatusChecking() && m_oWindow.poChannel() &&
        m_oWindow.chartPanel()->acquisitionMode() == DovChart::Continuous)
        vStart();
}

void DovStreamWatch::vStart()
{
    // A new stream: nothing buffered from the one before belongs to it.
    m_oWindow.liveData()->vResetStream();
    // Continuous reading goes on before the start is asked for: switching it on throws away what
    // the channel holds, and once the start has gone out that is the stream's first packets.
    if (Morlix::CommunicationInterface* channel = m_oWindow.poChannel())
        channel->setContinousMeasureState(true);
    QPointer<DovStreamWatch> self(this);
    m_oWindow.bSendCommand(DovCommand::oRequest("get /ext_measure_start", true), std::string());
    // The stream comes in while the start waits for its end: what came may have restarted the
    // stream already, or given the sensor up. Only a stream still wanted is watched.
    if (self && bStreaming())
        vArm();
}

void DovStreamWatch::vArm()
{
    m_oSilence.start();
    m_poWatchdog->start(Utils::Platform::Pause::scaled(SensorWindow::kStreamWatchdogMs));
}

void DovStreamWatch::vReceived(const QByteArray& data, double timeValue)
{
    if (!m_oWindow.bStatusChecking() || m_oWindow.chartPanel()->acquisitionMode() != DovChart::Continuous)
        return;
    // Packets still on their way after the stream was stopped for a read are the stopped
    // stream's: they neither feed the charts nor re-arm the watchdog, which would restart the
    // stream in the middle of the read.
    if (m_bPaused)
        return;
    DovLiveData* live = m_oWindow.liveData();
    if (live->nTakeStream(data, timeValue) > 0) {
        m_nUndecodedRestarts = 0;
        vArm();
        const qint64 now = QDateTime::currentMSecsSinceEpoch();
        if (now - m_nRestartStamp > kRestartsClearMs) {
            m_nWatchdogRestarts = 0;
            m_nRestartStamp = now;
        }
        emit packetsTaken();
    }
    if (live->bStreamLost())
        vRestart();
}

void DovStreamWatch::vRestart()
{
    // A stream that brings nothing but undecodable bytes, restart after restart, is given up.
    if (++m_nUndecodedRestarts > SensorWindow::kWatchdogRestarts) {
        m_nUndecodedRestarts = 0;
        // The window's words, in its translation.
        emit lost(SensorWindow::tr("The sensor's measurement stream could not be read, not even after %1 restarts. "
                                   "Please make sure that the address belongs to the sensor and that it is "
                                   "properly connected.")
                      .arg(SensorWindow::kWatchdogRestarts));
        return;
    }
    m_oWindow.enableStatusChecking(false);
    Utils::Platform::Pause::sleep(10);
    m_oWindow.enableStatusChecking(true);
}

void DovStreamWatch::vExpired()
{
    const int restarts = SensorWindow::kWatchdogRestarts;
    if (m_nWatchdogRestarts < restarts && m_oWindow.isSensorConnected()) {
        QPointer<DovStreamWatch> self(this);
        ++m_nWatchdogRestarts;
        if (m_nWatchdogRestarts >= restarts - 1)
            m_bArmed = true;
        // A restart is a new stream: what is buffered of the old one is dropped.
        m_oWindow.liveData()->vResetStream();
        m_oWindow.bStopMeasurement();
        if (self && m_oWindow.chartPanel()->acquisitionMode() == DovChart::Continuous)
            m_oWindow.bSendCommand(DovCommand::oRequest("get /ext_measure_start", true), std::string());
        // The expiries keep their times since the stream fell silent, however long the
        // requests took.
        if (self && m_oWindow.isSensorConnected()) {
            const qint64 due =
                qint64(m_nWatchdogRestarts + 1) * Utils::Platform::Pause::scaled(SensorWindow::kStreamWatchdogMs);
            m_poWatchdog->start(int(qMax<qint64>(0, due - m_oSilence.elapsed())));
        }
        return;
    }
    if (m_bArmed)
        emit lost(QString());
}

} // namespace Core
} // namespace CorvelSensorPlugin

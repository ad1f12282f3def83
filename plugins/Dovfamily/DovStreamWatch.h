#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>
#include <QString>

class QTimer;

namespace CorvelSensorPlugin {
namespace Core {

class SensorWindow;

// The continuous measurement of a connected window: the sensor's stream started with an empty
// buffer, paused while a reader waits for its own answer (pauses nest; the outermost end starts
// it again), and watched. A stream that falls silent is restarted a few times, each expiry timed
// from when it fell silent, then given up; so is one that brings nothing but undecodable bytes
// restart after restart. The window owns it (its Qt parent), hands it the channel it opened and
// tells it of a new connection; the stream tells the window of packets taken and of a lost
// sensor.
class DovStreamWatch : public QObject
{
    Q_OBJECT
public:
    explicit DovStreamWatch(SensorWindow* window);

    // The watchdog (single shot), counting from the stream's start or its last packet.
    QTimer* watchdog() const { return m_poWatchdog; }
    // The restarts of a silent stream since the last connection (or since packets came for a
    // while).
    int nWatchdogRestarts() const { return m_nWatchdogRestarts; }
    // Whether the sensor streams to the window now (continuous measurement on).
    bool bStreaming() const;

    // A new connection: the restarts are counted afresh and the watchdog may not give up yet.
    void vConnected();
    // The stream's packets come from the window's channel as it is now.
    void vFollowChannel();
    // Starts the sensor's stream with an empty buffer, and its watchdog.
    void vStart();
    // Readers wait for their own answer with the stream stopped (calls nest; the stream starts
    // again when the outermost pause ends).
    void vPause(bool pause);
    // The watchdog stopped: live data off, the peak mode, the window closing.
    void vStop();
    // The sensor went offline: the watchdog stopped and no longer armed to give up.
    void vGivenUp();

signals:
    // Whole packets of the stream went to the charts.
    void packetsTaken();
    // The stream is given up: the sensor is lost (`why` empty: the window's usual words).
    void lost(const QString& why);

private:
    void vReceived(const QByteArray& data, double timeValue);
    // The watchdog counts from now: the stream fell silent, or a packet came.
    void vArm();
    void vExpired();
    void vRestart();

    SensorWindow& m_oWindow;
    QTimer* m_poWatchdog = nullptr;
    QMetaObject::Connection m_oChannelConnection;
    int m_nWatchdogRestarts = 0;
    int m_nPauses = 0;
    bool m_bPaused = false;
    // Since when the stream has been silent (its last packet or its start).
    QElapsedTimer m_oSilence;
    // Restarts of a stream that brought no packet since the last one that did.
    int m_nUndecodedRestarts = 0;
    bool m_bArmed = false;
    // Since when the watchdog's restarts are counted.
    qint64 m_nRestartStamp = 0;
};

} // namespace Core
} // namespace CorvelSensorPlugin

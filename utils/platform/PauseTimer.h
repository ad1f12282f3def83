#pragma once

#include <QObject>

class QEventLoop;
class QSocketNotifier;

namespace Utils {
namespace Platform {

// The end of a pause of the GUI thread on a timer of the system's (Linux: a timerfd the event
// loop watches). Qt's timers count the rest of their time in whole milliseconds, rounded up, from
// the last pass of the event loop: a pause during which other events are worked (a progress bar's
// steps every 10 ms) ended up to a millisecond late, a read-all's pauses 0.3 to 0.7 ms each. The
// system's timer ends the pause when its time is up, whatever ran meanwhile.
//
// The timers are kept for the next pauses (one per pause running at once, nested pauses each
// with their own), children of the application.
class PauseTimer : public QObject
{
public:
    // Runs loop (through Pause::wait) until ms have passed. False, with nothing run, where the
    // system has no such timer: Qt's timer ends the pause then.
    static bool bRun(QEventLoop& loop, int ms);

    ~PauseTimer() override;

private:
    PauseTimer(int fd, QObject* parent);
    void vExpired();

    int m_nFd;
    QSocketNotifier* m_poNotifier = nullptr;
    QEventLoop* m_poLoop = nullptr;
};

} // namespace Platform
} // namespace Utils

#include "utils/platform/PauseTimer.h"

#include "utils/platform/Pause.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QPointer>
#include <QSocketNotifier>
#include <QVector>

#ifdef Q_OS_LINUX
#include <sys/timerfd.h>
#include <unistd.h>
#endif

namespace Utils {
namespace Platform {

namespace {
// The timers no pause runs on now (GUI thread only).
QVector<QPointer<PauseTimer>>& oIdle()
{
    static QVector<QPointer<PauseTimer>> idle;
    return idle;
}
} // namespace

PauseTimer::PauseTimer(int fd, QObject* parent)
    : QObject(parent)
    , m_nFd(fd)
    , m_poNotifier(new QSocketNotifier(fd, QSocketNotifier::Read, this))
{
    m_poNotifier->setEnabled(false);
    connect(m_poNotifier, &QSocketNotifier::activated, this, &PauseTimer::vExpired);
}

PauseTimer::~PauseTimer()
{
    delete m_poNotifier;
#ifdef Q_OS_LINUX
    ::close(m_nFd);
#endif
}

bool PauseTimer::bRun(QEventLoop& loop, int ms)
{
#ifdef Q_OS_LINUX
    QCoreApplication* application = QCoreApplication::instance();
    if (!application)
        return false;
    QPointer<PauseTimer> timer;
    while (!timer && !oIdle().isEmpty())
        timer = oIdle().takeLast();
    if (!timer) {
        const int fd = timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
        if (fd < 0)
            return false;
        timer = new PauseTimer(fd, application);
    }
    // Armed anew, the timer has not expired (an earlier expiry that nobody read is forgotten).
    itimerspec due{};
    due.it_value.tv_sec = ms / 1000;
    due.it_value.tv_nsec = long(ms % 1000) * 1000000L;
    if (timerfd_settime(timer->m_nFd, 0, &due, nullptr) != 0) {
        delete timer.data();
        return false;
    }
    timer->m_poLoop = &loop;
    timer->m_poNotifier->setEnabled(true);
    (void)Pause::wait(loop);  // once the application quits, the pause is over at once
    if (timer) {
        timer->m_poNotifier->setEnabled(false);
        timer->m_poLoop = nullptr;
        oIdle().append(timer);
    }
    return true;
#else
    Q_UNUSED(loop)
    Q_UNUSED(ms)
    return false;
#endif
}

void PauseTimer::vExpired()
{
    // Watched no longer: the expiry stays readable until the timer is armed again, and a loop
    // started meanwhile (another pause, a request's wait) would be woken by it at every pass.
    m_poNotifier->setEnabled(false);
    if (m_poLoop)
        m_poLoop->quit();
}

} // namespace Platform
} // namespace Utils

#include "utils/platform/Pause.h"

#include "utils/platform/PauseTimer.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QList>
#include <QPointer>
#include <QThread>
#include <QtGlobal>

#include <atomic>
#include <cmath>

namespace Utils {
namespace Platform {

namespace {
double readScale()
{
    bool ok = false;
    const double value = qEnvironmentVariable("KALVIO_TIME_SCALE").toDouble(&ok);
    return (ok && value > 0.0 && std::isfinite(value)) ? value : 1.0;
}
std::atomic<double>& scaleValue()
{
    static std::atomic<double> scale{readScale()};
    return scale;
}

// The pauses of the GUI thread running now, and what waits for their end.
int g_nPausing = 0;
struct AfterPauses
{
    QPointer<QObject> poContext;
    std::function<void()> fRun;
};
QList<AfterPauses>& oAfterPauses()
{
    static QList<AfterPauses> after;
    return after;
}
bool g_bHandOutQueued = false;

void vHandOut()
{
    g_bHandOutQueued = false;
    // A pause begun meanwhile leaves the rest for its end.
    while (g_nPausing == 0 && !oAfterPauses().isEmpty()) {
        const AfterPauses next = oAfterPauses().takeFirst();
        if (next.poContext)
            next.fRun();
    }
}

void vQueueHandOut()
{
    if (g_bHandOutQueued || oAfterPauses().isEmpty() || !QCoreApplication::instance())
        return;
    g_bHandOutQueued = true;
    QMetaObject::invokeMethod(QCoreApplication::instance(), &vHandOut, Qt::QueuedConnection);
}
} // namespace

double Pause::timeScale()
{
    return scaleValue();
}

int Pause::scaled(int ms)
{
    if (ms <= 0)
        return 0;
    const double value = ms * timeScale();
    return qMax(1, int(std::lround(value)));
}

void Pause::sleep(int ms)
{
    const int wait = scaled(ms);
    if (wait <= 0)
        return;
    QCoreApplication* application = QCoreApplication::instance();
    if (!application || QThread::currentThread() != application->thread()) {
        QThread::msleep(static_cast<unsigned long>(wait));
        return;
    }
    // On the GUI thread the pause keeps the program going: the other windows' timers and the
    // answers of their channels are served meanwhile (each connection's requests keep their own
    // pace). The user's input waits until the pause is over, as it waits for a request. The
    // system's timer ends it on time (PauseTimer); Qt's where there is none.
    QEventLoop loop;
    if (PauseTimer::bRun(loop, wait))
        return;
    QTimer end;
    end.setSingleShot(true);
    end.setTimerType(Qt::PreciseTimer);
    QObject::connect(&end, &QTimer::timeout, &loop, &QEventLoop::quit);
    end.start(wait);
    (void)Pause::wait(loop);  // once the application quits, the pause is over at once
}

bool Pause::wait(QEventLoop& loop)
{
    ++g_nPausing;
    // A loop ended by quit() gives 0; one that cannot start (the application quits) gives -1.
    const bool ran = loop.exec(QEventLoop::ExcludeUserInputEvents) != -1;
    if (--g_nPausing == 0)
        vQueueHandOut();
    return ran;
}

bool Pause::bPausing()
{
    return g_nPausing > 0;
}

void Pause::vAfterPauses(QObject* context, std::function<void()> run)
{
    oAfterPauses().append(AfterPauses{context, std::move(run)});
    if (g_nPausing == 0)
        vQueueHandOut();
}

void Pause::singleShot(int ms, const QObject* receiver, const char* member)
{
    QTimer::singleShot(scaled(ms), receiver, member);
}

void Pause::setTimeScale(double scale)
{
    scaleValue() = (scale > 0.0 && std::isfinite(scale)) ? scale : 1.0;
}

} // namespace Platform
} // namespace Utils

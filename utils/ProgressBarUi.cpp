#include "utils/ProgressBarUi.h"

#include "utils/BusyInputGuard.h"
#include "utils/BusyWindow.h"

#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QEventLoop>
#include <QList>
#include <QPointer>
#include <QSet>
#include <QWidget>

#include <utility>

namespace Utils {

namespace {
// The waits running now, the one the innermost event loop serves on top.
int g_nWaiting = 0;

struct AfterWaits
{
    QPointer<QObject> poContext;
    std::function<void()> fRun;
};

// What runs once the last wait has ended, in the order it was asked for.
QList<AfterWaits>& oAfterWaits()
{
    static QList<AfterWaits> after;
    return after;
}

// A hand-out of turns is queued (it runs once the waits have ended and the events are worked).
bool g_bHandOutQueued = false;

void vHandOutTurns()
{
    // One turn after the other, each taken off the list only when it is run: the first may wait
    // again, and those behind it keep their places ahead of any asked for during that wait, so
    // none is put off for ever. A wait begun meanwhile leaves the rest for its end; one asked for
    // anew while the turns are handed out gets its turn in the next hand-out.
    g_bHandOutQueued = false;
    for (int due = oAfterWaits().size(); due > 0 && g_nWaiting == 0 && !oAfterWaits().isEmpty(); --due) {
        const AfterWaits next = oAfterWaits().takeFirst();
        if (next.poContext)
            next.fRun();
    }
}

void vRunAfterWaits()
{
    if (g_bHandOutQueued || oAfterWaits().isEmpty() || !QCoreApplication::instance())
        return;
    g_bHandOutQueued = true;
    QMetaObject::invokeMethod(QCoreApplication::instance(), &vHandOutTurns, Qt::QueuedConnection);
}

struct WaitCount
{
    WaitCount() { ++g_nWaiting; }
    ~WaitCount()
    {
        if (--g_nWaiting == 0)
            vRunAfterWaits();
    }
    WaitCount(const WaitCount&) = delete;
    WaitCount& operator=(const WaitCount&) = delete;
};
} // namespace

struct ProgressBarUiPrivate
{
    explicit ProgressBarUiPrivate(QWidget* parentWidget) : m_poParent(parentWidget) {}

    int m_nAwaited = -1;
    QPointer<QWidget> m_poParent;
    bool m_bShowUi = true;
    bool m_bRunning = false;
    bool m_bModal = true;
    // The running wait is over (its finish came, or it was ended without it).
    bool m_bDone = false;
    bool m_bFinished = false;
    QPointer<QDialog> m_poBusyWindow;
    QEventLoop* m_poLoop = nullptr;
    // Identifiers reported finished before the wait began (a channel that finishes a frame
    // inside appendDataFrame).
    QSet<unsigned int> m_oFinishedEarly;
};

ProgressBarUi::ProgressBarUi(QWidget* parent) : QObject(nullptr), d(new ProgressBarUiPrivate(parent)) {}

ProgressBarUi::~ProgressBarUi()
{
    if (d->m_poBusyWindow)
        delete d->m_poBusyWindow.data();
    delete d;
}

void ProgressBarUi::setShowUi(bool showUi)
{
    d->m_bShowUi = showUi;
}

void ProgressBarUi::setModal(bool modal)
{
    d->m_bModal = modal;
}

bool ProgressBarUi::bFinished() const
{
    return d->m_bFinished;
}

bool ProgressBarUi::bAnyWaiting()
{
    return g_nWaiting > 0;
}

void ProgressBarUi::vAfterWaits(QObject* context, std::function<void()> run)
{
    oAfterWaits().append(AfterWaits{context, std::move(run)});
    if (g_nWaiting == 0)
        vRunAfterWaits();
}

int ProgressBarUi::exec(int identifier)
{
    d->m_nAwaited = identifier;
    if (d->m_bRunning)
        return 0;
    if (d->m_oFinishedEarly.remove(static_cast<unsigned int>(identifier))) {
        // Already finished: nothing to wait for.
        d->m_nAwaited = 0;
        d->m_bFinished = true;
        return d->m_bShowUi ? QDialog::Accepted : 0;
    }
    // One waiter serves one wait: it stays running once its wait has ended.
    d->m_bRunning = true;
    const WaitCount counted;

    if (!d->m_bShowUi) {
        // The events are worked here pass by pass until the finish has come. The finish ends the
        // wait in the pass that delivers it: unlike quitting an event loop, this wakes nothing,
        // which saves the waiting thread a wake-up and two system calls on every request.
        while (!d->m_bDone)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        return 0;
    }

    // Not modal: a modal window would keep every way to close a window from the user. The guard
    // keeps the rest of the program's window from the user's input instead.
    QDialog* window = BusyWindow::poCreate(d->m_poParent);
    d->m_poBusyWindow = window;
    if (d->m_bModal && d->m_poParent) {
        auto* guard = new BusyInputGuard(d->m_poParent, window);
        connect(guard, &BusyInputGuard::escapePressed, window, &QDialog::reject);
    }
    // Escape or the pop-up's own close rejects it: the wait ends without its finish.
    connect(window, &QDialog::finished, this, &ProgressBarUi::vEndWait);
    QEventLoop loop;
    d->m_poLoop = &loop;
    window->show();
    // (Also ended when the application quits: every event loop is told to exit then.)
    if (!d->m_bDone)
        loop.exec();
    d->m_poLoop = nullptr;
    if (d->m_poBusyWindow) {
        d->m_poBusyWindow->disconnect(this);
        d->m_poBusyWindow->hide();
        d->m_poBusyWindow->deleteLater();
        d->m_poBusyWindow.clear();
    }
    return d->m_bFinished ? QDialog::Accepted : 0;
}

void ProgressBarUi::exit(unsigned int identifier)
{
    if (!d->m_bRunning) {
        d->m_oFinishedEarly.insert(identifier);
        return;
    }
    // Identifiers travel unsigned through the channel's signal; compare the 32-bit patterns.
    if (static_cast<unsigned int>(d->m_nAwaited) != identifier || d->m_bDone)
        return;
    d->m_nAwaited = 0;
    d->m_bFinished = true;
    vEndWait();
}

void ProgressBarUi::cancel()
{
    if (d->m_bRunning && !d->m_bDone)
        vEndWait();
}

void ProgressBarUi::vEndWait()
{
    d->m_bDone = true;
    if (d->m_poLoop)
        d->m_poLoop->exit(0);
}

bool ProgressBarUi::event(QEvent* event)
{
    if (event->type() == QEvent::Close) {
        exit(0);
        return true;
    }
    return QObject::event(event);
}

} // namespace Utils

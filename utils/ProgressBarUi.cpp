#include "utils/ProgressBarUi.h"

#include "utils/BusyWindow.h"

#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QEventLoop>
#include <QPointer>
#include <QSet>
#include <QWidget>

namespace Utils {

struct ProgressBarUiPrivate
{
    explicit ProgressBarUiPrivate(QWidget* parentWidget) : m_poParent(parentWidget) {}

    int m_nAwaited = -1;
    QWidget* m_poParent;
    bool m_bShowUi = true;
    bool m_bRunning = false;
    bool m_bModal = true;
    // Without a window: set when the awaited finish has come.
    bool m_bDone = false;
    QPointer<QDialog> m_poBusyWindow;
    // Identifiers reported finished before the wait began (a channel that finishes a frame
    // inside appendDataFrame).
    QSet<unsigned int> m_oFinishedEarly;
};

ProgressBarUi::ProgressBarUi(QWidget* parent) : QObject(nullptr), d(new ProgressBarUiPrivate(parent)) {}

ProgressBarUi::~ProgressBarUi()
{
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

int ProgressBarUi::exec(int identifier)
{
    d->m_nAwaited = identifier;
    if (d->m_bRunning)
        return 0;
    if (d->m_oFinishedEarly.remove(static_cast<unsigned int>(identifier))) {
        // Already finished: nothing to wait for.
        d->m_nAwaited = 0;
        return d->m_bShowUi ? QDialog::Accepted : 0;
    }
    d->m_bRunning = true;

    if (!d->m_bShowUi) {
        // The events are worked here pass by pass until the finish has come. The finish ends the
        // wait in the pass that delivers it: unlike quitting an event loop, this wakes nothing,
        // which saves the waiting thread a wake-up and two system calls on every request.
        while (!d->m_bDone)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        return 0;
    }

    QDialog* window = BusyWindow::poCreate(d->m_poParent);
    if (d->m_bModal)
        window->setWindowModality(Qt::WindowModal);
    d->m_poBusyWindow = window;
    return window->exec();
}

void ProgressBarUi::exit(unsigned int identifier)
{
    if (!d->m_bRunning) {
        d->m_oFinishedEarly.insert(identifier);
        return;
    }
    // Identifiers travel unsigned through the channel's signal; compare the 32-bit patterns.
    if (static_cast<unsigned int>(d->m_nAwaited) != identifier)
        return;
    d->m_nAwaited = 0;
    if (!d->m_bRunning)
        return;

    if (d->m_bShowUi) {
        if (d->m_poBusyWindow) {
            d->m_poBusyWindow->accept();
            d->m_poBusyWindow->deleteLater();
            d->m_poBusyWindow.clear();
        }
    } else {
        d->m_bDone = true;
    }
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

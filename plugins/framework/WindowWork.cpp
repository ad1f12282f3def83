#include "plugins/framework/WindowWork.h"

#include "utils/platform/Prompt.h"

#include <QTimer>
#include <QWidget>

namespace CorvelSensorPlugin {
namespace Core {

WindowWork::Scope::Scope(WindowWork* work, const QString& what)
    : m_poWork(work)
    , m_poWindow(work ? work->m_poWindow : nullptr)
{
    if (m_poWork)
        m_poWork->m_oRunning.append(what);
}

WindowWork::Scope::~Scope()
{
    if (m_poWork && m_poWindow)
        m_poWork->vEnd();
}

WindowWork::WindowWork(QWidget* window)
    : m_poWindow(window)
{
}

void WindowWork::vAddTeachTimer(QTimer* timer)
{
    m_oTeachTimers.append(timer);
}

QString WindowWork::oTimedWork() const
{
    for (const QPointer<QTimer>& timer : m_oTeachTimers) {
        if (timer && timer->isActive())
            return oTeaching();
    }
    return m_oHooks.fTimedWork ? m_oHooks.fTimedWork() : QString();
}

bool WindowWork::bMayClose()
{
    // The user chose to close while work ran: the close goes on once no work runs.
    if (m_bClosing) {
        if (bRunning())
            return false;
        m_bClosing = false;
        return true;
    }
    const QString work = bRunning() ? m_oRunning.first() : oTimedWork();
    if (work.isEmpty())
        return true;
    QPointer<QWidget> window(m_poWindow);
    const QMessageBox::StandardButton answer =
        Utils::Prompt::question(m_poWindow, m_poWindow->windowTitle(),
                                tr("%1 has not finished yet.\nStop it and close the window?").arg(work),
                                QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (!window || answer != QMessageBox::Yes)
        return false;
    for (const QPointer<QTimer>& timer : m_oTeachTimers) {
        if (timer)
            timer->stop();
    }
    if (m_oHooks.fStopTimedWork)
        m_oHooks.fStopTimedWork();
    if (!bRunning())
        return true;
    m_bClosing = true;
    return false;
}

void WindowWork::vEnd()
{
    if (!m_oRunning.isEmpty())
        m_oRunning.removeLast();
    if (bRunning())
        return;
    if (m_bClosing && !m_bCloseQueued) {
        // Once the work's stack has unwound, and unless other work has begun meanwhile (its end
        // comes back here).
        m_bCloseQueued = true;
        QTimer::singleShot(0, m_poWindow, [this]() {
            m_bCloseQueued = false;
            if (m_bClosing && !bRunning() && m_oHooks.fCloseDue)
                m_oHooks.fCloseDue();
        });
    }
    if (m_oHooks.fEnded)
        m_oHooks.fEnded();
}

} // namespace Core
} // namespace CorvelSensorPlugin

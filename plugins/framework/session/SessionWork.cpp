#include "plugins/framework/session/SessionWork.h"

#include <QTimer>

namespace CorvelSensorPlugin {
namespace Core {

SessionWork::Scope::Scope(SessionWork* work, const QString& what)
    : m_poWork(work)
    , m_poOwner(work ? work->m_poOwner : nullptr)
{
    if (!m_poWork)
        return;
    if (m_poWork->m_oRunning.isEmpty())
        m_poWork->m_oLastWork = what;
    m_poWork->m_oRunning.append(what);
}

SessionWork::Scope::~Scope()
{
    if (m_poWork && m_poOwner)
        m_poWork->vEnd();
}

SessionWork::SessionWork(QObject* owner)
    : m_poOwner(owner)
{
}

QString SessionWork::oStopQuestion(const QString& work)
{
    return tr("%1 has not finished yet.\nStop it and close the window?").arg(work);
}

void SessionWork::vAddTeachTimer(QTimer* timer)
{
    m_oTeachTimers.append(timer);
}

QString SessionWork::oTimedWork() const
{
    for (const QPointer<QTimer>& timer : m_oTeachTimers) {
        if (timer && timer->isActive())
            return oTeaching();
    }
    return m_oHooks.fTimedWork ? m_oHooks.fTimedWork() : QString();
}

bool SessionWork::bMayClose()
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
    // Without a question the close waits for the step in flight: the work stops there.
    QPointer<QObject> owner(m_poOwner);
    const bool stop = m_bNobodyAsked || !m_oHooks.fAskStop || m_oHooks.fAskStop(oStopQuestion(work));
    if (!owner || !stop)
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

void SessionWork::vCancel()
{
    if (bRunning())
        m_bCancelled = true;
}

void SessionWork::vEnd()
{
    if (!m_oRunning.isEmpty())
        m_oRunning.removeLast();
    if (bRunning())
        return;
    m_bCancelled = false;
    if (m_bClosing && !m_bCloseQueued) {
        // Once the work's stack has unwound, and unless other work has begun meanwhile (its end
        // comes back here).
        m_bCloseQueued = true;
        QTimer::singleShot(0, m_poOwner, [this]() {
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

#include "plugins/framework/session/SessionBulkRun.h"

#include "plugins/framework/session/SessionWork.h"

#include <memory>

namespace CorvelSensorPlugin {
namespace Core {

SessionBulkRun::SessionBulkRun(Hooks hooks)
    : m_oHooks(std::move(hooks))
{
}

SessionBulkRun::Outcome SessionBulkRun::oRun(const QStringList& ids, const std::function<Step(const QString&)>& step) const
{
    Outcome outcome;
    outcome.nTotal = ids.size();
    SessionWork* work = m_oHooks.poWork;
    std::unique_ptr<SessionWork::Scope> working;
    if (work)
        working.reset(new SessionWork::Scope(work, m_oHooks.eKind == Kind::Read ? SessionWork::oReading()
                                                                                : SessionWork::oWriting()));
    // The user ended the work (one of its waits, or all of it to close the window): cancelled.
    const auto endedByUser = [&outcome, work]() {
        if (!work || !work->bEndedByUser())
            return false;
        outcome.bClosing = work->bStopRequested();
        outcome.eEnd = End::Cancelled;
        return true;
    };
    for (const QString& id : ids) {
        if (m_oHooks.fGoOn && !m_oHooks.fGoOn()) {
            outcome.eEnd = End::Aborted;
            return outcome;
        }
        if (endedByUser())
            return outcome;
        if (m_oHooks.fCancelled && m_oHooks.fCancelled()) {
            outcome.eEnd = End::Cancelled;
            return outcome;
        }
        const Step result = step(id);
        // A step that took the window with it leaves nothing of the window's to ask (its work
        // went with it).
        if (result == Step::Gone) {
            outcome.eEnd = End::Lost;
            return outcome;
        }
        // A step whose wait the user ended, or gave up to close the window, is not done: the
        // sequence is cancelled there (no connection check, nothing lost). So is one whose
        // connection check's own wait the user ended.
        if (result != Step::Done && endedByUser())
            return outcome;
        if (result == Step::Unanswered && m_oHooks.fCheckConnection && !m_oHooks.fCheckConnection()) {
            if (!endedByUser())
                outcome.eEnd = End::Lost;
            return outcome;
        }
        ++outcome.nHandled;
        if (result == Step::Done)
            ++outcome.nDone;
        else
            outcome.oFailed << id;
    }
    return outcome;
}

QString SessionBulkRun::oLostText(Kind kind, const Outcome& outcome)
{
    if (kind == Kind::Read)
        return tr("The sensor stopped answering while its parameters were read: %1 of %2 parameters were not read. "
                  "Please make sure it is properly connected.")
            .arg(outcome.nTotal - outcome.nHandled)
            .arg(outcome.nTotal);
    return tr("The sensor stopped answering while its parameters were written: %1 of %2 parameters were not "
              "written; the %3 written before stay written in the sensor. Please make sure it is properly connected.")
        .arg(outcome.nTotal - outcome.nHandled)
        .arg(outcome.nTotal)
        .arg(outcome.nDone);
}

bool SessionBulkRun::bTellsCancel(Kind kind, const Outcome& outcome)
{
    return outcome.eEnd == End::Cancelled && !(outcome.bClosing && kind == Kind::Read);
}

QString SessionBulkRun::oNotReadText(const QStringList& names)
{
    return tr("The sensor did not give these values; they show their previous values: %1.")
        .arg(names.join(QStringLiteral(", ")));
}

QString SessionBulkRun::oCancelledText(Kind kind, const Outcome& outcome)
{
    if (kind == Kind::Read)
        return tr("Reading was cancelled: %1 of %2 parameters were not read; they show their previous values.")
            .arg(outcome.nTotal - outcome.nHandled)
            .arg(outcome.nTotal);
    return tr("Writing was cancelled: %1 of %2 parameters were written and stay written in the sensor; %3 were not "
              "written.")
        .arg(outcome.nDone)
        .arg(outcome.nTotal)
        .arg(outcome.nTotal - outcome.nHandled);
}

} // namespace Core
} // namespace CorvelSensorPlugin

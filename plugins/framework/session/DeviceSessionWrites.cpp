// The device session's writes: single edits with their retries and reports, the edits of the
// send delay, records, and the texts that tell what was not written.
#include "plugins/framework/session/DeviceSession.h"
#include "plugins/framework/session/DeviceSessionParts.h"

#include "plugins/framework/session/SessionBulkReport.h"
#include "plugins/framework/session/SessionWork.h"
#include "utils/platform/Pause.h"

#include <QPointer>
#include <QTimer>

#include <memory>

namespace CorvelSensorPlugin {
namespace Core {

// ---------------------------------------------------------------------------------------------
// Writes

SessionExchange::Reply DeviceSession::oWriteRetried(const QString& id, const QVariant& value, bool* gone)
{
    *gone = false;
    SessionExchange::Reply reply;
    for (int send = 0; send == 0 || send <= m_oPolicy.oWrite.nRetries; ++send) {
        if (send > 0) {
            // A request that did not go out (refused before sending) is not sent again.
            if (reply.bDone() || reply.bTold || reply.bUnsent || reply.bFinal || reply.bReported)
                break;
            if (!m_poExchange->bCheckConnection()) {
                *gone = true;
                break;
            }
        }
        // The family's write hook, or the exchange's write.
        reply = m_fWriteHook ? m_fWriteHook(id, value) : m_poExchange->oWrite(id, value);
    }
    return reply;
}

DeviceSession::Written DeviceSession::eWriteCollecting(const QString& id, const QVariant& value, QStringList* problems)
{
    bool gone = false;
    const SessionExchange::Reply reply = oWriteRetried(id, value, &gone);
    if (gone)
        return Written::Gone;
    if (reply.bDone())
        return Written::Done;
    if (reply.bReported)
        return reply.eResult == SessionExchange::Result::Refused ? Written::Refused : Written::Unanswered;
    if (reply.eResult == SessionExchange::Result::Unanswered && !m_poExchange->bCheckConnection())
        return Written::Gone;
    problems->append(reply.eResult == SessionExchange::Result::Refused ? oNotWrittenText(m_poView->oName(id), reply.oProblem)
                                                                        : oNotAnsweredText(m_poView->oName(id)));
    // The view shows what the device holds.
    bReadBack(id);
    return reply.eResult == SessionExchange::Result::Refused ? Written::Refused : Written::Unanswered;
}

bool DeviceSession::bReadBack(const QString& id)
{
    const SessionExchange::Reply reply = m_fReadHook ? m_fReadHook(id) : m_poExchange->oRead(id);
    if (reply.bDone())
        m_poView->vSetValue(id, reply.oValue);
    return reply.bDone();
}

void DeviceSession::vTellProblems(const QStringList& problems, bool closeProgress)
{
    if (problems.isEmpty())
        return;
    if (closeProgress)
        m_poView->vCloseProgress();
    m_poView->vTell(SessionView::Note::Warning, problems.size() == 1 ? problems.first() : oNotEveryWrittenText(problems));
}

DeviceSession::Written DeviceSession::eWrite(const QString& id, const QVariant& value)
{
    if (!m_bOnline)
        return Written::Gone;
    PollPause paused(this);
    QStringList problems;
    const Written written = eWriteCollecting(id, value, &problems);
    if (written == Written::Gone)
        vGoOfflineLost(false, oLostText());
    else
        vTellProblems(problems);
    return written;
}

DeviceSession::Written DeviceSession::eWriteRecord(const RecordWrite& write)
{
    if (!m_bOnline)
        return Written::Gone;
    // The send may run nested event loops: a window closed meanwhile takes the session.
    const QPointer<DeviceSession> self(this);
    SessionWork::Scope working(m_poWork, SessionWork::oWriting());
    if (write.nProgressLength > 0)
        m_poView->vShowProgress(write.nProgressLength);
    SessionExchange::Reply reply;
    const SessionBulkRun::Outcome sent =
        oRunSteps(SessionBulkRun::Kind::Write, {QStringLiteral("record")}, [&](const QString&) {
            reply = write.fSend();
            if (reply.bDone())
                return SessionBulkRun::Step::Done;
            if (reply.eResult == SessionExchange::Result::Unanswered && !reply.bTold && !reply.bReported)
                return SessionBulkRun::Step::Unanswered;
            return SessionBulkRun::Step::Failed;
        });
    if (!self)
        return Written::Gone;
    // The one request stands for every parameter the record carries.
    SessionBulkRun::Outcome outcome = sent;
    outcome.nTotal = write.oIds.size();
    outcome.nHandled = sent.nHandled * outcome.nTotal;
    outcome.nDone = sent.nDone * outcome.nTotal;
    if (!bReport(SessionBulkRun::Kind::Write, outcome, write.oLostText) || !m_bOnline)
        return m_bOnline ? Written::Unanswered : Written::Gone;
    if (reply.bDone()) {
        if (write.nProgressLength > 0)
            m_poView->vCloseProgress();
        return Written::Done;
    }
    const Written written = reply.eResult == SessionExchange::Result::Refused ? Written::Refused : Written::Unanswered;
    if (reply.bTold || reply.bReported)
        return written;
    if (write.nProgressLength > 0)
        m_poView->vCloseProgress();
    m_poView->vTell(SessionView::Note::Warning, write.fNotWrittenText(reply));
    // The view shows what the device holds.
    if (write.fReadBack)
        write.fReadBack();
    return written;
}

void DeviceSession::vEdit(const QString& id, const QVariant& value)
{
    for (auto& pending : m_oPending) {
        if (pending.first == id) {
            pending.second = value;
            m_poSendDelay->start();
            return;
        }
    }
    m_oPending.append(qMakePair(id, value));
    m_poSendDelay->start();
}

void DeviceSession::vDropEdits()
{
    m_oPending.clear();
    m_poSendDelay->stop();
}

bool DeviceSession::bEditPending(const QString& id) const
{
    for (const auto& pending : m_oPending) {
        if (pending.first == id)
            return true;
    }
    return false;
}

QList<QPair<QString, QVariant>> DeviceSession::oTakeEdits()
{
    QList<QPair<QString, QVariant>> pending;
    pending.swap(m_oPending);
    return pending;
}

void DeviceSession::vSendPending()
{
    m_poSendDelay->stop();
    const bool wait = m_oEditRules.fWait ? m_oEditRules.fWait()
                                         : m_oEditRules.bWaitForWork && m_poWork && m_poWork->bRunning();
    if (wait) {
        // Other work runs: the edits wait for its end.
        m_poSendDelay->start();
        return;
    }
    const QList<QPair<QString, QVariant>> pending = oTakeEdits();
    if (m_oEditRules.fBefore && !m_oEditRules.fBefore(pending))
        return;
    // The polls stay paused from the rules before the write through the rules after it, so that no
    // poll's answer lands between the write and what the view makes of it. The writes may run
    // nested event loops: a window closed meanwhile takes the session (the pause holds a guard).
    PollPause paused(this);
    const QPointer<DeviceSession> self(this);
    // Offline the edits stay in the view only.
    bool stopped = !m_bOnline;
    QStringList problems;
    for (auto edit = pending.cbegin(); !stopped && edit != pending.cend(); ++edit) {
        if (!m_bOnline) {
            // A write whose own path lost the device has taken the session offline: no more sends.
            stopped = true;
        } else if (eWriteCollecting(edit->first, edit->second, &problems) == Written::Gone) {
            vGoOfflineLost(false, oLostText());
            stopped = true;
        }
    }
    if (!stopped)
        vTellProblems(problems);
    if (self && m_oEditRules.fAfter)
        m_oEditRules.fAfter(pending);
}

bool DeviceSession::bWriteAllThrough(const QStringList& ids, const ViewWrite& write)
{
    return bViewWrites(ids, [this, &ids](int index) { return m_poView->oValue(ids.at(index)); }, write);
}

bool DeviceSession::bSendEditsThrough(const QList<QPair<QString, QVariant>>& edits, const ViewWrite& write)
{
    QStringList ids;
    for (const auto& edit : edits)
        ids << edit.first;
    return bViewWrites(ids, [&edits](int index) { return edits.at(index).second; }, write);
}

bool DeviceSession::bViewWrites(const QStringList& ids, const std::function<QVariant(int)>& valueAt,
                                const ViewWrite& write)
{
    if (!m_bOnline)
        return false;  // offline the values stay in the view only
    // The view's write may close the window, and the session goes with it.
    const QPointer<DeviceSession> self(this);
    bool closed = false;
    int next = 0;
    const SessionBulkRun::Outcome outcome =
        oRunSteps(SessionBulkRun::Kind::Write, ids, [&](const QString& id) {
            const Written written = write(id, valueAt(next++));
            closed = written == Written::Closed;
            return eBulkStep(written);
        });
    if (closed || !self)
        return false;
    // The view has told what its writes did, a lost device too: offline once, nothing more told.
    if (outcome.eEnd == SessionBulkRun::End::Lost) {
        vGoOffline();
        return false;
    }
    return bReport(SessionBulkRun::Kind::Write, outcome) && m_bOnline;
}

SessionBulkRun::Outcome DeviceSession::oWriteAllBy(const QStringList& ids,
                                                   const std::function<SessionBulkRun::Step(const QString&)>& step,
                                                   const std::function<QStringList()>& problems)
{
    PollPause paused(this);
    SessionBulkRun::Outcome outcome;
    if (m_bOnline) {
        outcome = oRunSteps(SessionBulkRun::Kind::Write, ids, step);
        bReport(SessionBulkRun::Kind::Write, outcome);
        // A lost device has said what was not written, once.
        if (outcome.eEnd == SessionBulkRun::End::Lost)
            return outcome;
    } else if (m_oPolicy.oBulk.bWriteAllOffline) {
        outcome = SessionBulkRun(SessionBulkRun::Hooks()).oRun(ids, step);
    } else {
        outcome.eEnd = SessionBulkRun::End::Aborted;
        outcome.nTotal = ids.size();
        return outcome;
    }
    // The view's steps run under the view's progress: it stays as it is.
    vTellProblems(problems ? problems() : QStringList(), false);
    return outcome;
}

} // namespace Core
} // namespace CorvelSensorPlugin

#include "plugins/framework/session/DeviceSession.h"
#include "plugins/framework/session/DeviceSessionParts.h"

#include "plugins/framework/session/SessionBulkReport.h"
#include "plugins/framework/session/SessionWork.h"
#include "utils/ProgressBarUi.h"
#include "utils/platform/Pause.h"

#include <QEventLoop>
#include <QPointer>
#include <QTimer>

#include <memory>

namespace CorvelSensorPlugin {
namespace Core {

DeviceSession::DeviceSession(SessionExchange* exchange, SessionView* view, SessionWork* work,
                             const SessionPolicy& policy, QObject* parent)
    : QObject(parent)
    , m_poExchange(exchange)
    , m_poView(view)
    , m_poWork(work)
    , m_oPolicy(policy)
    , m_oMisses(policy.oTiming.nPollMisses)
    , m_poPollTimer(new QTimer(this))
    , m_poSendDelay(new QTimer(this))
    , m_poWatchdog(new QTimer(this))
{
    // (Named for the tests that time the device's silence by them.)
    m_poPollTimer->setObjectName(QStringLiteral("sessionPollTimer"));
    m_poWatchdog->setObjectName(QStringLiteral("sessionWatchdog"));
    m_poPollTimer->setSingleShot(true);
    m_poPollTimer->setTimerType(Qt::PreciseTimer);
    m_poPollTimer->setInterval(Utils::Platform::Pause::scaled(policy.oTiming.nPollIntervalMs));
    connect(m_poPollTimer, &QTimer::timeout, this, &DeviceSession::vPoll);
    m_poSendDelay->setSingleShot(true);
    m_poSendDelay->setInterval(Utils::Platform::Pause::scaled(policy.oWrite.nSendDelayMs));
    connect(m_poSendDelay, &QTimer::timeout, this, &DeviceSession::vSendPending);
    m_poWatchdog->setSingleShot(true);
    m_poWatchdog->setInterval(Utils::Platform::Pause::scaled(policy.oWatchdog.nPeriodMs));
    connect(m_poWatchdog, &QTimer::timeout, this, &DeviceSession::vWatch);
}

QString DeviceSession::oSilentText()
{
    return tr("The sensor did not answer. Please make sure it is properly connected.");
}

QString DeviceSession::oSilentAtConnectText()
{
    return tr("The sensor did not respond, please make sure it is properly connected to the selected port and try "
              "again");
}

QString DeviceSession::oNoMatchText()
{
    return tr("The connected sensor does not match currently selected sensor, please try again with the proper "
              "sensor");
}

QString DeviceSession::oLostText()
{
    return tr("The sensor did not respond, please make sure it is properly connected.");
}

QString DeviceSession::oCommandUnconfirmedText()
{
    return tr("The sensor did not confirm the command.");
}

QString DeviceSession::oCommandRefusedText(const QString& problem)
{
    return tr("The sensor refused the command (%1).").arg(problem);
}

QString DeviceSession::oNotWrittenText(const QString& name, const QString& problem)
{
    return tr("\"%1\" was not written: %2").arg(name, problem);
}

QString DeviceSession::oNotAnsweredText(const QString& name)
{
    return tr("\"%1\" was not written: the sensor did not answer.").arg(name);
}

QString DeviceSession::oNotEveryWrittenText(const QStringList& problems)
{
    return tr("Not every parameter was written:") + QLatin1Char('\n') + problems.join(QLatin1Char('\n'));
}

QString DeviceSession::oUnconfirmedText(const QString& name)
{
    return tr("The sensor did not confirm the new value of \"%1\".").arg(name);
}

QString DeviceSession::oRefusedText(const QString& name, const QString& error)
{
    return tr("The sensor refused the new value of \"%1\" (error %2).").arg(name, error);
}

QString DeviceSession::oNotReadBackText(const QString& reason, bool lastValueShown)
{
    return reason + QLatin1Char(' ')
           + (lastValueShown ? tr("It could not be read back; the last value read from the sensor is shown.")
                             : tr("It could not be read back; the value shown may differ from the sensor's."));
}

// ---------------------------------------------------------------------------------------------
// Connect

bool DeviceSession::bConnect()
{
    // The question may run a nested event loop: a window closed meanwhile takes the session.
    const QPointer<DeviceSession> self(this);
    const SessionView::Direction direction = eChooseDirection();
    if (!self || direction == SessionView::Direction::Cancelled)
        return false;
    return bConnect(direction);
}

SessionView::Direction DeviceSession::eChooseDirection()
{
    return m_oPolicy.oConnect.bOffersPcToSensor ? m_poView->eChooseDirection() : SessionView::Direction::SensorToPc;
}

bool DeviceSession::bConnect(SessionView::Direction direction)
{
    if (direction == SessionView::Direction::Cancelled)
        return false;
    const bool read = direction == SessionView::Direction::SensorToPc;
    SessionWork::Scope working(m_poWork, SessionWork::oConnecting());
    // The view's steps may run a nested event loop: a window closed meanwhile takes the session.
    const QPointer<DeviceSession> self(this);
    if (m_oViewSteps.fOpen && !m_oViewSteps.fOpen(direction))
        return false;
    if (!self)
        return false;
    const int progress = read ? m_oPolicy.oConnect.nReadProgressLength : m_oPolicy.oConnect.nWriteProgressLength;
    if (progress > 0)
        m_poView->vShowProgress(progress);
    m_bFinding = true;
    const bool found = m_oViewSteps.fFind ? m_oViewSteps.fFind() : bFindDevice();
    if (!self)
        return false;
    m_bFinding = false;
    if (!found)
        return false;
    m_bOnline = true;
    m_oMisses.vAnswered();
    if (m_oPolicy.oWatchdog.nPeriodMs > 0) {
        vScaleWatchdog();
        m_poWatchdog->start();
    }
    m_poView->vShowOnline(true);
    const auto stopped = [this]() { return m_poWork && m_poWork->bStopRequested(); };
    if (m_oViewSteps.fTransfer) {
        m_bLiveSwitched = false;
        m_oViewSteps.fTransfer(direction);
        if (!self || !m_bOnline || stopped())
            return false;
        if (!m_bLiveSwitched && (!m_oViewSteps.fLiveAfterTransfer || m_oViewSteps.fLiveAfterTransfer()))
            vSetLiveData(true);
        return true;
    }
    read ? bReadAllSteps() : bWriteAllSteps();
    if (!m_bOnline)
        return false;  // the device was lost: offline, told
    m_poView->vCloseProgress();
    if (stopped())
        return false;  // the window closes
    vSetLiveData(true);
    return true;
}

bool DeviceSession::bFindDevice()
{
    const auto stopped = [this]() { return m_poWork && m_poWork->bStopRequested(); };
    bool answered = false;
    for (int attempt = 0; !answered && attempt < m_oPolicy.oConnect.nAttempts && !stopped(); ++attempt)
        answered = m_poExchange->bCheckOnConnect();
    SessionExchange::Identity identity = SessionExchange::Identity::Unanswered;
    bool other = false;
    for (int attempt = 0; answered && identity != SessionExchange::Identity::Matches
                          && (!other || m_oPolicy.oConnect.bRetriesOtherDevice)
                          && attempt < m_oPolicy.oConnect.nIdentifyAttempts && !stopped();
         ++attempt) {
        identity = m_poExchange->eIdentify();
        other = other || identity == SessionExchange::Identity::Other;
    }
    if (identity == SessionExchange::Identity::Matches)
        return true;
    if (m_oViewSteps.fNotFound) {
        m_oViewSteps.fNotFound(other, stopped());
        return false;
    }
    m_poView->vCloseProgress();
    // The user stopped the connect to close the window: nothing to tell. A device that never
    // answered is not called another one.
    if (stopped())
        return false;
    const QString text = m_fNotFoundText ? m_fNotFoundText() : other ? oNoMatchText() : oSilentText();
    if (!text.isEmpty())
        m_poView->vTell(SessionView::Note::Refused, text);
    return false;
}

// ---------------------------------------------------------------------------------------------
// Bulk sequences

SessionBulkRun::Outcome DeviceSession::oRunSteps(SessionBulkRun::Kind kind, const QStringList& ids,
                                                 const std::function<SessionBulkRun::Step(const QString&)>& step)
{
    PollPause paused(this);
    SessionBulkRun::Hooks hooks;
    hooks.poWork = m_poWork;
    hooks.eKind = kind;
    // A session gone offline meanwhile sends no check: the next step ends the sequence.
    hooks.fCheckConnection = [this]() { return !(m_bOnline || m_bFinding) || m_poExchange->bCheckConnection(); };
    hooks.fCancelled = [this]() { return m_poView->bProgressCancelled(); };
    hooks.fGoOn = [this]() { return m_bOnline || m_bFinding; };
    return SessionBulkRun(hooks).oRun(ids, step);
}

bool DeviceSession::bReport(SessionBulkRun::Kind kind, const SessionBulkRun::Outcome& outcome, const QString& lostText)
{
    SessionBulkReport::Reactions reactions;
    reactions.fLost = [this, &lostText](const QString& text) { vGoOffline(lostText.isEmpty() ? text : lostText); };
    reactions.fCancelled = [this](const QString& text) {
        m_poView->vCloseProgress();
        m_poView->vTell(SessionView::Note::Information, text);
    };
    return SessionBulkReport(reactions).bTake(kind, outcome);
}

bool DeviceSession::bRun(SessionBulkRun::Kind kind, const QStringList& ids,
                         const std::function<SessionBulkRun::Step(const QString&)>& step,
                         SessionBulkRun::Outcome* outcome)
{
    *outcome = oRunSteps(kind, ids, step);
    return bReport(kind, *outcome);
}

bool DeviceSession::bReadAllSteps()
{
    const int pause = m_oPolicy.oBulk.nReadPauseMs;
    SessionBulkRun::Outcome outcome;
    return bRun(SessionBulkRun::Kind::Read, m_poView->oReadIds(),
                [this, pause](const QString& id) {
                    Utils::Platform::Pause::sleep(pause);
                    const SessionExchange::Reply reply = m_poExchange->oRead(id);
                    switch (reply.eResult) {
                    case SessionExchange::Result::Done:
                        m_poView->vSetValue(id, reply.oValue);
                        return SessionBulkRun::Step::Done;
                    case SessionExchange::Result::Refused:
                        return SessionBulkRun::Step::Failed;  // the value stays as it was
                    case SessionExchange::Result::Unanswered:
                        break;
                    }
                    return SessionBulkRun::Step::Unanswered;
                },
                &outcome);
}

bool DeviceSession::bWriteAllSteps()
{
    return bWriteValues(m_poView->oWriteIds(), [this](const QString& id) { return m_poView->oValue(id); });
}

bool DeviceSession::bWriteValues(const QStringList& ids, const std::function<QVariant(const QString&)>& valueOf)
{
    const int pause = m_oPolicy.oBulk.nWritePauseMs;
    QStringList problems;
    SessionBulkRun::Outcome outcome;
    const bool completed = bRun(SessionBulkRun::Kind::Write, ids,
                                [this, pause, &problems, &valueOf](const QString& id) {
                                    const Written written = eWriteCollecting(id, valueOf(id), &problems);
                                    Utils::Platform::Pause::sleep(pause);
                                    return eBulkStep(written);
                                },
                                &outcome);
    // A lost device says what was not written, once; nothing else is told then.
    if (outcome.eEnd != SessionBulkRun::End::Lost)
        vTellProblems(problems);
    return completed;
}

bool DeviceSession::bReadAll()
{
    if (!m_bOnline)
        return false;
    SessionWork::Scope working(m_poWork, SessionWork::oReading());
    PollPause paused(this);
    m_poView->vShowProgress(m_oPolicy.oBulk.nReadProgressLength);
    const bool completed = bReadAllSteps();
    m_poView->vCloseProgress();
    return completed;
}

bool DeviceSession::bWriteAll()
{
    return m_bOnline && bWriteAllShown(m_oPolicy.oBulk.nWriteProgressLength);
}

bool DeviceSession::bWriteAllShown(int progressLength, const std::function<bool()>& write, bool closeProgress)
{
    SessionWork::Scope working(m_poWork, SessionWork::oWriting());
    PollPause paused(this);
    m_poView->vShowProgress(progressLength);
    const bool completed = write ? write() : bWriteAllSteps();
    // A device lost meanwhile has closed the progress with the session's offline transition.
    if (m_bOnline && closeProgress)
        m_poView->vCloseProgress();
    return completed && m_bOnline;
}

bool DeviceSession::bApplySettingsFile(bool loadedCompletely, const std::function<bool()>& write)
{
    // A file that failed to load, or loaded only in part, changes nothing on the device.
    if (!loadedCompletely)
        return false;
    // Offline the tree holds the file; it goes to the device with the next write. The view's own
    // write of the file runs under the file's progress too: it closes after that write.
    return !m_bOnline || bWriteAllShown(m_oPolicy.oBulk.nSettingsFileProgressLength, write,
                                        !m_oPolicy.oBulk.bSettingsFileProgressRunsOut);
}

// ---------------------------------------------------------------------------------------------
// Factory reset

bool DeviceSession::bFactoryReset()
{
    return m_bOnline && bAskFactoryReset() && bFactoryResetConfirmed();
}

bool DeviceSession::bAskFactoryReset()
{
    if (m_fResetQuestion)
        return m_fResetQuestion();
    return m_poView->bConfirm(tr("Restore factory defaults"),
                              tr("All settings will be restored to factory defaults, continue ?"));
}

bool DeviceSession::bFactoryResetConfirmed()
{
    if (!m_bOnline)
        return false;
    SessionWork::Scope working(m_poWork, SessionWork::oWriting());
    PollPause paused(this);
    m_poView->vShowProgress(m_oPolicy.oTiming.nResetProgressLength);
    SessionExchange::Reply reply = m_poExchange->oCommand(SessionExchange::Command::FactoryReset);
    for (int attempt = 1; attempt < m_oPolicy.oTiming.nResetAttempts && !reply.bDone() && !reply.bTold && m_bOnline; ++attempt)
        reply = m_poExchange->oCommand(SessionExchange::Command::FactoryReset);
    // Whatever the answer, the view shows what the device holds now (unless the policy reads
    // back only what the device confirmed).
    const bool readBack = reply.bDone() || !m_oPolicy.oTiming.bResetReadBackWhenDone;
    if (readBack) {
        Utils::Platform::Pause::sleep(m_oPolicy.oTiming.nResetReadPauseMs);
        if (m_oViewSteps.fReadAll)
            m_oViewSteps.fReadAll();
        else
            bReadAllSteps();
    }
    if (m_bOnline && (!m_oViewSteps.fReadAll || !readBack))
        m_poView->vCloseProgress();
    // A reset the device left unanswered is told, after the loss of the device if it went.
    if (!reply.bDone() && !reply.bTold)
        m_poView->vTell(SessionView::Note::Warning,
                        reply.eResult == SessionExchange::Result::Unanswered
                            ? tr("The sensor did not confirm the factory reset.")
                            : tr("The sensor refused the factory reset (%1).").arg(reply.oProblem));
    return reply.bDone() && m_bOnline;
}

// ---------------------------------------------------------------------------------------------
// Device commands, read-backs

SessionExchange::Reply DeviceSession::oRunCommand(SessionExchange::Command command, int progressSteps, bool readBack,
                                                 const CommandText& problemText)
{
    if (!m_bOnline)
        return SessionExchange::Reply();
    SessionWork::Scope working(m_poWork, SessionWork::oWriting());
    PollPause paused(this);
    if (progressSteps > 0)
        m_poView->vShowProgress(progressSteps);
    const SessionExchange::Reply reply = m_poExchange->oCommand(command);
    if (reply.bDone()) {
        const bool viewReads = readBack && m_oViewSteps.fReadAll;
        if (viewReads)
            m_oViewSteps.fReadAll();  // the view's progress runs to its own end
        else if (readBack)
            bReadAllSteps();
        if (m_bOnline && progressSteps > 0 && !viewReads)
            m_poView->vCloseProgress();
        return reply;
    }
    m_poView->vCloseProgress();
    if (reply.bTold)
        return reply;
    const QString text = problemText ? problemText(reply)
                         : reply.eResult == SessionExchange::Result::Unanswered ? oCommandUnconfirmedText()
                                                                                 : oCommandRefusedText(reply.oProblem);
    if (!text.isEmpty())
        m_poView->vTell(SessionView::Note::Warning, text);
    return reply;
}

bool DeviceSession::bReadBack(const QStringList& ids, int pauseMs)
{
    QList<Read> reads;
    for (const QString& id : ids)
        reads.append({id, pauseMs, 0});
    if (!bReadEach(reads))
        return false;
    Utils::Platform::Pause::sleep(pauseMs);
    return true;
}

bool DeviceSession::bReadEach(const QList<Read>& reads, QStringList* unread)
{
    // The window's work: a close meanwhile asks first.
    SessionWork::Scope working(m_poWork, SessionWork::oReading());
    PollPause paused(this);
    for (const Read& read : reads) {
        if (!m_bOnline)
            return false;
        Utils::Platform::Pause::sleep(read.nPauseBeforeMs);
        if (!bReadBack(read.oId) && unread)
            unread->append(read.oId);
        Utils::Platform::Pause::sleep(read.nPauseAfterMs);
    }
    return m_bOnline;
}

// ---------------------------------------------------------------------------------------------
// Status poll, offline, closing

void DeviceSession::vSetLiveData(bool on)
{
    m_bLiveSwitched = true;
    m_bLiveData = on && m_bOnline && !m_bPollsEnded;
    m_poView->vSetLiveDisplay(m_bLiveData);
    if (m_bLiveData)
        vTimePoll();
    else
        m_poPollTimer->stop();
}

void DeviceSession::vSetViewPolls(ViewPolls polls)
{
    m_oViewPolls = std::move(polls);
}

void DeviceSession::vTimePoll()
{
    // One request of the view's at a time: the end of the one in flight times the next.
    const bool inFlight = m_oViewPolls.fInFlight && m_oViewPolls.fInFlight();
    if (m_bOnline && m_bLiveData && !m_bPollsEnded && m_nPollPauses == 0 && !inFlight)
        vStartPollTimer();
}

void DeviceSession::vStartPollTimer()
{
    // Scaled when started, as every pause is: a test that connects at a short time scale and
    // then goes back to the real one polls at the family's real pace from then on.
    m_poPollTimer->start(Utils::Platform::Pause::scaled(m_oPolicy.oTiming.nPollIntervalMs));
}

void DeviceSession::vStopPollTimer()
{
    m_poPollTimer->stop();
}

bool DeviceSession::bPollTimed() const
{
    return m_poPollTimer->isActive();
}

DeviceSession::PollPause::PollPause(DeviceSession* session)
    : m_poSession(session)
{
    if (m_poSession)
        m_poSession->vPausePolls();
}

DeviceSession::PollPause::~PollPause()
{
    if (m_poSession)
        m_poSession->vResumePolls();
}

void DeviceSession::vPausePolls()
{
    ++m_nPollPauses;
    m_poPollTimer->stop();
}

void DeviceSession::vResumePolls()
{
    // A poll already sent ends before the requests of the paused work, which queue behind it; the
    // next one is timed when the last pause ends.
    if (m_nPollPauses > 0 && --m_nPollPauses == 0)
        vTimePoll();
}

void DeviceSession::vEndPolls()
{
    m_bPollsEnded = true;
    m_oViewPolls = ViewPolls();
    vPollEnded();
    vStopPolls();
    // The watch is a poll of its own: it ends with the window's polls.
    m_poWatchdog->stop();
}

void DeviceSession::vPoll()
{
    if (!m_bOnline || !m_bLiveData || m_bPollsEnded || m_nPollPauses > 0)
        return;
    // No poll slips between the requests of other work; it goes on after it.
    if (m_poWork && m_poWork->bRunning()) {
        vStartPollTimer();
        return;
    }
    if (m_oViewPolls.fRequest) {
        // The view's request is handed to the channel without waiting: it holds no other request's
        // wait, so it goes out in its turn whatever waits (another window's read, this window's
        // watchdog); its end times the next one.
        if (!(m_oViewPolls.fInFlight && m_oViewPolls.fInFlight()))
            m_oViewPolls.fRequest();
        return;
    }
    if (bOthersWaiting()) {
        // The session's own poll waits for its answer: it does not start inside the wait of any
        // window's request or a pause, where it would hold that wait until it ends (with several
        // windows polling, their polls would stack up on each other's waits and the request
        // below, a connection's reading for one, might never get its turn again). Still timed
        // (the poll is due), and sent as soon as the last wait has ended, in its turn among the
        // other windows' put-off polls.
        vStartPollTimer();
        if (!m_bPollPutOff) {
            m_bPollPutOff = true;
            vAfterOthersWaiting([this] {
                m_bPollPutOff = false;
                if (m_poPollTimer->isActive()) {
                    m_poPollTimer->stop();
                    vPoll();
                }
            });
        }
        return;
    }
    vTakePollReply(m_poExchange->oPoll());
}

void DeviceSession::vTakePollReply(const SessionExchange::Reply& reply)
{
    if (reply.bDone()) {
        vPollAnswered();
        m_poView->vTakeLiveData(reply.oValue);
    } else if (!bPollMissed()) {
        return;
    }
    vTimePoll();
}

void DeviceSession::vPollAnswered()
{
    m_oMisses.vAnswered();
    vPollEnded();
}

void DeviceSession::vPollEnded()
{
    if (m_poPollEnd)
        m_poPollEnd->quit();
}

bool DeviceSession::bGiveWayToPoll()
{
    if (!m_bWatchIdentifying)
        return true;
    // A poll whose report never comes (its channel gone) holds the identification no longer
    // than this.
    constexpr int LongestPollMs = 10000;
    const QPointer<DeviceSession> self(this);
    QTimer longest;
    longest.setSingleShot(true);
    longest.start(LongestPollMs);
    while (m_bOnline && !m_bPollsEnded && m_oViewPolls.fInFlight && m_oViewPolls.fInFlight() && longest.isActive()) {
        QEventLoop loop;
        connect(&longest, &QTimer::timeout, &loop, &QEventLoop::quit);
        m_poPollEnd = &loop;
        // As a pause: no input meanwhile (what the user does waits for the request's own wait),
        // and another window's sequence that would hold it waits for its end.
        const bool waited = Utils::Platform::Pause::wait(loop);
        if (!self)
            return false;
        m_poPollEnd = nullptr;
        // The program quits: no event comes any more, neither the poll's end nor the longest
        // wait's, and the request is not sent.
        if (!waited) {
            m_bWatchQuitting = true;
            return false;
        }
    }
    return m_bOnline && !m_bPollsEnded;
}

bool DeviceSession::bPollMissed(const QString& lostText)
{
    vPollEnded();
    // A poll that ends after the session gave the device up (its window closing, the channel
    // let go) is no sign of a lost device: nothing is checked and nothing told.
    if (!m_bOnline || m_bPollsEnded)
        return false;
    if (!m_oMisses.bMissed())
        return true;
    // The check (or the view's step) may wait in a nested event loop: a window closed meanwhile
    // takes the session.
    const QPointer<DeviceSession> self(this);
    const std::function<bool()> lost = m_oViewPolls.fLost;
    bool there = false;
    if (lost)
        there = lost();
    else if (m_oPolicy.oTiming.bCheckWhenMissed)
        there = m_poExchange->bCheckConnection();
    else if (m_oPolicy.oTiming.bCheckWhenGone)
        m_poExchange->bCheckConnection();
    if (!self)
        return false;
    if (!there) {
        if (lostText.isEmpty())
            vGoOfflineLost(false, oLostText());
        else
            vGoOffline(lostText);
        return false;
    }
    return m_bOnline;
}

bool DeviceSession::bOthersWaiting()
{
    return Utils::ProgressBarUi::bAnyWaiting() || Utils::Platform::Pause::bPausing();
}

void DeviceSession::vAfterOthersWaiting(std::function<void()> run)
{
    // The end of the pause first when one runs: a wait begun after it is put off behind again.
    if (Utils::Platform::Pause::bPausing())
        Utils::Platform::Pause::vAfterPauses(this, std::move(run));
    else
        Utils::ProgressBarUi::vAfterWaits(this, std::move(run));
}

void DeviceSession::vScaleWatchdog()
{
    // Scaled as the poll timer is, when it is started: a test that connects at a short time
    // scale and then goes back to the real one watches at the family's real period from then on.
    m_poWatchdog->setInterval(Utils::Platform::Pause::scaled(m_oPolicy.oWatchdog.nPeriodMs));
}

void DeviceSession::vWatch()
{
    if (!m_bOnline || m_bPollsEnded || m_oPolicy.oWatchdog.nPeriodMs <= 0)
        return;
    vScaleWatchdog();
    if ((m_poWork && m_poWork->bRunning()) || m_poExchange->bBusy()) {
        m_poWatchdog->start();
        return;
    }
    // Nor inside the wait of any request or a pause (another window's read, or identification):
    // it would hold them until it has ended, and with many windows connected their
    // identifications would stack up on each other. It runs once they have ended.
    if (bOthersWaiting()) {
        if (!m_bWatchPutOff) {
            m_bWatchPutOff = true;
            vAfterOthersWaiting([this] {
                m_bWatchPutOff = false;
                vWatch();
            });
        }
        return;
    }
    // An identification may run a nested event loop: a window closed meanwhile takes the session.
    // The polls go on between its requests: a device gone silent meanwhile is found by them, and
    // the identifications end with the connection.
    const QPointer<DeviceSession> self(this);
    bool other = false;
    bool matched = false;
    m_bWatchIdentifying = true;
    m_bWatchQuitting = false;
    for (int attempt = 0; attempt < m_oPolicy.oWatchdog.nIdentifications && !matched; ++attempt) {
        const SessionExchange::Identity identity = m_poExchange->eIdentify();
        if (!self)
            return;
        if (!m_bOnline || m_bWatchQuitting)
            break;
        matched = identity == SessionExchange::Identity::Matches;
        other = other || identity == SessionExchange::Identity::Other;
    }
    m_bWatchIdentifying = false;
    if (!m_bOnline)
        return;
    // A program that quits has not lost its device: the check comes again a period later.
    if (matched || m_bWatchQuitting) {
        m_poWatchdog->start();
        return;
    }
    vGoOfflineLost(other, m_fWatchLostText ? m_fWatchLostText() : other ? oNoMatchText() : oLostText());
}

bool DeviceSession::bWatching() const
{
    return m_poWatchdog->isActive();
}

void DeviceSession::vSetWatching(bool on)
{
    if (on && m_bOnline && !m_bPollsEnded && m_oPolicy.oWatchdog.nPeriodMs > 0)
        m_poWatchdog->start();
    else if (!on)
        m_poWatchdog->stop();
}

void DeviceSession::vStop()
{
    vPollEnded();
    vStopPolls();
    m_poWatchdog->stop();
    m_oPending.clear();
    m_poSendDelay->stop();
}

void DeviceSession::vStopPolls()
{
    m_poPollTimer->stop();
    if (m_bLiveData) {
        m_bLiveData = false;
        m_poView->vSetLiveDisplay(false);
    }
}

void DeviceSession::vDisconnect()
{
    if (!m_bOnline)
        return;
    m_bOnline = false;
    vStop();
}

void DeviceSession::vGoOffline(const QString& text)
{
    if (!m_bOnline)
        return;  // one offline transition, one message
    m_bOnline = false;
    vStop();
    m_poView->vCloseProgress();
    m_poView->vShowOnline(false);
    if (!text.isEmpty())
        m_poView->vTell(SessionView::Note::Lost, text);
}

void DeviceSession::vGoOfflineLost(bool other, const QString& text)
{
    if (!m_fLostTold) {
        vGoOffline(text);
        return;
    }
    if (!m_bOnline)
        return;
    vGoOffline();
    m_fLostTold(other);
}

bool DeviceSession::bMayClose()
{
    return !m_poWork || m_poWork->bMayClose();
}

} // namespace Core
} // namespace CorvelSensorPlugin

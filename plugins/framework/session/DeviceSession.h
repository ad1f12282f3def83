#pragma once

#include "plugins/framework/session/SessionBulkRun.h"
#include "plugins/framework/session/SessionExchange.h"
#include "plugins/framework/session/SessionMissAllowance.h"
#include "plugins/framework/session/SessionPolicy.h"
#include "plugins/framework/session/SessionView.h"

#include <QCoreApplication>
#include <QList>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <utility>

class QEventLoop;
class QTimer;

namespace CorvelSensorPlugin {
namespace Core {

class SessionWork;

// One device session: what a window does with its device, over one exchange and shown by one
// view. The connect (connection check, identification, the direction: "Sensor -> PC" reads all,
// "PC -> Sensor" writes all; the automatic connect reads), the bulk sequences (read all, write
// all, a settings file) with their stop rule, cancel and one report of what was not done, the
// confirmed writes behind the send delay, the factory reset, the status poll (its pace, also of
// a view's own asynchronous requests, and its allowance of misses), and one offline transition
// with one message. Its work is the window's (SessionWork):
// a close while it runs waits for the step in flight or asks.
class DeviceSession : public QObject
{
    Q_DECLARE_TR_FUNCTIONS(DeviceSession)

public:
    // What a write gave: written; refused, or unanswered with the device still there (both
    // reported and read back); or unanswered with the device gone. Closed: the window went during
    // a view's own write (ViewWrite), and the session with it.
    enum class Written { Done, Refused, Unanswered, Gone, Closed };

    DeviceSession(SessionExchange* exchange, SessionView* view, SessionWork* work, const SessionPolicy& policy,
                  QObject* parent = nullptr);

    bool bOnline() const { return m_bOnline; }
    bool bLiveData() const { return m_bLiveData; }
    const SessionPolicy& policy() const { return m_oPolicy; }

    // The direction is chosen (only "Sensor -> PC" when the policy offers no other), then the
    // connect runs; false when it was cancelled or failed (the user was told why).
    bool bConnect();
    // The direction choice alone, for a view that connects through bConnect(direction) later.
    SessionView::Direction eChooseDirection();
    bool bConnect(SessionView::Direction direction);
    // The automatic connect: "Sensor -> PC" without asking.
    bool bAutoConnect() { return bConnect(SessionView::Direction::SensorToPc); }

    // true when the sequence completed; a lost device leaves the session offline.
    bool bReadAll();
    bool bWriteAll();
    // A settings file loaded into the view: only a complete load goes to a connected device.
    // write: the view's write of the loaded values, for a family that writes them its own way
    // (its whole record; true when the device took them) in place of the session's write-all;
    // it runs as the session's work under the file's progress, which closes once it has ended.
    bool bApplySettingsFile(bool loadedCompletely, const std::function<bool()>& write = std::function<bool()>());

    // One value to the device, confirmed; a write not done is reported and read back.
    Written eWrite(const QString& id, const QVariant& value);
    // An edit: written once the send delay has passed without a further edit (connected only;
    // edits made meanwhile wait while other work runs, or while the view's rules say so).
    void vEdit(const QString& id, const QVariant& value);
    bool bEditsPending() const { return !m_oPending.isEmpty(); }
    // Whether an edit of id waits for the send delay (the view shows it, the device has it not yet).
    bool bEditPending(const QString& id) const;
    // The edits waiting for the send delay, taken out: the last value of each id, in the order the
    // ids were first edited.
    QList<QPair<QString, QVariant>> oTakeEdits();
    // The end of the send delay, now: the edits wait while other work runs (or the view's rules
    // say so); otherwise they are taken, the view's rules see them once (EditRules::fBefore), and
    // then they are written and the view is told (EditRules::fAfter). Each edit is written
    // confirmed (the write hook's or the exchange's write, with the policy's retries), one not
    // done reported and read back, what was not written told once; a device lost meanwhile goes
    // offline once with one message, and nothing more is sent once the session is offline (offline
    // nothing is written: the edits stay in the view).
    void vSendPending();
    // A view whose family has rules around the edits of the send delay (the modes that keep them
    // in the view, a command that takes them, what follows their write). Each empty one is none.
    struct EditRules
    {
        // Whether the edits wait for another send delay now, in place of the wait while other
        // work runs (bWaitForWork).
        std::function<bool()> fWait;
        // With no fWait: whether the edits wait while other work runs (false: they never wait).
        bool bWaitForWork = true;
        // Once at the end of the send delay, with the edits taken (none too): true when they are
        // to be written; false when the view kept them or dealt with them itself.
        std::function<bool(const QList<QPair<QString, QVariant>>& edits)> fBefore;
        // Once after their write, whatever became of it (the session may be offline then).
        std::function<void(const QList<QPair<QString, QVariant>>& edits)> fAfter;
    };
    void vSetEditRules(EditRules rules) { m_oEditRules = std::move(rules); }
    // The edits waiting for the send delay forgotten (the view's values were replaced).
    void vDropEdits();
    // The send delay's timer (its interval the policy's), started by each edit; its end is
    // vSendPending(). The session holds the edits of every view (vEdit): the family's rules around
    // them are EditRules, and a family that writes them its own way does so from its rules before
    // the write (through bSendEditsThrough(), or as a record written as a whole) and returns false
    // there (the IO-Link chart windows: the whole path, step by step, is told at the top of
    // IoLinkSessionExchange.h).
    QTimer* poSendDelayTimer() const { return m_poSendDelay; }

    // A family that writes each value its own way (its requests, retries, read-backs, confirmations
    // and what it tells the user): its write of one value, and what came of it. Done; Refused or
    // Unanswered (the user has heard of it from the view); Gone (the device is lost and the view
    // has told so: the session goes offline without a word of its own); Closed (the window went
    // during the write, and the session with it: nothing of either is touched any more).
    using ViewWrite = std::function<Written(const QString& id, const QVariant& value)>;
    // Write-all through the view's write: the ids in order, each with the view's value as it stands
    // at its turn. The edits of the send delay through it: each edit with its value, in order.
    // Either runs as the session's work (a close meanwhile waits for the write in flight or asks;
    // stopped, nothing more is written and the user is told what was), the polls paused; nothing is
    // written offline, nothing more once the session is offline or a write said Gone or Closed.
    // True when every value was handed over and the session is online at their end.
    bool bWriteAllThrough(const QStringList& ids, const ViewWrite& write);
    bool bSendEditsThrough(const QList<QPair<QString, QVariant>>& edits, const ViewWrite& write);

    // A record written as a whole (a device that keeps its parameters in one record): one
    // request that carries several parameters, as the session's work. Its send is the view's (the
    // record read, patched and written; bTold when nothing went out and the user has heard why).
    // A write the device refused, or left unanswered while it still answers the connection check,
    // is told once (the view's text) and read back (the view's read); one unanswered with the
    // connection check unanswered too goes offline once, with lostText (empty: what a write-all
    // tells, counted over the parameters the record carries); a cancel before it went out is told
    // as a write-all's (not written: Unanswered). A close while it runs waits for the write in
    // flight or asks.
    struct RecordWrite
    {
        QStringList oIds;                         // the parameters the record carries
        int nProgressLength = 0;                  // 0: the view's progress, shown already, runs to its end
        std::function<SessionExchange::Reply()> fSend;
        std::function<QString(const SessionExchange::Reply&)> fNotWrittenText;
        std::function<void()> fReadBack;
        QString oLostText;
    };
    Written eWriteRecord(const RecordWrite& write);

    // A bulk write whose steps the view's family decides (its writes, pauses and what it collects
    // of the values not written): the ids in order under the session's stop rule, the polls
    // paused; then one report (a lost device offline with one message, a cancel told) and one
    // message of problems() (taken at the end; not after a lost device, whose message says what was
    // not written), the view's progress left as it is. Offline the steps run only where the policy says so (oBulk.bWriteAllOffline),
    // without any check, and only problems() is told.
    SessionBulkRun::Outcome oWriteAllBy(const QStringList& ids,
                                        const std::function<SessionBulkRun::Step(const QString&)>& step,
                                        const std::function<QStringList()>& problems);

    // Asks first; the device's factory settings, then every parameter read back.
    bool bFactoryReset();
    // The factory reset's question alone (for a view with checks of its own between the answer
    // and the reset); true when the user confirmed it.
    bool bAskFactoryReset();
    // The factory reset's question the view's own way (its words, its prompt): true when the user
    // confirmed it; empty: the session's.
    void vSetResetQuestion(std::function<bool()> ask) { m_fResetQuestion = std::move(ask); }
    // The factory reset the user has already confirmed.
    bool bFactoryResetConfirmed();

    // A device command (a device button's: a reset, back-to-box, the locator) while connected,
    // under a progress of progressSteps steps (0: none); once the device took it, every parameter
    // is read back when readBack says so (the view's read step, or the session's). One not done
    // is told once the progress has closed (nothing when the protocol's side has told), in the
    // view's words when problemText is given (an empty text: nothing told). Offline nothing is
    // sent (unanswered).
    using CommandText = std::function<QString(const SessionExchange::Reply&)>;
    SessionExchange::Reply oRunCommand(SessionExchange::Command command, int progressSteps, bool readBack,
                                       const CommandText& problemText = CommandText());
    // A bulk write of ids with their values (valueOf), as write-all runs its own: the policy's
    // retries, each value not written read back and told once at the end with its reason
    // (nothing more when the device was lost: that is told). True when every value was written.
    bool bWriteValues(const QStringList& ids, const std::function<QVariant(const QString&)>& valueOf);
    // The values the device holds now, read into the view one by one (what a teach-in set), each
    // after pauseMs and pauseMs more at their end; a read without a usable answer leaves the view
    // as it was. False when the session is offline (nothing more is read then).
    bool bReadBack(const QStringList& ids, int pauseMs);
    // Reads of the values the device holds, each with its own pauses before and after it; a read
    // without a usable answer leaves the view as it was and its id goes to *unread (when given).
    // False when the session is offline (nothing more is read then).
    struct Read
    {
        QString oId;
        int nPauseBeforeMs = 0;
        int nPauseAfterMs = 0;
    };
    bool bReadEach(const QList<Read>& reads, QStringList* unread = nullptr);

    // == The status poll's pace ==
    // The status poll on or off (connected only). On, each poll is timed the policy's interval
    // after the end of the last one; off, or offline, the poll timer stops.
    void vSetLiveData(bool on);
    // A view whose polls are requests of its own cycle, sent and answered asynchronously (a
    // channel's frame): the session paces them instead of polling its exchange. At each end of
    // the poll timer fRequest sends one request, or none when the view's rules allow none now
    // (false: the timer then rests until vTimePoll()); fInFlight says a request sent still waits
    // for its answer. The answer's end comes back through vPollAnswered() or bPollMissed(), and
    // the view times the next one (vTimePoll()) once it has taken the answer.
    // fLost, when given, is the view's own step once the allowance of misses is used up, in place
    // of the policy's check when missed: true when the session goes on as the step left it (the
    // device answered it, or the view connected anew), false when the device is gone (the session
    // then goes offline, told the lost text).
    struct ViewPolls
    {
        std::function<bool()> fRequest;
        std::function<bool()> fInFlight;
        std::function<bool()> fLost;
    };
    void vSetViewPolls(ViewPolls polls);
    // The next poll timed: online, live data on, not paused, none in flight and the polls not
    // ended; otherwise nothing.
    void vTimePoll();
    // The poll timer stopped; a view's request in flight still ends (and times the next).
    void vStopPollTimer();
    bool bPollTimed() const;
    // The poll timer (its interval the policy's), for a view that names it.
    QTimer* poPollTimer() const { return m_poPollTimer; }
    // While one lives no poll starts (a transaction of the window's own under way, so that no poll
    // slips between its request and its fetch); the next one is timed when the last one ends. The
    // session's own bulk sequences, writes, read-backs and device commands pause the polls too.
    class PollPause
    {
    public:
        explicit PollPause(DeviceSession* session);
        ~PollPause();
        PollPause(const PollPause&) = delete;
        PollPause& operator=(const PollPause&) = delete;

    private:
        QPointer<DeviceSession> m_poSession;
    };
    void vPausePolls();
    void vResumePolls();
    bool bPollsPaused() const { return m_nPollPauses > 0; }
    // The window closes: no poll is timed any more, nor the watch, the view's poll cycle is let
    // go, and a poll still in flight that then goes unanswered tells nothing.
    void vEndPolls();
    // One poll (the poll timer's step): the exchange's poll, or the view's request. None while
    // other work runs; the poll timer goes on after it.
    void vPoll();
    // The end of a poll the view ran itself (an asynchronous request of its own cycle, timed by
    // the view): an answer refills the allowance of misses, a miss uses it up as the session's own
    // polls do, with the policy's check when missed (or the view's step for a lost device). False
    // when the device counts as gone: the session is then offline, told lostText once (empty:
    // oLostText()).
    void vPollAnswered();
    bool bPollMissed(const QString& lostText = QString());
    // The end of one poll, the session's own or a view's request answered asynchronously: done,
    // its data to the view and the allowance refilled; otherwise a miss (as bPollMissed()). The
    // next poll is timed while the session goes on.
    void vTakePollReply(const SessionExchange::Reply& reply);

    // The identity watchdog's check (its timer's step, each period while online): the device is
    // identified up to the policy's number of times, the first match ends the check. Work running,
    // or a transaction of the window's own half done on the exchange, puts the check off by a
    // period. None matching: offline once, told that another device
    // answers (when one did) or that the device is silent.
    void vWatch();
    bool bWatching() const;
    // The watchdog stopped, or started again (online, with a period, only): for a device mode in
    // which the device does not answer the identification.
    void vSetWatching(bool on);
    // The watchdog's timer (its interval the policy's period), for a view that names it.
    QTimer* poWatchdogTimer() const { return m_poWatchdog; }
    // The watchdog's check identifies the device now: its requests go between the polls, which
    // go on meanwhile (a transaction of its own pauses no poll).
    bool bWatchIdentifying() const { return m_bWatchIdentifying; }
    // Before each request of the watchdog's identification: the view's poll in flight ends first
    // (its answer taken, or its miss counted, the device lost and told perhaps), so that the polls
    // find a device gone silent whether the watchdog is due or not. False when the request is not
    // to go out: nothing of the identification goes out once the session is offline, nor once the
    // program quits (no event loop runs then: the poll's end would never come; the check ends
    // without a verdict, due again a period later). Outside the watchdog's identification nothing
    // is waited for (true).
    bool bGiveWayToPoll();
    // The watchdog's offline message in the view's words, told whatever answered (another device
    // or none); empty: the session's ("does not match" or "did not respond").
    void vSetWatchLostText(std::function<QString()> text) { m_fWatchLostText = std::move(text); }
    // A view that tells a lost device in a box of its own (the one its connect shows): once the
    // session is offline because the device stopped answering (a poll's check, the watchdog, a
    // write's check), `tell` is called in place of the session's message; other: another device
    // answered. Empty: the session's messages.
    void vSetLostTold(std::function<void(bool other)> tell) { m_fLostTold = std::move(tell); }

    // A view whose connect and read-back have steps of their own; each one left empty is the
    // session's.
    struct ViewSteps
    {
        // After the direction: the connection the user chose is opened; false when there is none
        // (nothing more is done, nothing told).
        std::function<bool(SessionView::Direction)> fOpen;
        // The family's steps around bFindDevice() (its start of a connect, what follows the
        // identification); true when the device is the window's. Bulk steps it runs (a family
        // that reads while it identifies) run on the connection just opened.
        std::function<bool()> fFind;
        // The transfer of the direction instead of read-all or write-all; its progress is then the
        // view's (the session closes none). A connect it ends online has live data on, unless the
        // view switched live data itself during the transfer or its rule below says no.
        std::function<void(SessionView::Direction)> fTransfer;
        // After the view's transfer: whether live data runs (the view's own rule for its stream).
        // Empty: it runs.
        std::function<bool()> fLiveAfterTransfer;
        // The factory reset's read of every parameter (the family's skips and retries) instead of
        // the session's; the view's progress then runs to its own end.
        std::function<void()> fReadAll;
        // The end of a connect that found no device (another one answered: other), the view's way:
        // its state and what it tells, in place of the session's closing of the progress and its
        // message (stopped: a close stopped the connect, nothing is to be told).
        std::function<void(bool other, bool stopped)> fNotFound;
    };
    void vSetViewSteps(ViewSteps steps) { m_oViewSteps = std::move(steps); }
    const ViewSteps& oViewSteps() const { return m_oViewSteps; }
    // The family's write of one change (its requests, their confirmation and what follows them
    // on the device and in the view) instead of the exchange's write of one value; the session
    // keeps the connection check, the retries, the report and the read-back around it.
    using WriteHook = std::function<SessionExchange::Reply(const QString& id, const QVariant& value)>;
    void vSetWriteHook(WriteHook hook) { m_fWriteHook = std::move(hook); }
    // The family's read of one value for a read-back (its requests; the value into the view, in
    // the reply or by the family itself) instead of the exchange's read.
    using ReadHook = std::function<SessionExchange::Reply(const QString& id)>;
    void vSetReadHook(ReadHook hook) { m_fReadHook = std::move(hook); }
    // One write (the hook's, or the exchange's) with the policy's retries (none after a reply
    // marked final), nothing told or read back: for a view's own bulk steps. gone: a retry's
    // connection check went unanswered.
    SessionExchange::Reply oWriteRetried(const QString& id, const QVariant& value, bool* gone);
    // The connection check and the identification of a connect: true when the device is the
    // view's. Otherwise the progress closes and the user is told: "did not answer" when nothing
    // answered, "does not match" when another device did (nothing when a close stopped it), or
    // the view's own step for it ends the connect (ViewSteps::fNotFound).
    bool bFindDevice();
    // What a connect that found no device of the view's tells, in the view's words, whatever
    // answered (another device or none); an empty text tells nothing. Empty: the session's.
    void vSetNotFoundText(std::function<QString()> text) { m_fNotFoundText = std::move(text); }
    // The user gave the connection up (another port, "Offline", a close): offline without a word;
    // the view does its own part.
    void vDisconnect();

    // A bulk sequence whose steps the view's family decides (reads it skips or retries, texts
    // written their own way): the session's stop rule (cancel, close, a lost device, offline
    // meanwhile) around them. bReport then takes its end as every bulk sequence does: a lost
    // device goes offline with one message (lostText, in the view's words; empty: what was not
    // done), a cancel is told; true when it completed.
    SessionBulkRun::Outcome oRunSteps(SessionBulkRun::Kind kind, const QStringList& ids,
                                      const std::function<SessionBulkRun::Step(const QString&)>& step);
    bool bReport(SessionBulkRun::Kind kind, const SessionBulkRun::Outcome& outcome,
                 const QString& lostText = QString());

    // Offline once: the poll stops, the view goes offline and tells text (none: nothing to tell).
    void vGoOffline(const QString& text = QString());
    // Offline once for a device that stopped answering (other: another device answered), told in
    // the view's box where it has one (vSetLostTold), else with text.
    void vGoOfflineLost(bool other, const QString& text);

    // A close reached the window: true when it may close now (see SessionWork).
    bool bMayClose();

    static QString oSilentText();
    static QString oNoMatchText();
    // A connect whose sensor never answered, as a box tells it.
    static QString oSilentAtConnectText();
    static QString oLostText();
    // What a device command not done tells: unanswered, or refused (problem says why).
    static QString oCommandUnconfirmedText();
    static QString oCommandRefusedText(const QString& problem);
    // What a write not done tells: refused (problem says why), or unanswered.
    static QString oNotWrittenText(const QString& name, const QString& problem);
    static QString oNotAnsweredText(const QString& name);
    // The one message of several writes not done, each on a line of its own.
    static QString oNotEveryWrittenText(const QStringList& problems);
    // The texts of a protocol's side that confirms and reads back its writes itself (bReported):
    // a new value the device did not confirm, or refused with its error's text; then, when the
    // read-back failed too, what the view shows instead (the last value read from the device, or
    // one that may differ from it), added to the reason.
    static QString oUnconfirmedText(const QString& name);
    static QString oRefusedText(const QString& name, const QString& error);
    static QString oNotReadBackText(const QString& reason, bool lastValueShown);

private:
    bool bRun(SessionBulkRun::Kind kind, const QStringList& ids,
              const std::function<SessionBulkRun::Step(const QString&)>& step, SessionBulkRun::Outcome* outcome);
    bool bReadAllSteps();
    bool bWriteAllSteps();
    // Write-all (or the view's write in its place) as the session's work under a progress of
    // progressLength steps, closed once it has ended (unless closeProgress is false: it runs out).
    bool bWriteAllShown(int progressLength, const std::function<bool()>& write = std::function<bool()>(),
                        bool closeProgress = true);
    Written eWriteCollecting(const QString& id, const QVariant& value, QStringList* problems);
    // The view's writes of ids in order, valueAt giving the value of the n-th.
    bool bViewWrites(const QStringList& ids, const std::function<QVariant(int)>& valueAt, const ViewWrite& write);
    // true when the view took the value.
    bool bReadBack(const QString& id);
    // One message of the writes not done; the progress closes first unless closeProgress is false.
    void vTellProblems(const QStringList& problems, bool closeProgress = true);
    // Poll, send delay and live display stop.
    void vStop();
    // Times the next poll, the family's interval at the time scale in force now.
    void vStartPollTimer();
    // The poll timer and the live display stop.
    void vStopPolls();
    // The watchdog's period at the time scale in force now (for its next start).
    void vScaleWatchdog();
    // A poll of the view has ended (or the polls have): a request giving way to it goes on.
    void vPollEnded();
    // A request of any window waits for its answer, or a pause of the GUI thread runs: a
    // sequence that waits itself (the session's own poll, the watchdog's check) would hold them.
    static bool bOthersWaiting();
    // run once no request waits and no pause runs any more (queued; not once the session is gone).
    void vAfterOthersWaiting(std::function<void()> run);

    SessionExchange* m_poExchange;
    SessionView* m_poView;
    SessionWork* m_poWork;
    SessionPolicy m_oPolicy;
    SessionMissAllowance m_oMisses;
    QTimer* m_poPollTimer;
    QTimer* m_poSendDelay;
    QTimer* m_poWatchdog;
    QList<QPair<QString, QVariant>> m_oPending;
    ViewSteps m_oViewSteps;
    WriteHook m_fWriteHook;
    ReadHook m_fReadHook;
    EditRules m_oEditRules;
    ViewPolls m_oViewPolls;
    int m_nPollPauses = 0;
    bool m_bPollsEnded = false;
    // A poll put off while a wait runs is to be sent once the waits have ended.
    bool m_bPollPutOff = false;
    bool m_bWatchIdentifying = false;
    // The watchdog's identification could not wait for the poll in flight: the program quits.
    bool m_bWatchQuitting = false;
    // The watchdog's check put off while others wait, to run once they have ended.
    bool m_bWatchPutOff = false;
    // The wait of a request giving way to the poll in flight (bGiveWayToPoll).
    QEventLoop* m_poPollEnd = nullptr;
    std::function<QString()> m_fWatchLostText;
    std::function<void(bool other)> m_fLostTold;
    std::function<QString()> m_fNotFoundText;
    std::function<bool()> m_fResetQuestion;
    bool m_bOnline = false;
    // A connect is looking for its device on the connection it opened.
    bool m_bFinding = false;
    bool m_bLiveData = false;
    // Live data switched since the view's transfer began (the view decided about its stream).
    bool m_bLiveSwitched = false;
};

} // namespace Core
} // namespace CorvelSensorPlugin

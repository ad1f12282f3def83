// The device session, without widgets: one table of what a window does with its device, run
// against a scripted exchange and a recording view that write one log. Each row's script names
// the exchange's answers and the user's in order ("read:B=6 cancel": B is read as 6 while the user
// presses Cancel); its steps run the session ("|" clears the log after a set-up); the log must
// be exactly the expected one. Pauses are scaled to nothing; the poll timer runs only where a row
// leaves the live data on (its polls are then the row's own "poll" steps, run before any wait, or
// the requests of the view's own cycle, "view polls", which the rows await and end themselves).
#include "plugins/framework/session/DeviceSession.h"
#include "plugins/framework/session/SessionBulkRun.h"
#include "plugins/framework/session/SessionWork.h"
#include "utils/platform/Pause.h"

#include <QMap>
#include <QPointer>
#include <QScopeGuard>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <memory>
#include <vector>

using namespace CorvelSensorPlugin::Core;

namespace {

// The answers of one row, taken in order by kind ("read", "write", "direction", ...).
struct Script
{
    QStringList oEntries;
    QStringList* poLog = nullptr;

    // The next answer of kind, without its "kind:"; empty (and logged) when none is scripted.
    QString oTake(const QString& kind)
    {
        const QString head = kind + QLatin1Char(':');
        for (int i = 0; i < oEntries.size(); ++i) {
            if (oEntries.at(i).startsWith(head))
                return oEntries.takeAt(i).mid(head.size());
        }
        poLog->append(QStringLiteral("unscripted ") + kind);
        return QString();
    }
};

class RecordingView : public SessionView
{
public:
    explicit RecordingView(Script* script)
        : m_poScript(script)
    {
    }

    QStringList* poLog = nullptr;
    QMap<QString, QVariant> oValues{{"A", 1}, {"B", 2}, {"C", 3}};
    bool bCancelled = false;
    bool bShown = false;

    void vShowProgress(int steps) override
    {
        bShown = true;
        bCancelled = false;
        poLog->append(QStringLiteral("progress %1").arg(steps));
    }
    void vCloseProgress() override
    {
        if (bShown)
            poLog->append(QStringLiteral("progress closed"));
        bShown = false;
    }
    bool bProgressCancelled() const override { return bCancelled; }
    Direction eChooseDirection() override
    {
        const QString answer = m_poScript->oTake(QStringLiteral("direction"));
        return answer == QLatin1String("read")    ? Direction::SensorToPc
               : answer == QLatin1String("write") ? Direction::PcToSensor
                                                  : Direction::Cancelled;
    }
    bool bConfirm(const QString&, const QString& question) override
    {
        poLog->append(QStringLiteral("confirm? ") + question);
        return m_poScript->oTake(QStringLiteral("confirm")) == QLatin1String("yes");
    }
    void vTell(Note note, const QString& text) override
    {
        poLog->append((note == Note::Information ? QStringLiteral("information: ") : QStringLiteral("warning: ")) + text);
    }
    QStringList oReadIds() const override { return oValues.keys(); }
    QStringList oWriteIds() const override { return oValues.keys(); }
    QString oName(const QString& id) const override { return QStringLiteral("Name ") + id; }
    QVariant oValue(const QString& id) const override { return oValues.value(id); }
    void vSetValue(const QString& id, const QVariant& value) override
    {
        oValues[id] = value;
        poLog->append(QStringLiteral("value %1=%2").arg(id, value.toString()));
    }
    void vShowOnline(bool online) override { poLog->append(online ? QStringLiteral("online") : QStringLiteral("offline")); }
    void vSetLiveDisplay(bool on) override { poLog->append(on ? QStringLiteral("live on") : QStringLiteral("live off")); }
    void vTakeLiveData(const QVariant& data) override { poLog->append(QStringLiteral("data ") + data.toString()); }

private:
    Script* m_poScript;
};

// Answers as the row's script says: "ok", "-" (unanswered), "other" (identity), "!" / "refused
// <problem>" (refused), "told" (refused, the user told already by the protocol's side), "reported"
// / "reported -" (refused / unanswered, told and read back by the protocol's side), a value;
// a trailing " cancel" presses Cancel during the request and " close" closes the window during it;
// " timed?" logs during the request whether a poll is timed.
class ScriptedExchange : public SessionExchange
{
public:
    ScriptedExchange(Script* script, RecordingView* view)
        : m_poScript(script)
        , m_poView(view)
    {
    }

    std::function<void()> fCloseWindow;
    std::function<void()> fLogTimed;
    QStringList* poLog = nullptr;
    bool bHalfDone = false;

    bool bBusy() const override { return bHalfDone; }

    bool bCheckConnection() override { return oTake(QStringLiteral("check"), QStringLiteral("check")) == "ok"; }
    Identity eIdentify() override
    {
        const QString answer = oTake(QStringLiteral("identify"), QStringLiteral("identify"));
        return answer == QLatin1String("ok")      ? Identity::Matches
               : answer == QLatin1String("other") ? Identity::Other
                                                  : Identity::Unanswered;
    }
    Reply oRead(const QString& id) override
    {
        QString answer = oTake(QStringLiteral("read"), QStringLiteral("read ") + id);
        if (!answer.startsWith(id + QLatin1Char('='))) {
            poLog->append(QStringLiteral("read of %1 scripted as %2").arg(id, answer));
            return Reply();
        }
        return oReply(answer.mid(id.size() + 1));
    }
    Reply oWrite(const QString& id, const QVariant& value) override
    {
        return oReply(oTake(QStringLiteral("write"), QStringLiteral("write %1=%2").arg(id, value.toString())));
    }
    Reply oPoll() override { return oReply(oTake(QStringLiteral("poll"), QStringLiteral("poll"))); }
    Reply oCommand(Command command) override
    {
        const char* name = command == Command::FactoryReset       ? "factory reset"
                           : command == Command::DeviceReset      ? "device reset"
                           : command == Command::ApplicationReset ? "application reset"
                           : command == Command::BackToBox        ? "back to box"
                                                                  : "locator";
        return oReply(oTake(QStringLiteral("command"), QStringLiteral("command ") + QLatin1String(name)));
    }

private:
    QString oTake(const QString& kind, const QString& request)
    {
        poLog->append(request);
        QString answer = m_poScript->oTake(kind);
        if (answer.endsWith(QLatin1String(" timed?"))) {
            answer.chop(7);
            fLogTimed();
        }
        if (answer.endsWith(QLatin1String(" cancel"))) {
            answer.chop(7);
            m_poView->bCancelled = true;
        } else if (answer.endsWith(QLatin1String(" close"))) {
            answer.chop(6);
            fCloseWindow();
        }
        return answer;
    }
    static Reply oReply(const QString& answer)
    {
        Reply reply;
        if (answer.isEmpty() || answer == QLatin1String("-"))
            return reply;
        if (answer == QLatin1String("reported") || answer == QLatin1String("reported -")) {
            // Not done, told and read back by the protocol's side.
            reply.eResult = answer == QLatin1String("reported") ? Result::Refused : Result::Unanswered;
            reply.bReported = true;
            return reply;
        }
        if (answer == QLatin1String("told")) {
            // Nothing went out, and the protocol's side has said why.
            reply.eResult = Result::Refused;
            reply.bTold = true;
            return reply;
        }
        if (answer.startsWith(QLatin1Char('!')) || answer.startsWith(QLatin1String("refused"))) {
            reply.eResult = Result::Refused;
            reply.oProblem = answer.section(QLatin1Char(' '), 1);
            return reply;
        }
        reply.eResult = Result::Done;
        if (answer != QLatin1String("ok"))
            reply.oValue = answer.toInt();
        return reply;
    }

    Script* m_poScript;
    RecordingView* m_poView;
};

const QStringList kConnectRead{"direction:read", "check:ok", "identify:ok", "read:A=1", "read:B=2", "read:C=3"};
const QStringList kConnectReadLog{"progress 1400", "check",  "identify", "online",  "read A", "value A=1",
                                  "read B",        "value B=2", "read C", "value C=3", "progress closed", "live on"};

// What a write gave, in the log's words.
QString writtenWord(DeviceSession::Written written)
{
    return QLatin1String(written == DeviceSession::Written::Done         ? "done"
                         : written == DeviceSession::Written::Refused    ? "refused"
                         : written == DeviceSession::Written::Unanswered ? "unanswered"
                         : written == DeviceSession::Written::Gone       ? "gone"
                                                                         : "closed");
}

// A connect "Sensor -> PC", then more.
QStringList afterConnect(const QStringList& more)
{
    QStringList script = kConnectRead;
    script << more;
    return script;
}

} // namespace

class TestDeviceSession : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { Utils::Platform::Pause::setTimeScale(0.0); }

    void session_data()
    {
        QTest::addColumn<QStringList>("script");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("expected");
        const QString lostRead = SessionBulkRun::oLostText(SessionBulkRun::Kind::Read, {SessionBulkRun::End::Lost, 3, 1, 1});
        const QString lostWrite =
            SessionBulkRun::oLostText(SessionBulkRun::Kind::Write, {SessionBulkRun::End::Lost, 3, 1, 1});

        QTest::newRow("connect, Sensor -> PC reads all, the master answers the second check")
            << QStringList{"direction:read", "check:-", "check:ok", "identify:-", "identify:ok", "read:A=5", "read:B=6",
                           "read:C=7"}
            << QStringList{"connect"}
            << QStringList{"progress 1400", "check", "check", "identify", "identify", "online", "read A", "value A=5",
                           "read B", "value B=6", "read C", "value C=7", "progress closed", "live on"};
        QTest::newRow("connect, PC -> Sensor writes all")
            << QStringList{"direction:write", "check:ok", "identify:ok", "write:ok", "write:ok", "write:ok"}
            << QStringList{"connect"}
            << QStringList{"progress 760", "check", "identify", "online", "write A=1", "write B=2", "write C=3",
                           "progress closed", "live on"};
        QTest::newRow("connect, the direction choice cancelled")
            << QStringList{"direction:cancel"} << QStringList{"connect"} << QStringList{};
        QTest::newRow("automatic connect reads without asking")
            << QStringList(kConnectRead.mid(1)) << QStringList{"autoconnect"} << kConnectReadLog;
        QTest::newRow("connect, another sensor answers: refused, nothing read")
            << QStringList{"direction:read", "check:ok", "identify:other"} << QStringList{"connect"}
            << QStringList{"progress 1400", "check", "identify", "progress closed",
                           "warning: " + DeviceSession::oNoMatchText()};
        QTest::newRow("connect, a silent master")
            << QStringList{"direction:read", "check:-", "check:-", "check:-"} << QStringList{"connect"}
            << QStringList{"progress 1400", "check", "check", "check", "progress closed",
                           "warning: " + DeviceSession::oSilentText()};
        QTest::newRow("connect, the master answers, the sensor never does: it did not answer, it is no other")
            << QStringList{"direction:read", "check:ok", "identify:-", "identify:-"} << QStringList{"connect"}
            << QStringList{"progress 1400", "check", "identify", "identify", "progress closed",
                           "warning: " + DeviceSession::oSilentText()};
        QTest::newRow("connect retrying another sensor's answer: every attempt, one answered, so another sensor")
            << QStringList{"direction:read", "check:ok", "identify:other", "identify:-"}
            << QStringList{"policy: retries other", "connect"}
            << QStringList{"progress 1400", "check", "identify", "identify", "progress closed",
                           "warning: " + DeviceSession::oNoMatchText()};
        QTest::newRow("connect refused in the view's words, another sensor or none answering")
            << QStringList{"direction:read", "check:ok", "identify:other", "direction:read", "check:-", "check:-", "check:-"}
            << QStringList{"refusal text", "connect", "connect"}
            << QStringList{"progress 1400", "check", "identify", "progress closed", "warning: refused in the view's words",
                           "progress 1400", "check", "check", "check", "progress closed",
                           "warning: refused in the view's words"};
        QTest::newRow("the direction chosen alone: nothing opened, nothing checked")
            << QStringList{"direction:write", "direction:cancel"} << QStringList{"choose direction", "choose direction"}
            << QStringList{"chosen: write", "chosen: cancelled"};
        QTest::newRow("connect refused in the view's words, a silent master: told in the view's words")
            << QStringList{"direction:read", "check:-", "check:-", "check:-"} << QStringList{"found words", "connect"}
            << QStringList{"progress 1400", "check", "check", "check", "progress closed",
                           "warning: not found in the view's words"};
        QTest::newRow("connect refused in the view's words, none given: another sensor answers, nothing told")
            << QStringList{"direction:read", "check:ok", "identify:other"}
            << QStringList{"found words: none", "connect"}
            << QStringList{"progress 1400", "check", "identify", "progress closed"};
        QTest::newRow("connect with the view's own steps: its port, its find, its transfer, then live data")
            << QStringList{"direction:write", "open:ok", "check:ok", "identify:ok"}
            << QStringList{"own steps", "connect"}
            << QStringList{"open write", "progress 760", "find", "check", "identify", "online", "transfer write",
                           "live on"};
        QTest::newRow("connect with the view's own steps, Sensor -> PC: live data after the transfer")
            << QStringList{"direction:read", "open:ok", "check:ok", "identify:ok"}
            << QStringList{"own steps", "connect"}
            << QStringList{"open read", "progress 1400", "find", "check", "identify", "online", "transfer read",
                           "live on"};
        QTest::newRow("connect whose transfer switches live data off itself: the view's decision holds")
            << QStringList{"direction:read", "open:ok", "check:ok", "identify:ok"}
            << QStringList{"own steps", "transfer switches live off", "connect"}
            << QStringList{"open read", "progress 1400", "find", "check", "identify", "online", "transfer read",
                           "live off"};
        QTest::newRow("connect whose view's rule keeps the stream off: no live data")
            << QStringList{"direction:write", "open:ok", "check:ok", "identify:ok"}
            << QStringList{"own steps", "live rule: off", "connect"}
            << QStringList{"open write", "progress 760", "find", "check", "identify", "online", "transfer write"};
        QTest::newRow("connect whose transfer loses the device: no live data")
            << QStringList{"direction:read", "open:ok", "check:ok", "identify:ok"}
            << QStringList{"own steps", "transfer goes offline", "connect"}
            << QStringList{"open read", "progress 1400", "find", "check", "identify", "online", "transfer read",
                           "progress closed", "offline", "warning: lost in the transfer"};
        QTest::newRow("connect whose find step reads: its reads run on the connection just opened")
            << QStringList{"direction:read", "open:ok", "check:ok", "identify:ok", "read:A=5"}
            << QStringList{"own steps, reading find", "connect"}
            << QStringList{"open read", "progress 1400", "find", "check", "identify", "read A", "value A=5", "online",
                           "transfer read", "live on"};
        QTest::newRow("a find step's read unanswered, the device gone: the connect ends, nothing online")
            << QStringList{"direction:read", "open:ok", "check:ok", "identify:ok", "read:A=-", "check:-"}
            << QStringList{"own steps, reading find", "connect", "readall"}
            << QStringList{"open read", "progress 1400", "find", "check", "identify", "read A", "check"};
        QTest::newRow("connect with the view's own refusal: a silent device ends the connect its way, nothing else told")
            << QStringList{"direction:read", "open:ok", "check:-", "check:-", "check:-"}
            << QStringList{"own steps", "own refusal", "connect"}
            << QStringList{"open read", "progress 1400", "find", "check", "check", "check", "not found (view): silent"};
        QTest::newRow("connect with the view's own refusal: another device told as such to the view")
            << QStringList{"direction:read", "open:ok", "check:ok", "identify:other"}
            << QStringList{"own steps", "own refusal", "connect"}
            << QStringList{"open read", "progress 1400", "find", "check", "identify", "not found (view): other"};
        QTest::newRow("connect with the view's own steps, the port chosen is not there: nothing more, nothing told")
            << QStringList{"direction:read", "open:-"} << QStringList{"own steps", "connect"}
            << QStringList{"open read"};
        QTest::newRow("the user gives the connection up: offline without a word, later edits stay in the tree")
            << afterConnect({}) << QStringList{"connect", "|", "disconnect", "edit A=7", "delay"}
            << QStringList{"live off"};

        QTest::newRow("read all keeps what was not read: refused, and unanswered with the sensor there")
            << afterConnect({"read:A=5", "read:B=!", "read:C=-", "check:ok"})
            << QStringList{"connect", "|", "readall"}
            << QStringList{"progress 1000", "read A", "value A=5", "read B", "read C", "check", "progress closed"};
        QTest::newRow("read all stops when a read and the check after it go unanswered")
            << afterConnect({"read:A=5", "read:B=-", "check:-"}) << QStringList{"connect", "|", "readall"}
            << QStringList{"progress 1000", "read A", "value A=5", "read B", "check", "live off", "progress closed",
                           "offline", "warning: " + lostRead};
        QTest::newRow("a connect with the view's own steps, then lost during read all")
            << QStringList{"direction:read", "open:ok", "check:ok", "identify:ok", "read:A=5", "read:B=-", "check:-"}
            << QStringList{"own steps", "connect", "|", "readall"}
            << QStringList{"progress 1000", "read A", "value A=5", "read B", "check", "live off", "progress closed",
                           "offline", "warning: " + lostRead};
        QTest::newRow("read all cancelled")
            << afterConnect({"read:A=5 cancel"}) << QStringList{"connect", "|", "readall"}
            << QStringList{"progress 1000", "read A", "value A=5", "progress closed",
                           "information: Reading was cancelled: 2 of 3 parameters were not read; they show their "
                           "previous values."};
        QTest::newRow("the view's own bulk run, lost: offline once, told in the view's words")
            << afterConnect({"read:A=5", "read:B=-", "check:-"}) << QStringList{"connect", "live off", "|", "own run"}
            << QStringList{"read A", "value A=5", "read B", "check", "offline", "warning: lost in the view's words",
                           "run: not completed"};
        QTest::newRow("the view's own bulk run cancelled: told what was not read, online")
            << afterConnect({"read:A=5 cancel"}) << QStringList{"connect", "live off", "|", "own run", "online?"}
            << QStringList{"read A", "value A=5",
                           "information: Reading was cancelled: 2 of 3 parameters were not read; they show their "
                           "previous values.",
                           "run: not completed", "is online"};
        QTest::newRow("the view's own bulk run completed: nothing told")
            << afterConnect({"read:A=5", "read:B=6", "read:C=7"}) << QStringList{"connect", "live off", "|", "own run"}
            << QStringList{"read A", "value A=5", "read B", "value B=6", "read C", "value C=7", "run: completed"};
        QTest::newRow("write all: a refused write is told once and read back")
            << afterConnect({"write:ok", "write:refused error 0x8030", "read:B=9", "write:ok"})
            << QStringList{"connect", "|", "writeall"}
            << QStringList{"progress 760", "write A=1", "write B=2", "read B", "value B=9", "write C=3",
                           "progress closed", "warning: \"Name B\" was not written: error 0x8030"};
        QTest::newRow("write all cancelled: what was written stays written")
            << afterConnect({"write:ok cancel"}) << QStringList{"connect", "|", "writeall"}
            << QStringList{"progress 760", "write A=1", "progress closed",
                           "information: Writing was cancelled: 1 of 3 parameters were written and stay written in "
                           "the sensor; 2 were not written."};
        QTest::newRow("write all stops when a write and the check after it go unanswered")
            << afterConnect({"write:ok", "write:-", "check:-"}) << QStringList{"connect", "|", "writeall"}
            << QStringList{"progress 760", "write A=1", "write B=2", "check", "live off", "progress closed", "offline",
                           "warning: " + lostWrite};
        QTest::newRow("a settings file loaded in part changes nothing on the sensor")
            << afterConnect({}) << QStringList{"connect", "|", "file-in-part"} << QStringList{};
        QTest::newRow("a settings file loaded completely goes to the sensor")
            << afterConnect({"write:ok", "write:ok", "write:ok"}) << QStringList{"connect", "|", "file"}
            << QStringList{"progress 280", "write A=1", "write B=2", "write C=3", "progress closed"};
        QTest::newRow("a settings file the view writes its own way: its write under the file's progress, closed after it")
            << afterConnect({}) << QStringList{"connect", "own file write", "|", "file"}
            << QStringList{"progress 280", "file write (view)", "progress closed", "applied"};
        QTest::newRow("a settings file the view writes its own way, loaded in part: nothing written")
            << afterConnect({}) << QStringList{"connect", "own file write", "|", "file-in-part"} << QStringList{};
        QTest::newRow("a settings file the view writes its own way, offline: it stays in the view")
            << QStringList{} << QStringList{"own file write", "file"} << QStringList{"applied"};
        QTest::newRow("a settings file whose progress runs out: written under it, the progress left to its end")
            << afterConnect({}) << QStringList{"policy: file progress runs out", "connect", "own file write", "|", "file"}
            << QStringList{"progress 280", "file write (view)", "applied"};
        QTest::newRow("write-all by the view's steps: one message of what they did not write")
            << afterConnect({"step:ok", "step:!", "step:ok"}) << QStringList{"connect", "|", "steps write all"}
            << QStringList{"step A", "step B", "step C", "warning: not written: B"};
        QTest::newRow("write-all by the view's steps losing the sensor: offline, one message, no problems told")
            << afterConnect({"step:!", "step:-", "check:-"}) << QStringList{"connect", "|", "steps write all"}
            << QStringList{"step A", "step B", "check", "live off", "offline",
                           "warning: "
                               + SessionBulkRun::oLostText(SessionBulkRun::Kind::Write, {SessionBulkRun::End::Lost, 3, 1, 0})};
        QTest::newRow("write-all by the view's steps offline, where the policy says so: every step, unchecked")
            << QStringList{"step:-", "step:!", "step:ok"} << QStringList{"policy: write all offline", "steps write all"}
            << QStringList{"step A", "step B", "step C",
                           "warning: " + DeviceSession::oNotEveryWrittenText({"not written: A", "not written: B"})};
        QTest::newRow("write-all by the view's steps offline: nothing") << QStringList{} << QStringList{"steps write all"}
                                                                      << QStringList{};
        QTest::newRow("a settings file whose own write loses the sensor: offline once, one message, not applied")
            << afterConnect({}) << QStringList{"connect", "losing file write", "|", "file"}
            << QStringList{"progress 280", "file write (view)", "live off", "progress closed", "offline",
                           "warning: lost at the write"};

        QTest::newRow("edits after the send delay: confirmed, and refused then read back")
            << afterConnect({"write:ok", "write:refused error 0x8011", "read:B=2"})
            << QStringList{"connect", "live off", "|", "edit A=7", "edit B=8", "edit A=8", "delay"}
            << QStringList{"write A=8", "write B=8", "read B", "value B=2",
                           "warning: \"Name B\" was not written: error 0x8011"};
        QTest::newRow("an edit refused, read back through the view's own read")
            << afterConnect({"write:refused error 0x8011"})
            << QStringList{"connect", "live off", "own read", "|", "edit B=8", "delay"}
            << QStringList{"write B=8", "view read B", "value B=2", "warning: \"Name B\" was not written: error 0x8011"};
        QTest::newRow("edits after the send delay, two not written: one message names both")
            << afterConnect({"write:refused error 0x8011", "read:A=1", "write:-", "check:ok", "read:B=2"})
            << QStringList{"connect", "live off", "|", "edit A=7", "edit B=8", "delay"}
            << QStringList{"write A=7", "read A", "value A=1", "write B=8", "check", "read B", "value B=2",
                           "warning: Not every parameter was written:\n\"Name A\" was not written: error 0x8011\n"
                           "\"Name B\" was not written: the sensor did not answer."};
        QTest::newRow("an unanswered edit with the sensor gone: offline, one message")
            << afterConnect({"write:-", "check:-"}) << QStringList{"connect", "live off", "|", "edit A=7", "delay"}
            << QStringList{"write A=7", "check", "offline", "warning: " + DeviceSession::oLostText()};
        QTest::newRow("a write not done is sent again after each answered check, then reported")
            << afterConnect({"write:refused wrong", "check:ok", "write:-", "check:ok", "write:refused wrong", "read:A=1"})
            << QStringList{"policy: retries 2", "connect", "live off", "|", "own write", "edit A=7", "delay"}
            << QStringList{"family write A=7", "write A=7", "check", "family write A=7", "write A=7", "check",
                           "family write A=7", "write A=7", "read A", "value A=1",
                           "warning: \"Name A\" was not written: wrong"};
        QTest::newRow("a family's own rounds: no retry of the session's")
            << afterConnect({"write:-", "write:-", "write:ok"})
            << QStringList{"policy: retries 2", "connect", "live off", "|", "own rounds", "edit A=7", "delay"}
            << QStringList{"write A=7", "write A=7", "write A=7"};
        QTest::newRow("a family's own rounds all unanswered: checked, reported, read back")
            << afterConnect({"write:-", "write:-", "write:-", "check:ok", "read:A=1"})
            << QStringList{"policy: retries 2", "connect", "live off", "|", "own rounds", "edit A=7", "delay"}
            << QStringList{"write A=7", "write A=7", "write A=7", "check", "read A", "value A=1",
                           "warning: \"Name A\" was not written: the sensor did not answer."};
        QTest::newRow("a retried write done at its second send")
            << afterConnect({"write:-", "check:ok", "write:ok"})
            << QStringList{"policy: retries 2", "connect", "live off", "|", "edit A=7", "delay"}
            << QStringList{"write A=7", "check", "write A=7"};
        QTest::newRow("a retry whose check goes unanswered: offline, one message")
            << afterConnect({"write:refused wrong", "check:-"})
            << QStringList{"policy: retries 2", "connect", "live off", "|", "edit A=7", "delay"}
            << QStringList{"write A=7", "check", "offline", "warning: " + DeviceSession::oLostText()};
        QTest::newRow("edits the protocol's side has reported and read back: nothing more told, read, checked or sent")
            << afterConnect({"write:reported", "write:reported -"})
            << QStringList{"policy: retries 2", "connect", "live off", "|", "edit A=7", "edit B=8", "delay"}
            << QStringList{"write A=7", "write B=8"};
        QTest::newRow("a value written at once (a text): confirmed, or refused and told by the protocol's side")
            << afterConnect({"write:ok", "write:reported"})
            << QStringList{"connect", "live off", "|", "write A=7", "write B=8"}
            << QStringList{"write A=7", "written A: done", "write B=8", "written B: refused"};
        QTest::newRow("a value written at once offline: nothing sent")
            << QStringList{} << QStringList{"write A=7"} << QStringList{"written A: gone"};
        QTest::newRow("edits offline stay in the tree")
            << QStringList{} << QStringList{"edit A=7", "delay"} << QStringList{};
        QTest::newRow("the view's own edits: the send delay's end is the view's, its edits confirmed, a refused one "
                      "told and read back")
            << afterConnect({"write:ok", "write:refused error 0x8011", "read:B=2"})
            << QStringList{"connect", "live off", "own delay", "|", "own edit A=7", "own edit B=8", "own edit A=8",
                           "await delay"}
            << QStringList{"delay (view)", "write A=8", "write B=8", "read B", "value B=2",
                           "warning: \"Name B\" was not written: error 0x8011"};
        QTest::newRow("the view's own edits, the device lost by the write of the first: the rest is not sent")
            << afterConnect({"write:-"})
            << QStringList{"connect", "live off", "own delay", "losing write", "|", "own edit A=7", "own edit B=8",
                           "await delay"}
            << QStringList{"delay (view)", "write A=7", "offline", "warning: lost at the write"};
        QTest::newRow("the view's own edits offline: nothing sent")
            << QStringList{} << QStringList{"own delay", "own edit A=7", "await delay"} << QStringList{"delay (view)"};

        // A family that writes each value its own way ("view write": its answer says what came of
        // it; the view tells what there is to tell).
        QTest::newRow("write-all through the view's write: each value at its turn, the polls paused, only the view tells")
            << afterConnect({"view write:ok timed?", "view write:refused", "view write:ok"})
            << QStringList{"connect", "|", "view write all", "timed?"}
            << QStringList{"view write A=1", "poll resting", "view write B=2", "warning: B not taken (view)",
                           "view write C=3", "view writes: done", "poll timed"};
        QTest::newRow("write-all through the view's write, the device gone at a write: offline without a word, the rest not written")
            << afterConnect({"view write:ok", "view write:gone"}) << QStringList{"connect", "|", "view write all"}
            << QStringList{"view write A=1", "view write B=2", "live off", "offline", "view writes: not done"};
        QTest::newRow("write-all through the view's write, the window gone during a write: nothing more is touched")
            << afterConnect({"view write:closed"}) << QStringList{"connect", "|", "view write all"}
            << QStringList{"view write A=1", "window gone", "view writes: not done"};
        QTest::newRow("close during write-all through the view's write, stopped: the write in flight ends, then the window closes")
            << afterConnect({"view write:ok close", "stop:yes"}) << QStringList{"connect", "live off", "|", "view write all"}
            << QStringList{"view write A=1", "stop? " + SessionWork::oStopQuestion(SessionWork::oWriting()),
                           "information: Writing was cancelled: 1 of 3 parameters were written and stay written in "
                           "the sensor; 2 were not written.",
                           "view writes: not done", "close"};
        QTest::newRow("edits through the view's write: each with its edit's value, in order")
            << afterConnect({"view write:ok", "view write:ok"})
            << QStringList{"connect", "live off", "|", "view edits B=8 A=7"}
            << QStringList{"view write B=8", "view write A=7", "view writes: done"};
        QTest::newRow("edits through the view's write, the device lost in the view's words: told once, the rest not sent")
            << afterConnect({"view write:lost"}) << QStringList{"connect", "live off", "|", "view edits B=8 A=7"}
            << QStringList{"view write B=8", "offline", "warning: lost at the write", "view writes: not done"};
        QTest::newRow("through the view's write offline: nothing written")
            << QStringList{} << QStringList{"view write all", "view edits A=7"}
            << QStringList{"view writes: not done", "view writes: not done"};

        // A record written as a whole: one request for A, B and C (the view's send, its text of a
        // write not done, its read-back).
        const QString lostRecord = SessionBulkRun::oLostText(SessionBulkRun::Kind::Write, {SessionBulkRun::End::Lost, 3, 0, 0});
        QTest::newRow("record write confirmed: nothing told, nothing read back")
            << afterConnect({"write:ok"}) << QStringList{"connect", "live off", "|", "record"}
            << QStringList{"write record=A B C", "record: done"};
        QTest::newRow("record write under the session's progress: shown, closed once confirmed")
            << afterConnect({"write:ok"}) << QStringList{"connect", "live off", "|", "record shown"}
            << QStringList{"progress 170", "write record=A B C", "progress closed", "record: done"};
        QTest::newRow("record write refused: told once in the view's words, the record read back")
            << afterConnect({"write:refused error 0x8023"}) << QStringList{"connect", "live off", "|", "record"}
            << QStringList{"write record=A B C", "warning: record not written: error 0x8023", "record read back",
                           "record: refused"};
        QTest::newRow("record write unanswered, the sensor still there: told once, read back, online")
            << afterConnect({"write:-", "check:ok"}) << QStringList{"connect", "live off", "|", "record", "online?"}
            << QStringList{"write record=A B C", "check", "warning: record not written: no answer", "record read back",
                           "record: unanswered", "is online"};
        QTest::newRow("record write unanswered, the sensor gone: offline once, what was not written told")
            << afterConnect({"write:-", "check:-"}) << QStringList{"connect", "live off", "|", "record", "online?"}
            << QStringList{"write record=A B C", "check", "offline", "warning: " + lostRecord, "record: gone",
                           "is offline"};
        QTest::newRow("record write, the sensor gone: the view's words for it, the progress closed")
            << afterConnect({"write:-", "check:-"}) << QStringList{"connect", "live off", "|", "record shown, own lost"}
            << QStringList{"progress 170", "write record=A B C", "check", "progress closed", "offline",
                           "warning: the record was not transferred", "record: gone"};
        QTest::newRow("record write the view's send refused before anything went out: nothing more told")
            << afterConnect({"write:told"}) << QStringList{"connect", "live off", "|", "record"}
            << QStringList{"write record=A B C", "record: refused"};
        QTest::newRow("record write cancelled before it went out: told, nothing sent")
            << afterConnect({}) << QStringList{"connect", "live off", "|", "cancel", "record"}
            << QStringList{"information: Writing was cancelled: 0 of 3 parameters were written and stay written in the "
                           "sensor; 3 were not written.",
                           "record: unanswered"};
        QTest::newRow("record write offline: nothing sent") << QStringList{} << QStringList{"record"}
                                                            << QStringList{"record: gone"};
        QTest::newRow("close during a record write, stopped: the write in flight ends, then the window closes")
            << afterConnect({"write:ok close", "stop:yes"}) << QStringList{"connect", "live off", "|", "record"}
            << QStringList{"write record=A B C", "stop? " + SessionWork::oStopQuestion(SessionWork::oWriting()),
                           "record: done", "close"};
        QTest::newRow("close during a record write, kept: its refusal is told and read back, the window stays")
            << afterConnect({"write:refused error 0x8023 close", "stop:no"}) << QStringList{"connect", "live off", "|", "record"}
            << QStringList{"write record=A B C", "stop? " + SessionWork::oStopQuestion(SessionWork::oWriting()),
                           "warning: record not written: error 0x8023", "record read back", "record: refused"};

        QTest::newRow("factory reset refused: told, and every parameter read back")
            << afterConnect({"confirm:yes", "command:refused error 0x8035", "read:A=4", "read:B=5", "read:C=6"})
            << QStringList{"connect", "|", "reset"}
            << QStringList{"confirm? All settings will be restored to factory defaults, continue ?", "progress 1000",
                           "command factory reset", "read A", "value A=4", "read B", "value B=5", "read C", "value C=6",
                           "progress closed", "warning: The sensor refused the factory reset (error 0x8035)."};
        QTest::newRow("factory reset sent again until confirmed, then read back once")
            << afterConnect({"confirm:yes", "command:-", "command:refused error 0x8035", "command:ok", "read:A=4", "read:B=5",
                             "read:C=6"})
            << QStringList{"policy: reset attempts 3", "connect", "|", "reset"}
            << QStringList{"confirm? All settings will be restored to factory defaults, continue ?", "progress 1000",
                           "command factory reset", "command factory reset", "command factory reset", "read A",
                           "value A=4", "read B", "value B=5", "read C", "value C=6", "progress closed"};
        QTest::newRow("factory reset with the view's read-back: the view reads, its progress runs to its end")
            << QStringList{"direction:read", "open:ok", "check:ok", "identify:ok", "confirm:yes", "command:ok"}
            << QStringList{"own steps", "connect", "|", "reset"}
            << QStringList{"confirm? All settings will be restored to factory defaults, continue ?", "progress 1000",
                           "command factory reset", "read all (view)"};
        QTest::newRow("factory reset unanswered, the sensor gone during the read-back: both told")
            << afterConnect({"confirm:yes", "command:-", "read:A=-", "check:-"}) << QStringList{"connect", "|", "reset"}
            << QStringList{"confirm? All settings will be restored to factory defaults, continue ?", "progress 1000",
                           "command factory reset", "read A", "check", "live off", "progress closed", "offline",
                           "warning: "
                               + SessionBulkRun::oLostText(SessionBulkRun::Kind::Read, {SessionBulkRun::End::Lost, 3, 0, 0}),
                           "warning: The sensor did not confirm the factory reset."};
        QTest::newRow("factory reset the protocol's side has told about: nothing more said, read back")
            << afterConnect({"confirm:yes", "command:told", "read:A=4", "read:B=5", "read:C=6"})
            << QStringList{"connect", "|", "reset"}
            << QStringList{"confirm? All settings will be restored to factory defaults, continue ?", "progress 1000",
                           "command factory reset", "read A", "value A=4", "read B", "value B=5", "read C", "value C=6",
                           "progress closed"};
        QTest::newRow("factory reset unanswered, read back only when done: told, nothing read")
            << afterConnect({"confirm:yes", "command:-"}) << QStringList{"policy: reset read back when done", "connect", "|", "reset"}
            << QStringList{"confirm? All settings will be restored to factory defaults, continue ?", "progress 1000",
                           "command factory reset", "progress closed", "warning: The sensor did not confirm the factory reset."};
        QTest::newRow("factory reset answered, read back only when done: read back")
            << afterConnect({"confirm:yes", "command:ok", "read:A=4", "read:B=5", "read:C=6"})
            << QStringList{"policy: reset read back when done", "connect", "|", "reset"}
            << QStringList{"confirm? All settings will be restored to factory defaults, continue ?", "progress 1000",
                           "command factory reset", "read A", "value A=4", "read B", "value B=5", "read C", "value C=6",
                           "progress closed"};
        QTest::newRow("factory reset asked in the view's words")
            << afterConnect({"confirm:no"}) << QStringList{"connect", "reset words", "|", "reset"}
            << QStringList{"confirm? Back to the factory's values?"};
        QTest::newRow("factory reset not confirmed by the user: nothing sent")
            << afterConnect({"confirm:no"}) << QStringList{"connect", "|", "reset"}
            << QStringList{"confirm? All settings will be restored to factory defaults, continue ?"};

        QTest::newRow("factory reset asked the view's own way: its answer decides, the session's question is not asked")
            << afterConnect({"own confirm:no", "own confirm:yes", "command:ok", "read:A=4", "read:B=5", "read:C=6"})
            << QStringList{"own reset question", "connect", "|", "reset", "reset"}
            << QStringList{"reset asked (view)", "reset asked (view)", "progress 1000", "command factory reset", "read A",
                           "value A=4", "read B", "value B=5", "read C", "value C=6", "progress closed"};

        QTest::newRow("device reset taken: under its progress, every parameter read back")
            << afterConnect({"command:ok", "read:A=4", "read:B=5", "read:C=6"})
            << QStringList{"connect", "live off", "|", "device reset"}
            << QStringList{"progress 1080", "command device reset", "read A", "value A=4", "read B", "value B=5",
                           "read C", "value C=6", "progress closed"};
        QTest::newRow("device reset with the view's read-back: the view reads, its progress runs to its end")
            << QStringList{"direction:read", "open:ok", "check:ok", "identify:ok", "command:ok"}
            << QStringList{"own steps", "connect", "|", "device reset"}
            << QStringList{"progress 1080", "command device reset", "read all (view)"};
        QTest::newRow("device reset refused: told, nothing read")
            << afterConnect({"command:refused error 0x8030"}) << QStringList{"connect", "live off", "|", "device reset"}
            << QStringList{"progress 1080", "command device reset", "progress closed",
                           "warning: The sensor refused the command (error 0x8030)."};
        QTest::newRow("back to box unanswered: told it was not confirmed, no progress")
            << afterConnect({"command:-"}) << QStringList{"connect", "live off", "|", "back to box"}
            << QStringList{"command back to box", "warning: The sensor did not confirm the command."};
        QTest::newRow("device reset refused, told in the view's words")
            << afterConnect({"command:refused error 0x8030"}) << QStringList{"connect", "live off", "|", "view device reset"}
            << QStringList{"progress 1080", "command device reset", "progress closed", "warning: view: error 0x8030"};
        QTest::newRow("device reset unanswered, the view's words empty: nothing told")
            << afterConnect({"command:-"}) << QStringList{"connect", "live off", "|", "view device reset"}
            << QStringList{"progress 1080", "command device reset", "progress closed"};
        QTest::newRow("a command the protocol's side has told about: nothing more said")
            << afterConnect({"command:told"}) << QStringList{"connect", "live off", "|", "back to box"}
            << QStringList{"command back to box"};
        QTest::newRow("a device command offline: nothing sent") << QStringList{} << QStringList{"device reset"}
                                                                << QStringList{};
        QTest::newRow("taught values read back: each one, a read without an answer leaves its value")
            << afterConnect({"read:A=4", "read:B=-"}) << QStringList{"connect", "live off", "|", "read back A B"}
            << QStringList{"read A", "value A=4", "read B"};
        QTest::newRow("taught values offline: nothing read") << QStringList{} << QStringList{"read back A B"}
                                                             << QStringList{"not read back"};
        QTest::newRow("reads each with its pauses: those without a usable answer named, in order")
            << afterConnect({"read:C=!", "read:A=-", "read:B=4"}) << QStringList{"connect", "live off", "|", "read each C A B"}
            << QStringList{"read C", "read A", "read B", "value B=4", "unread C A"};
        QTest::newRow("reads each offline: nothing read") << QStringList{} << QStringList{"read each A"}
                                                          << QStringList{"not read", "unread "};

        QTest::newRow("silent sensor: an answered poll refills the allowance, the third miss in a row is lost")
            << afterConnect({"poll:-", "poll:-", "poll:12", "poll:-", "poll:-", "poll:-"})
            << QStringList{"connect", "|", "poll", "poll", "poll", "poll", "poll", "poll", "poll"}
            << QStringList{"poll", "poll", "poll", "data 12", "poll", "poll", "poll", "live off", "offline",
                           "warning: " + DeviceSession::oLostText()};

        QTest::newRow("checked when missed: the third miss checks the connection, a device still there stays")
            << afterConnect({"poll:-", "poll:-", "poll:-", "check:ok", "poll:-", "poll:-", "poll:7"})
            << QStringList{"policy: check when missed", "connect", "|", "poll", "poll", "poll", "poll", "poll", "poll"}
            << QStringList{"poll", "poll", "poll", "check", "poll", "poll", "poll", "data 7"};
        QTest::newRow("checked when missed: a device gone at the check goes offline, told once")
            << afterConnect({"poll:-", "poll:12", "poll:-", "poll:-", "poll:-", "check:-"})
            << QStringList{"policy: check when missed", "connect", "|", "poll", "poll", "poll", "poll", "poll", "poll"}
            << QStringList{"poll", "poll", "data 12", "poll", "poll", "poll", "check", "live off", "offline",
                           "warning: " + DeviceSession::oLostText()};

        QTest::newRow("the view's own polls: an answer refills the allowance, the third miss in a row is lost in its words")
            << afterConnect({})
            << QStringList{"connect", "live off", "|", "own poll -", "own poll -", "own poll 12", "own poll -",
                           "own poll -", "own poll -"}
            << QStringList{"offline", "warning: lost in the view's words", "poll gone"};
        QTest::newRow("the view's own polls, checked when missed: a device still there stays, one gone goes offline")
            << afterConnect({"check:ok", "check:-"})
            << QStringList{"policy: check when missed", "connect", "live off", "|", "own poll -", "own poll -",
                           "own poll -", "own poll -", "own poll -", "own poll -"}
            << QStringList{"check", "check", "offline", "warning: lost in the view's words", "poll gone"};
        // The view's own step for a lost device ("lost:ok" the device found again, "lost:-" not
        // found, "lost:anew" offline and connected anew by the view) in place of the check.
        QTest::newRow("the view's step for a lost device in place of the check: found stays, full again; not found is told once")
            << afterConnect({"lost:ok", "lost:-"})
            << QStringList{"policy: check when missed", "view polls, own lost step", "connect", "live off", "|",
                           "own poll -", "own poll -", "own poll -", "own poll -", "own poll -", "own poll -"}
            << QStringList{"lost step", "lost step", "offline", "warning: lost in the view's words", "poll gone"};
        QTest::newRow("the view's step for a lost device connects anew: no offline message, the polls go on")
            << afterConnect({"lost:anew", "check:ok", "identify:ok", "read:A=1", "read:B=2", "read:C=3"})
            << QStringList{"view polls, own lost step", "connect", "live off", "|", "own poll -", "own poll -",
                           "own poll -", "online?"}
            << (QStringList{"lost step"} << kConnectReadLog << "is online");
        QTest::newRow("the view's step for a lost device fails to connect anew: the connect's message only, polls end")
            << afterConnect({"lost:anew", "check:-", "check:-", "check:-"})
            << QStringList{"view polls, own lost step", "connect", "live off", "|", "own poll -", "own poll -",
                           "own poll -"}
            << QStringList{"lost step", "progress 1400", "check", "check", "check", "progress closed",
                           "warning: " + DeviceSession::oSilentText(), "poll gone"};

        // The pace of the polls: the view's own requests ("request", ended by "answer" or "miss"),
        // or the session's own polls of its exchange.
        QTest::newRow("the view's requests paced: one at a time, the next timed at the end of the last, answered or missed")
            << afterConnect({})
            << QStringList{"view polls", "connect", "|", "await request", "timed?", "answer", "timed?", "await request",
                           "miss", "timed?", "await request"}
            << QStringList{"request", "poll resting", "poll timed", "request", "poll timed", "request"};
        QTest::newRow("the view's requests paused during a read all, resumed after it")
            << afterConnect({"read:A=5 timed?", "read:B=6", "read:C=7"})
            << QStringList{"view polls", "connect", "|", "readall", "timed?", "await request"}
            << QStringList{"progress 1000", "read A", "poll resting", "value A=5", "read B", "value B=6", "read C",
                           "value C=7", "progress closed", "poll timed", "request"};
        QTest::newRow("the session's own polls paused during a write all, resumed after it")
            << afterConnect({"write:ok", "write:ok timed?", "write:ok"}) << QStringList{"connect", "|", "writeall", "timed?"}
            << QStringList{"progress 760", "write A=1", "write B=2", "poll resting", "write C=3", "progress closed",
                           "poll timed"};
        QTest::newRow("the view's requests paused during a write and a device command, resumed after each")
            << afterConnect({"write:ok timed?", "command:ok timed?"})
            << QStringList{"view polls", "connect", "|", "write A=7", "timed?", "back to box", "timed?"}
            << QStringList{"write A=7", "poll resting", "written A: done", "poll timed", "command back to box",
                           "poll resting", "poll timed"};
        QTest::newRow("the view's own transactions pause the polls: the end of the last one times the next")
            << afterConnect({})
            << QStringList{"view polls", "connect", "|", "pause", "pause", "timed?", "resume", "timed?", "resume",
                           "timed?", "await request"}
            << QStringList{"poll resting", "poll resting", "poll timed", "request"};
        QTest::newRow("the polls stopped at the offline transition: live data on again times nothing")
            << afterConnect({"read:A=5", "read:B=-", "check:-"})
            << QStringList{"view polls", "connect", "|", "readall", "timed?", "live on", "timed?", "poll"}
            << QStringList{"progress 1000", "read A", "value A=5", "read B", "check", "live off", "progress closed",
                           "offline", "warning: " + lostRead, "poll resting", "live off", "poll resting"};
        QTest::newRow("no poll after a close: the polls ended, live data on again and a poll due request nothing")
            << afterConnect({})
            << QStringList{"view polls", "connect", "|", "end polls", "timed?", "live on", "timed?", "poll", "pause",
                           "resume", "timed?"}
            << QStringList{"live off", "poll resting", "live off", "poll resting", "poll resting"};

        QTest::newRow("close during a read: the read in flight ends, the rest is not read, the window closes")
            << afterConnect({"read:A=5", "read:B=6 close", "stop:yes"}) << QStringList{"connect", "live off", "|", "readall"}
            << QStringList{"progress 1000", "read A", "value A=5", "read B",
                           "stop? " + SessionWork::oStopQuestion(SessionWork::oReading()), "value B=6",
                           "progress closed", "close"};
        QTest::newRow("close during a read, the user keeps the window: the read goes on")
            << afterConnect({"read:A=5", "read:B=6 close", "stop:no", "read:C=7"})
            << QStringList{"connect", "live off", "|", "readall"}
            << QStringList{"progress 1000", "read A", "value A=5", "read B",
                           "stop? " + SessionWork::oStopQuestion(SessionWork::oReading()), "value B=6", "read C",
                           "value C=7", "progress closed"};
        // The identity watchdog (three identifications per check here), its checks run as steps.
        const QStringList silentThrice{"identify:-", "identify:-", "identify:-"};
        const QStringList lostAtWatchdog{"identify", "identify", "identify", "offline",
                                         "warning: " + DeviceSession::oLostText()};
        QTest::newRow("watchdog, the device answers at the second identification: online, checked again a period later")
            << afterConnect({"identify:-", "identify:ok"})
            << QStringList{"policy: watchdog", "connect", "live off", "|", "watchdog", "watching"}
            << QStringList{"identify", "identify"};
        QTest::newRow("watchdog, silent at every identification: offline once, told once")
            << afterConnect(silentThrice) << QStringList{"policy: watchdog", "connect", "live off", "|", "watchdog", "watchdog"}
            << lostAtWatchdog;
        QTest::newRow("watchdog, another device answers: offline once, told it does not match")
            << afterConnect({"identify:other", "identify:-", "identify:other"})
            << QStringList{"policy: watchdog", "connect", "live off", "|", "watchdog"}
            << QStringList{"identify", "identify", "identify", "offline", "warning: " + DeviceSession::oNoMatchText()};
        QTest::newRow("watchdog, a later check finds another device: offline once, told it does not match")
            << afterConnect({"identify:ok", "identify:other", "identify:other", "identify:other"})
            << QStringList{"policy: watchdog", "connect", "live off", "|", "watchdog", "watching", "watchdog", "watchdog",
                           "not watching"}
            << QStringList{"identify", "identify", "identify", "identify", "offline",
                           "warning: " + DeviceSession::oNoMatchText()};
        QTest::newRow("watchdog in the view's words, another device answers: offline once, told in the view's words")
            << afterConnect({"identify:other", "identify:-", "identify:other"})
            << QStringList{"policy: watchdog", "connect", "live off", "watch words", "|", "watchdog", "watchdog"}
            << QStringList{"identify", "identify", "identify", "offline", "warning: lost in the view's words"};
        QTest::newRow("watchdog in the view's words, a silent device: offline once, told in the view's words")
            << afterConnect(silentThrice)
            << QStringList{"policy: watchdog", "connect", "live off", "watch words", "|", "watchdog", "watchdog"}
            << QStringList{"identify", "identify", "identify", "offline", "warning: lost in the view's words"};
        QTest::newRow("watchdog, its period passes: the check runs by itself")
            << afterConnect(silentThrice) << QStringList{"policy: short watchdog", "connect", "live off", "|", "await offline"}
            << lostAtWatchdog;
        QTest::newRow("watchdog, a transaction of the window's half done: put off a period, nothing asked")
            << afterConnect({}) << QStringList{"policy: watchdog", "connect", "live off", "|", "busy", "watchdog", "watching"}
            << QStringList{};
        QTest::newRow("watchdog, offline: nothing is checked and nothing runs")
            << afterConnect({}) << QStringList{"policy: watchdog", "connect", "live off", "disconnect", "|", "watchdog", "not watching"}
            << QStringList{};
        QTest::newRow("watchdog, stopped by the window: nothing checked until it is started again")
            << afterConnect({}) << QStringList{"policy: watchdog", "connect", "live off", "|", "watch off", "not watching",
                                               "watch on", "watching"}
            << QStringList{};
        QTest::newRow("watchdog, started by the window while offline: not watching")
            << afterConnect({}) << QStringList{"policy: watchdog", "connect", "live off", "disconnect", "|", "watch on",
                                               "not watching"}
            << QStringList{};
        QTest::newRow("no watchdog period: nothing is checked")
            << afterConnect({}) << QStringList{"connect", "live off", "|", "watchdog", "not watching"} << QStringList{};
        QTest::newRow("close during a connect: nothing more is read, nothing told, no live data")
            << QStringList{"direction:read", "check:ok", "identify:ok", "read:A=5 close", "stop:yes"}
            << QStringList{"connect"}
            << QStringList{"progress 1400", "check", "identify", "online", "read A",
                           "stop? " + SessionWork::oStopQuestion(SessionWork::oConnecting()), "value A=5",
                           "progress closed", "close"};
    }

    void session()
    {
        QFETCH(QStringList, script);
        QFETCH(QStringList, steps);
        QStringList log;
        Script answers{script, &log};
        RecordingView view(&answers);
        view.poLog = &log;
        ScriptedExchange exchange(&answers, &view);
        exchange.poLog = &log;
        // The window the session lives in; a view's write may delete it, and the session with it.
        QPointer<QObject> window(new QObject);
        SessionWork work(window);
        const auto closeWindow = qScopeGuard([&window]() { delete window.data(); });
        SessionWork::Hooks hooks;
        hooks.fAskStop = [&](const QString& question) {
            log << QStringLiteral("stop? ") + question;
            return answers.oTake(QStringLiteral("stop")) == QLatin1String("yes");
        };
        hooks.fCloseDue = [&log]() { log << QStringLiteral("close"); };
        work.vSetHooks(hooks);
        SessionPolicy policy;
        policy.oConnect.nAttempts = 3;
        policy.oConnect.nIdentifyAttempts = 2;
        policy.oConnect.bRetriesOtherDevice = steps.contains(QStringLiteral("policy: retries other"));
        policy.oTiming.bCheckWhenMissed = steps.contains(QStringLiteral("policy: check when missed"));
        if (steps.contains(QStringLiteral("policy: retries 2")))
            policy.oWrite.nRetries = 2;
        policy.oTiming.bResetReadBackWhenDone = steps.contains(QStringLiteral("policy: reset read back when done"));
        policy.oBulk.bSettingsFileProgressRunsOut = steps.contains(QStringLiteral("policy: file progress runs out"));
        policy.oBulk.bWriteAllOffline = steps.contains(QStringLiteral("policy: write all offline"));
        if (steps.contains(QStringLiteral("policy: reset attempts 3")))
            policy.oTiming.nResetAttempts = 3;
        // A watchdog of 19 s never comes due within a row; a short one does.
        if (steps.contains(QStringLiteral("policy: watchdog")) || steps.contains(QStringLiteral("policy: short watchdog"))) {
            policy.oWatchdog.nPeriodMs = steps.contains(QStringLiteral("policy: watchdog")) ? 19000 : 20;
            policy.oWatchdog.nIdentifications = 3;
        }
        DeviceSession& session = *new DeviceSession(&exchange, &view, &work, policy, window);
        exchange.fLogTimed = [&session, &log]() {
            log << (session.bPollTimed() ? QStringLiteral("poll timed") : QStringLiteral("poll resting"));
        };
        // The view's own poll cycle: its requests, the one in flight, the pauses of its transactions.
        int requests = 0;
        int awaited = 0;
        bool inFlight = false;
        std::vector<std::unique_ptr<DeviceSession::PollPause>> pauses;
        // The edits of a view that keeps them itself.
        QList<QPair<QString, QVariant>> ownEdits;
        DeviceSession::ViewSteps ownSteps;
        // The write of a loaded settings file by a view that writes it its own way.
        std::function<bool()> fileWrite;
        // The user closes the window: the close reaches the session as the window's would.
        exchange.fCloseWindow = [&session, &log]() {
            if (session.bMayClose())
                log << QStringLiteral("closes at once");
        };
        // A family's own write of one value, as its script says: "ok", "refused" (the view tells),
        // "gone" (the device lost, told by the view), "lost" (the view takes the session offline in
        // its words), "closed" (the window goes during the write); " close" and " timed?" as the
        // exchange's answers take them.
        const DeviceSession::ViewWrite viewWrite = [&](const QString& id, const QVariant& value) {
            log << QStringLiteral("view write %1=%2").arg(id, value.toString());
            QString answer = answers.oTake(QStringLiteral("view write"));
            if (answer.endsWith(QLatin1String(" timed?"))) {
                answer.chop(7);
                exchange.fLogTimed();
            } else if (answer.endsWith(QLatin1String(" close"))) {
                answer.chop(6);
                exchange.fCloseWindow();
            }
            if (answer == QLatin1String("refused")) {
                view.vTell(SessionView::Note::Warning, id + QStringLiteral(" not taken (view)"));
                return DeviceSession::Written::Refused;
            }
            if (answer == QLatin1String("lost"))
                session.vGoOffline(QStringLiteral("lost at the write"));
            if (answer == QLatin1String("closed")) {
                delete window.data();
                log << (window ? QStringLiteral("window stays") : QStringLiteral("window gone"));
                return DeviceSession::Written::Closed;
            }
            return answer == QLatin1String("ok") ? DeviceSession::Written::Done : DeviceSession::Written::Gone;
        };
        // A read of the view's own bulk run.
        const auto viewRead = [&](const QString& id) {
            const SessionExchange::Reply reply = exchange.oRead(id);
            if (reply.bDone())
                view.vSetValue(id, reply.oValue);
            return reply.bDone() ? SessionBulkRun::Step::Done : SessionBulkRun::Step::Unanswered;
        };
        const auto logViewWrites = [&log](bool done) {
            log << (done ? QStringLiteral("view writes: done") : QStringLiteral("view writes: not done"));
        };

        for (const QString& step : steps) {
            if (step == QLatin1String("|")) {
                log.clear();
            } else if (step == QLatin1String("connect")) {
                session.bConnect();
            } else if (step.startsWith(QLatin1String("policy: "))) {
                // Taken when the session was made.
            } else if (step == QLatin1String("own steps") || step == QLatin1String("own steps, reading find")) {
                const bool reads = step != QLatin1String("own steps");
                DeviceSession::ViewSteps own;
                own.fOpen = [&](SessionView::Direction direction) {
                    log << (direction == SessionView::Direction::SensorToPc ? QStringLiteral("open read")
                                                                            : QStringLiteral("open write"));
                    return answers.oTake(QStringLiteral("open")) == QLatin1String("ok");
                };
                own.fFind = [&, reads]() {
                    log << QStringLiteral("find");
                    if (!session.bFindDevice())
                        return false;
                    // A family that reads while it identifies: one read of its own.
                    return !reads
                           || session.oRunSteps(SessionBulkRun::Kind::Read, {QStringLiteral("A")}, viewRead).bCompleted();
                };
                own.fTransfer = [&](SessionView::Direction direction) {
                    log << (direction == SessionView::Direction::SensorToPc ? QStringLiteral("transfer read")
                                                                            : QStringLiteral("transfer write"));
                };
                own.fReadAll = [&]() { log << QStringLiteral("read all (view)"); };
                ownSteps = own;
                session.vSetViewSteps(own);
            } else if (step == QLatin1String("transfer switches live off") || step == QLatin1String("transfer goes offline")) {
                // After "own steps": the view's transfer decides about the stream, or loses the device.
                DeviceSession::ViewSteps own = ownSteps;
                const bool off = step == QLatin1String("transfer switches live off");
                own.fTransfer = [&, off](SessionView::Direction direction) {
                    ownSteps.fTransfer(direction);
                    if (off)
                        session.vSetLiveData(false);
                    else
                        session.vGoOffline(QStringLiteral("lost in the transfer"));
                };
                session.vSetViewSteps(own);
            } else if (step == QLatin1String("own read")) {
                // A family that reads a value back its own way.
                session.vSetReadHook([&log](const QString& id) {
                    log << QStringLiteral("view read ") + id;
                    SessionExchange::Reply reply;
                    reply.eResult = SessionExchange::Result::Done;
                    reply.oValue = 2;
                    return reply;
                });
            } else if (step == QLatin1String("live rule: off")) {
                DeviceSession::ViewSteps own = ownSteps;
                own.fLiveAfterTransfer = []() { return false; };
                session.vSetViewSteps(own);
            } else if (step == QLatin1String("own refusal")) {
                // After "own steps": a connect that found no device ends the view's way.
                DeviceSession::ViewSteps own = ownSteps;
                own.fNotFound = [&](bool other, bool stopped) {
                    log << QStringLiteral("not found (view): %1%2")
                               .arg(other ? QStringLiteral("other") : QStringLiteral("silent"),
                                    stopped ? QStringLiteral(", stopped") : QString());
                };
                session.vSetViewSteps(own);
            } else if (step == QLatin1String("refusal text")) {
                session.vSetNotFoundText([]() { return QStringLiteral("refused in the view's words"); });
            } else if (step == QLatin1String("own reset question")) {
                session.vSetResetQuestion([&]() {
                    log << QStringLiteral("reset asked (view)");
                    return answers.oTake(QStringLiteral("own confirm")) == QLatin1String("yes");
                });
            } else if (step == QLatin1String("choose direction")) {
                const SessionView::Direction direction = session.eChooseDirection();
                log << QStringLiteral("chosen: ")
                           + QLatin1String(direction == SessionView::Direction::SensorToPc   ? "read"
                                           : direction == SessionView::Direction::PcToSensor ? "write"
                                                                                             : "cancelled");
            } else if (step == QLatin1String("own rounds")) {
                // A family that sends a write up to three times itself, without a check between.
                session.vSetWriteHook([&](const QString& id, const QVariant& value) {
                    SessionExchange::Reply reply;
                    for (int round = 0; round < 3 && !reply.bDone(); ++round)
                        reply = exchange.oWrite(id, value);
                    reply.bFinal = true;
                    return reply;
                });
            } else if (step == QLatin1String("own write")) {
                session.vSetWriteHook([&](const QString& id, const QVariant& value) {
                    log << QStringLiteral("family write %1=%2").arg(id, value.toString());
                    return exchange.oWrite(id, value);
                });
            } else if (step == QLatin1String("own delay")) {
                // A view that keeps its edits itself: the end of the send delay is its own.
                session.vSetSendDelayStep([&]() {
                    log << QStringLiteral("delay (view)");
                    const QList<QPair<QString, QVariant>> edits = ownEdits;
                    ownEdits.clear();
                    session.bSendEdits(edits);
                });
            } else if (step.startsWith(QLatin1String("own edit "))) {
                const QString id = step.mid(9).section(QLatin1Char('='), 0, 0);
                const int value = step.section(QLatin1Char('='), 1).toInt();
                view.oValues[id] = value;
                auto pending = std::find_if(ownEdits.begin(), ownEdits.end(),
                                            [&id](const QPair<QString, QVariant>& edit) { return edit.first == id; });
                if (pending != ownEdits.end())
                    pending->second = value;
                else
                    ownEdits.append(qMakePair(id, QVariant(value)));
                session.poSendDelayTimer()->start();
            } else if (step == QLatin1String("await delay")) {
                QVERIFY(session.poSendDelayTimer()->isActive());
                QTRY_VERIFY(!session.poSendDelayTimer()->isActive() && ownEdits.isEmpty());
            } else if (step == QLatin1String("losing write")) {
                // A family whose write path takes the device offline itself when a write goes
                // unanswered (told, read back: nothing more for the session to do).
                session.vSetWriteHook([&](const QString& id, const QVariant& value) {
                    SessionExchange::Reply reply = exchange.oWrite(id, value);
                    if (!reply.bDone()) {
                        session.vGoOffline(QStringLiteral("lost at the write"));
                        reply.bReported = true;
                    }
                    return reply;
                });
            } else if (step.startsWith(QLatin1String("record"))) {
                DeviceSession::RecordWrite write;
                write.oIds = view.oValues.keys();
                write.nProgressLength = step.startsWith(QLatin1String("record shown")) ? 170 : 0;
                write.fSend = [&]() { return exchange.oWrite(QStringLiteral("record"), write.oIds.join(QLatin1Char(' '))); };
                write.fNotWrittenText = [](const SessionExchange::Reply& reply) {
                    return QStringLiteral("record not written: ")
                           + (reply.oProblem.isEmpty() ? QStringLiteral("no answer") : reply.oProblem);
                };
                write.fReadBack = [&log]() { log << QStringLiteral("record read back"); };
                if (step.endsWith(QLatin1String("own lost")))
                    write.oLostText = QStringLiteral("the record was not transferred");
                log << QStringLiteral("record: ") + writtenWord(session.eWriteRecord(write));
            } else if (step == QLatin1String("cancel")) {
                // The user has pressed Cancel on the view's own progress.
                view.bCancelled = true;
            } else if (step == QLatin1String("online?")) {
                log << (session.bOnline() ? QStringLiteral("is online") : QStringLiteral("is offline"));
            } else if (step == QLatin1String("disconnect")) {
                session.vDisconnect();
            } else if (step == QLatin1String("autoconnect")) {
                session.bAutoConnect();
            } else if (step == QLatin1String("view write all")) {
                logViewWrites(session.bWriteAllThrough(view.oValues.keys(), viewWrite));
            } else if (step.startsWith(QLatin1String("view edits "))) {
                QList<QPair<QString, QVariant>> edits;
                for (const QString& edit : step.mid(11).split(QLatin1Char(' ')))
                    edits << qMakePair(edit.section(QLatin1Char('='), 0, 0), QVariant(edit.section(QLatin1Char('='), 1).toInt()));
                logViewWrites(session.bSendEditsThrough(edits, viewWrite));
            } else if (step == QLatin1String("readall")) {
                session.bReadAll();
            } else if (step == QLatin1String("writeall")) {
                session.bWriteAll();
            } else if (step == QLatin1String("own file write") || step == QLatin1String("losing file write")) {
                // A family that writes a loaded file its own way (its whole record); the losing
                // one finds the device gone and takes the session offline.
                const bool loses = step == QLatin1String("losing file write");
                fileWrite = [&session, &log, loses]() {
                    log << QStringLiteral("file write (view)");
                    if (loses)
                        session.vGoOffline(QStringLiteral("lost at the write"));
                    return !loses;
                };
            } else if (step == QLatin1String("file") || step == QLatin1String("file-in-part")) {
                view.oValues = {{"A", 1}, {"B", 2}, {"C", 3}};
                const bool applied = session.bApplySettingsFile(step == QLatin1String("file"), fileWrite);
                if (applied && fileWrite)
                    log << QStringLiteral("applied");
            } else if (step.startsWith(QLatin1String("edit "))) {
                const QString id = step.mid(5).section(QLatin1Char('='), 0, 0);
                const int value = step.section(QLatin1Char('='), 1).toInt();
                view.oValues[id] = value;
                session.vEdit(id, value);
            } else if (step.startsWith(QLatin1String("write "))) {
                const QString id = step.mid(6).section(QLatin1Char('='), 0, 0);
                const int value = step.section(QLatin1Char('='), 1).toInt();
                log << QStringLiteral("written %1: %2").arg(id, writtenWord(session.eWrite(id, value)));
            } else if (step == QLatin1String("delay")) {
                QVERIFY(session.bEditsPending());
                QTRY_VERIFY(!session.bEditsPending());
            } else if (step == QLatin1String("reset")) {
                session.bFactoryReset();
            } else if (step == QLatin1String("reset words")) {
                session.vSetResetQuestion([&]() {
                    return view.bConfirm(QStringLiteral("Factory"), QStringLiteral("Back to the factory's values?"));
                });
            } else if (step == QLatin1String("steps write all")) {
                // The view's own steps: "ok" written, "!" refused, "-" unanswered; what was not
                // written is collected as the view's problems.
                QStringList problems;
                session.oWriteAllBy(
                    view.oWriteIds(),
                    [&](const QString& id) {
                        log << QStringLiteral("step ") + id;
                        const QString answer = answers.oTake(QStringLiteral("step"));
                        if (answer == QLatin1String("ok"))
                            return SessionBulkRun::Step::Done;
                        problems << QStringLiteral("not written: ") + id;
                        return answer == QLatin1String("!") ? SessionBulkRun::Step::Failed : SessionBulkRun::Step::Unanswered;
                    },
                    [&problems]() { return problems; });
            } else if (step.startsWith(QLatin1String("read each "))) {
                // Each read with pauses of its own (scaled to nothing here).
                QList<DeviceSession::Read> reads;
                for (const QString& id : step.mid(10).split(QLatin1Char(' ')))
                    reads.append({id, 5, 7});
                QStringList unread;
                if (!session.bReadEach(reads, &unread))
                    log << QStringLiteral("not read");
                log << QStringLiteral("unread ") + unread.join(QLatin1Char(' '));
            } else if (step == QLatin1String("device reset")) {
                session.oRunCommand(SessionExchange::Command::DeviceReset, 1080, true);
            } else if (step == QLatin1String("view device reset")) {
                // The view's words for a command not done: a refusal's problem, nothing for no answer.
                session.oRunCommand(SessionExchange::Command::DeviceReset, 1080, true, [](const SessionExchange::Reply& reply) {
                    return reply.oProblem.isEmpty() ? QString() : QStringLiteral("view: ") + reply.oProblem;
                });
            } else if (step == QLatin1String("back to box")) {
                session.oRunCommand(SessionExchange::Command::BackToBox, 0, false);
            } else if (step.startsWith(QLatin1String("read back "))) {
                if (!session.bReadBack(step.mid(10).split(QLatin1Char(' ')), 5))
                    log << QStringLiteral("not read back");
            } else if (step == QLatin1String("live off")) {
                // The poll timer rests: the rows that wait for the send delay see no polls.
                session.vSetLiveData(false);
            } else if (step == QLatin1String("poll")) {
                session.vPoll();
            } else if (step.startsWith(QLatin1String("own poll "))) {
                // A poll of the view's own cycle has ended, answered or missed.
                if (step.endsWith(QLatin1String(" -"))) {
                    if (!session.bPollMissed(QStringLiteral("lost in the view's words")))
                        log << QStringLiteral("poll gone");
                } else {
                    session.vPollAnswered();
                }
            } else if (step == QLatin1String("view polls") || step == QLatin1String("view polls, own lost step")) {
                DeviceSession::ViewPolls polls;
                if (step != QLatin1String("view polls")) {
                    polls.fLost = [&]() {
                        log << QStringLiteral("lost step");
                        const QString found = answers.oTake(QStringLiteral("lost"));
                        if (found != QLatin1String("anew"))
                            return found == QLatin1String("ok");
                        session.vDisconnect();
                        session.bAutoConnect();
                        return true;
                    };
                }
                polls.fRequest = [&]() {
                    log << QStringLiteral("request");
                    ++requests;
                    inFlight = true;
                    return true;
                };
                polls.fInFlight = [&inFlight]() { return inFlight; };
                session.vSetViewPolls(polls);
            } else if (step == QLatin1String("await request")) {
                ++awaited;
                QTRY_COMPARE(requests, awaited);
            } else if (step == QLatin1String("answer") || step == QLatin1String("miss")) {
                // The view's request has ended: the answer taken, or missed; the next one timed.
                inFlight = false;
                if (step == QLatin1String("answer"))
                    session.vPollAnswered();
                else if (!session.bPollMissed(QStringLiteral("lost in the view's words")))
                    continue;
                session.vTimePoll();
            } else if (step == QLatin1String("timed?")) {
                exchange.fLogTimed();
            } else if (step == QLatin1String("pause")) {
                pauses.emplace_back(new DeviceSession::PollPause(&session));
            } else if (step == QLatin1String("resume")) {
                pauses.pop_back();
            } else if (step == QLatin1String("end polls")) {
                session.vEndPolls();
            } else if (step == QLatin1String("live on")) {
                session.vSetLiveData(true);
            } else if (step == QLatin1String("busy")) {
                exchange.bHalfDone = true;
            } else if (step == QLatin1String("watchdog")) {
                session.vWatch();
            } else if (step.startsWith(QLatin1String("found words"))) {
                const QString words =
                    step.endsWith(QLatin1String("none")) ? QString() : QStringLiteral("not found in the view's words");
                session.vSetNotFoundText([words]() { return words; });
            } else if (step == QLatin1String("own run")) {
                // A bulk run of the view's own steps, ended as the session ends its own.
                const SessionBulkRun::Outcome outcome =
                    session.oRunSteps(SessionBulkRun::Kind::Read, view.oValues.keys(), viewRead);
                const bool completed =
                    session.bReport(SessionBulkRun::Kind::Read, outcome, QStringLiteral("lost in the view's words"));
                log << (completed ? QStringLiteral("run: completed") : QStringLiteral("run: not completed"));
            } else if (step == QLatin1String("watch words")) {
                session.vSetWatchLostText([]() { return QStringLiteral("lost in the view's words"); });
            } else if (step == QLatin1String("watch on") || step == QLatin1String("watch off")) {
                session.vSetWatching(step == QLatin1String("watch on"));
            } else if (step == QLatin1String("watching") || step == QLatin1String("not watching")) {
                QCOMPARE(session.bWatching(), step == QLatin1String("watching"));
            } else if (step == QLatin1String("await offline")) {
                QTRY_VERIFY(!session.bOnline());
            } else {
                QFAIL(qPrintable(QStringLiteral("unknown step ") + step));
            }
        }
        QFETCH(QStringList, expected);
        // A close chosen during work comes from the event loop, once the work has unwound.
        if (expected.value(expected.size() - 1) == QLatin1String("close"))
            QTRY_COMPARE(log.size(), expected.size());
        QCOMPARE(log, expected);
        // Every scripted answer was asked for.
        QCOMPARE(answers.oEntries, QStringList());
    }
};

QTEST_MAIN(TestDeviceSession)
#include "tst_device_session.moc"

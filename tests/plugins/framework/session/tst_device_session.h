// The device session, without widgets: one table of what a window does with its device, run
// against a scripted exchange and a recording view that write one log. Each row's script names
// the exchange's answers and the user's in order ("read:B=6 cancel": B is read as 6 while the user
// presses Cancel); its steps run the session ("|" clears the log after a set-up); the log must
// be exactly the expected one. Pauses are scaled to nothing; the poll timer runs only where a row
// leaves the live data on (its polls are then the row's own "poll" steps, run before any wait, or
// the requests of the view's own cycle, "view polls", which the rows await and end themselves).

#pragma once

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

namespace TestDeviceSessionSupport {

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
    // Runs before each identification (as a family's first request of it).
    std::function<void()> fBeforeIdentify;
    Identity eIdentify() override
    {
        if (fBeforeIdentify)
            fBeforeIdentify();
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
inline QString writtenWord(DeviceSession::Written written)
{
    return QLatin1String(written == DeviceSession::Written::Done         ? "done"
                         : written == DeviceSession::Written::Refused    ? "refused"
                         : written == DeviceSession::Written::Unanswered ? "unanswered"
                         : written == DeviceSession::Written::Gone       ? "gone"
                                                                         : "closed");
}

// A connect "Sensor -> PC", then more.
inline QStringList afterConnect(const QStringList& more)
{
    QStringList script = kConnectRead;
    script << more;
    return script;
}

} // namespace

using namespace TestDeviceSessionSupport;

class TestDeviceSession : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { Utils::Platform::Pause::setTimeScale(0.0); }

    void session_data();
    void session();

private:
    // The rows of session_data, in their order.
    static void vConnectAndBulkRows();
    static void vEditAndRecordRows();
    static void vCommandAndPollRows();
};

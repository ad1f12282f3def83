// The device session's exchange over the IO-Link master, against the simulated master on a
// pseudo-terminal: the connection check, the poll and the factory reset as the session sees them
// (done, refused with the device's error, unanswered by a silent master), and the window's hooks
// for the identification and single reads.
#include "IoLinkBench.h"
#include "SimIoLinkMaster.h"
#include "plugins/framework/iolink/IoLinkSchedule.h"
#include "plugins/framework/iolink/IoLinkSessionExchange.h"

#include <QtTest>

using namespace CorvelSensorPlugin::Core;
using Result = SessionExchange::Result;

Q_DECLARE_METATYPE(SessionExchange::Result)

class TestIoLinkSessionExchange : public QObject
{
    Q_OBJECT

private slots:
    void answersAsTheMaster_data()
    {
        QTest::addColumn<QString>("simCommand");
        QTest::addColumn<bool>("checked");
        QTest::addColumn<Result>("poll");
        QTest::addColumn<Result>("reset");
        QTest::addColumn<QString>("problem");
        QTest::newRow("answering") << "" << true << Result::Done << Result::Done << "";
        QTest::newRow("factory reset refused") << "writeerror 2 0 35" << true << Result::Done << Result::Refused
                                               << "error 80 35";
        QTest::newRow("silent master") << "silent 1" << false << Result::Unanswered << Result::Unanswered << "";
    }
    void answersAsTheMaster()
    {
        QFETCH(QString, simCommand);
        SimIoLinkMaster sim;
        QVERIFY(sim.bStart(QStringLiteral("casto-laser.json")));
        if (!simCommand.isEmpty())
            QVERIFY(sim.bCommand(simCommand.toUtf8()));
        IoLinkSchedule schedule;
        schedule.nFetchLeadBase = 5;
        schedule.dAnswerTimeoutMs = 2000.0;
        IoLinkSessionExchange exchange(sim.transport.get(), &schedule, {});
        QTEST(exchange.bCheckConnection(), "checked");
        QTEST(exchange.oPoll().eResult, "poll");
        const SessionExchange::Reply reset = exchange.oCommand(SessionExchange::Command::FactoryReset);
        QTEST(reset.eResult, "reset");
        QTEST(reset.oProblem, "problem");
    }

    // A family's master frames: the start frames follow an answered connect check (none after
    // an unanswered one), the stop frames go when asked for; a family without them sends none.
    void sendsTheFamilysMasterFrames_data()
    {
        QTest::addColumn<bool>("withFrames");
        QTest::addColumn<QString>("simCommand");
        QTest::addColumn<QStringList>("afterCheck");
        QTest::addColumn<QStringList>("afterStop");
        const QStringList start{"03 43 21 05", "02 70 22"};
        const QStringList stop{"03 40 21 00", "04 43 11 09 00"};
        QTest::newRow("answered") << true << "" << QStringList{"03 51 12 01"} + start << stop;
        QTest::newRow("unanswered check") << true << "silent 1" << QStringList{"03 51 12 01"} << stop;
        QTest::newRow("none of its own") << false << "" << QStringList{"03 51 12 01"} << QStringList{};
    }
    void sendsTheFamilysMasterFrames()
    {
        QFETCH(bool, withFrames);
        QFETCH(QString, simCommand);
        QFETCH(QStringList, afterCheck);
        QFETCH(QStringList, afterStop);
        SimIoLinkMaster sim;
        QVERIFY(sim.bStart(QStringLiteral("casto-laser.json")));
        if (!simCommand.isEmpty())
            QVERIFY(sim.bCommand(simCommand.toUtf8()));
        IoLinkSchedule schedule;
        schedule.dAnswerTimeoutMs = 300.0;
        if (withFrames) {
            schedule.oMasterStartFrames = {{QByteArray::fromHex("03432105"), 50}, {QByteArray::fromHex("027022"), 0}};
            schedule.oMasterStopFrames = {{QByteArray::fromHex("03402100"), 100}, {QByteArray::fromHex("0443110900"), 0}};
        }
        IoLinkSessionExchange exchange(sim.transport.get(), &schedule, {});
        exchange.bCheckOnConnect();
        const auto frames = [&sim](int from) {
            return IoLinkBench::oTakenFrames(sim.process.oLines(QStringLiteral("RX ")), from);
        };
        QTRY_COMPARE(frames(0), afterCheck);
        const int from = sim.process.oLines(QStringLiteral("RX ")).size();
        exchange.vStopMaster();
        QTRY_COMPARE(frames(from), afterStop);
    }

    void asksTheWindowForWhatIsTheFamilys()
    {
        IoLinkSchedule schedule;
        bool matches = false;
        QStringList asked;
        IoLinkSessionExchange::Hooks hooks;
        hooks.fIdentify = [&matches]() { return matches; };
        hooks.fRead = [&asked](const QString& id) {
            asked << id;
            SessionExchange::Reply reply;
            reply.eResult = Result::Refused;
            return reply;
        };
        IoLinkSessionExchange exchange(nullptr, &schedule, hooks);
        QCOMPARE(exchange.eIdentify(), SessionExchange::Identity::Other);
        matches = true;
        QCOMPARE(exchange.eIdentify(), SessionExchange::Identity::Matches);
        // An identification that got no answer at all is no other sensor.
        bool answered = false;
        hooks.fIdentifyAnswered = [&answered]() { return answered; };
        matches = false;
        IoLinkSessionExchange unanswered(nullptr, &schedule, hooks);
        QCOMPARE(unanswered.eIdentify(), SessionExchange::Identity::Unanswered);
        answered = true;
        QCOMPARE(unanswered.eIdentify(), SessionExchange::Identity::Other);
        QCOMPARE(exchange.oRead(QStringLiteral("Offset")).eResult, Result::Refused);
        QCOMPARE(asked, QStringList{QStringLiteral("Offset")});
        // No write hook: nothing is written, nothing counts as done.
        QCOMPARE(exchange.oWrite(QStringLiteral("Offset"), 3).eResult, Result::Unanswered);
        // The window's write of an edit: it gets the edit's id and value, its reply is the exchange's.
        QStringList written;
        hooks.fWrite = [&written](const QString& id, const QVariant& value) {
            written << id + QLatin1Char('=') + value.toString();
            SessionExchange::Reply reply;
            reply.eResult = value.toInt() > 5 ? Result::Refused : Result::Done;
            reply.bReported = !reply.bDone();
            return reply;
        };
        IoLinkSessionExchange editing(nullptr, &schedule, hooks);
        QCOMPARE(editing.oWrite(QStringLiteral("Offset"), 3).eResult, Result::Done);
        const SessionExchange::Reply refused = editing.oWrite(QStringLiteral("Gain"), 7);
        QCOMPARE(refused.eResult, Result::Refused);
        QVERIFY(refused.bReported);
        QCOMPARE(written, (QStringList{QStringLiteral("Offset=3"), QStringLiteral("Gain=7")}));
    }
};

QTEST_GUILESS_MAIN(TestIoLinkSessionExchange)
#include "tst_iolink_session_exchange.moc"

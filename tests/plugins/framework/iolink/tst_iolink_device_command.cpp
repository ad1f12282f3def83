// The device commands of the IO-Link kit against the simulated master on a pseudo-terminal: the
// buttons that name them, the pacing of each command, the frames in their order (the command
// confirmed, or sent alone to sensors without a write result), and a command the sensor refuses
// or does not answer reported as not done.
#include "SimIoLinkMaster.h"
#include "plugins/framework/iolink/IoLinkDeviceCommand.h"
#include "plugins/framework/iolink/IoLinkSchedule.h"

#include <QtTest>

using namespace CorvelSensorPlugin::Core;
using System = IoLinkServiceFrames::SystemCommand;

Q_DECLARE_METATYPE(IoLinkServiceFrames::SystemCommand)
Q_DECLARE_METATYPE(IoLinkDeviceCommand::Send)

namespace {

// A sensor with the system-command parameter at index 2 and answers counted from lead base 5.
IoLinkSchedule schedule()
{
    IoLinkSchedule schedule;
    schedule.nFetchLeadBase = 5;
    schedule.dAnswerTimeoutMs = 2000.0;
    return schedule;
}

// The frames the master received after the first `from`, as logged ("02 70 22").
QStringList received(SimIoLinkMaster& sim, int from = 0)
{
    QStringList frames;
    for (QString line : sim.process.oLines(QStringLiteral("RX "))) {
        line = line.mid(3);
        frames << line.left(line.lastIndexOf(QLatin1Char(' ')));
    }
    return frames.mid(from);
}

} // namespace

class TestIoLinkDeviceCommand : public QObject
{
    Q_OBJECT

private slots:
    void pacesEachCommand_data()
    {
        QTest::addColumn<System>("command");
        QTest::addColumn<QString>("frame");
        QTest::addColumn<int>("pollsBefore");
        QTest::addColumn<int>("pollsAfter");
        QTest::newRow("device reset") << System::DeviceReset << "06 4A 24 02 00 00 80" << 15 << 10;
        QTest::newRow("application reset") << System::ApplicationReset << "06 5B 24 02 00 00 81" << 10 << 10;
        QTest::newRow("back to box") << System::BackToBox << "06 7A 24 02 00 00 83" << 5 << 5;
        QTest::newRow("locator on") << System::LocatorStart << "06 5B 24 02 00 00 7E" << 5 << 3;
        QTest::newRow("locator off") << System::LocatorStop << "06 4A 24 02 00 00 7F" << 5 << 3;
    }
    void pacesEachCommand()
    {
        QFETCH(System, command);
        QFETCH(QString, frame);
        QFETCH(int, pollsBefore);
        QFETCH(int, pollsAfter);
        SimIoLinkMaster sim;
        QVERIFY(sim.bStart(QStringLiteral("casto-laser.json")));
        IoLinkExchange exchange(sim.transport.get(), schedule());
        const IoLinkExchange::Written written = IoLinkDeviceCommand::oRun(exchange, *sim.transport, command);
        QVERIFY(written.bDone);
        const QStringList frames = received(sim);
        // Polls, the fetch before the write, the command, its result and fetch, polls, closing.
        QStringList expected;
        for (int i = 0; i < pollsBefore; ++i)
            expected << QStringLiteral("02 70 22");
        expected << QStringLiteral("02 73 27") << frame << QStringLiteral("02 52 25") << QStringLiteral("02 73 27");
        for (int i = 0; i < pollsAfter; ++i)
            expected << QStringLiteral("02 70 22");
        expected << QStringLiteral("02 52 25");
        QCOMPARE(frames, expected);
    }

    // The command alone, its answer awaited, with or without a fetch before it; no write
    // result, no fetch of an answer.
    void sendsTheCommandAlone_data()
    {
        using Send = IoLinkDeviceCommand::Send;
        QTest::addColumn<System>("command");
        QTest::addColumn<Send>("send");
        QTest::addColumn<int>("pollsBefore");
        QTest::addColumn<int>("pollsAfter");
        QTest::addColumn<bool>("closing");
        QTest::addColumn<QStringList>("frames");  // "poll xN" for N polls
        QTest::newRow("device reset after a fetch")
            << System::DeviceReset << Send::FetchedAndAnswered << 15 << 10 << true
            << QStringList{"poll x15", "02 73 27", "06 4A 24 02 00 00 80", "poll x10", "02 52 25"};
        QTest::newRow("application reset after a fetch")
            << System::ApplicationReset << Send::FetchedAndAnswered << 10 << 10 << true
            << QStringList{"poll x10", "02 73 27", "06 5B 24 02 00 00 81", "poll x10", "02 52 25"};
        QTest::newRow("back to box alone") << System::BackToBox << Send::Answered << 5 << 5 << true
                                           << QStringList{"poll x5", "06 7A 24 02 00 00 83", "poll x5", "02 52 25"};
        QTest::newRow("factory reset without closing")
            << System::FactoryReset << Send::FetchedAndAnswered << 0 << 2 << false
            << QStringList{"02 73 27", "06 6B 24 02 00 00 82", "poll x2"};
    }
    void sendsTheCommandAlone()
    {
        QFETCH(System, command);
        QFETCH(IoLinkDeviceCommand::Send, send);
        QFETCH(int, pollsBefore);
        QFETCH(int, pollsAfter);
        QFETCH(bool, closing);
        QFETCH(QStringList, frames);
        QStringList expected;
        for (const QString& frame : frames) {
            if (frame.startsWith(QLatin1String("poll x"))) {
                for (int i = frame.mid(6).toInt(); i > 0; --i)
                    expected << QStringLiteral("02 70 22");
            } else {
                expected << frame;
            }
        }
        SimIoLinkMaster sim;
        QVERIFY(sim.bStart(QStringLiteral("casto-laser.json")));
        IoLinkExchange exchange(sim.transport.get(), schedule());
        IoLinkDeviceCommand::Pacing pacing;
        pacing.eSend = send;
        pacing.nPollsBefore = pollsBefore;
        pacing.nPollsAfter = pollsAfter;
        pacing.bClosing = closing;
        pacing.nPollPauseMs = 0;
        pacing.nPauseBeforeMs = 50;
        pacing.nPauseAfterMs = 50;
        const IoLinkExchange::Written written = IoLinkDeviceCommand::oRun(exchange, *sim.transport, command, pacing);
        QVERIFY(written.bDone);
        QCOMPARE(written.nCode, 0);
        QCOMPARE(received(sim), expected);
    }

    void knowsTheButtonsOfTheCommands_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<bool>("command");
        QTest::addColumn<System>("system");
        QTest::newRow("device") << "DEVICEBUTTON" << true << System::DeviceReset;
        QTest::newRow("application") << "APPBUTTON" << true << System::ApplicationReset;
        QTest::newRow("back to box") << "BACKTOBOXBUTTON" << true << System::BackToBox;
        QTest::newRow("locator on") << "LOCATORSTARTBUTTON" << true << System::LocatorStart;
        QTest::newRow("locator off") << "LOCATORTOPBUTTON" << true << System::LocatorStop;
        QTest::newRow("teach") << "TEACHBUTTON1" << false << System::DeviceReset;
        QTest::newRow("teach without a number") << "TEACHBUTTON" << false << System::DeviceReset;
        QTest::newRow("reset of a counter") << "RESETBUTTON" << false << System::DeviceReset;
    }
    void knowsTheButtonsOfTheCommands()
    {
        QFETCH(QString, id);
        QFETCH(bool, command);
        QFETCH(System, system);
        System found = System::DeviceReset;
        QCOMPARE(IoLinkDeviceCommand::bButtonCommand(id, &found), command);
        QCOMPARE(found, system);
    }

    void reportsACommandNotDone()
    {
        SimIoLinkMaster sim;
        QVERIFY(sim.bStart(QStringLiteral("casto-laser.json")));
        IoLinkExchange exchange(sim.transport.get(), schedule());
        IoLinkDeviceCommand::Pacing quick;
        quick.nPauseAfterMs = 0;
        QVERIFY(sim.bCommand("writeerror 2 0 23"));
        IoLinkExchange::Written written = IoLinkDeviceCommand::oRun(exchange, *sim.transport, System::DeviceReset, quick);
        QVERIFY(!written.bDone);
        QCOMPARE(written.nCode, 0x8023);
        QCOMPARE(IoLinkDeviceCommand::oProblemText(written), QStringLiteral("The sensor refused the command (error 80 23)."));
        QVERIFY(sim.bCommand("silent 1"));
        written = IoLinkDeviceCommand::oRun(exchange, *sim.transport, System::ApplicationReset, quick);
        QVERIFY(!written.bDone);
        QCOMPARE(written.nCode, -1);
        QCOMPARE(IoLinkDeviceCommand::oProblemText(written), QStringLiteral("The sensor did not confirm the command."));
        QVERIFY(IoLinkDeviceCommand::oProblemText(IoLinkExchange::Written{true, 0}).isEmpty());
        // Sent alone, a command nobody answers is not done either.
        quick.eSend = IoLinkDeviceCommand::Send::Answered;
        written = IoLinkDeviceCommand::oRun(exchange, *sim.transport, System::BackToBox, quick);
        QVERIFY(!written.bDone);
        QCOMPARE(written.nCode, -1);
    }
};

QTEST_GUILESS_MAIN(TestIoLinkDeviceCommand)
#include "tst_iolink_device_command.moc"

// The program itself (bin/Kalvio, offscreen) ended by SIGTERM, as a logout ends it: its networked
// sensor's window streams into its measurement log, opened from the device tree and connected by
// a driver loaded into the program (ProgramDriver.cpp). The program ends in order and leaves no
// log, also while the window's read waits for a sensor that no longer answers.
#include "SimProcess.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include "ProgramProcess.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>

class TestProgramTermination : public QObject
{
    Q_OBJECT
private slots:
    void endedBySigterm_data();
    void endedBySigterm();
};

namespace {

QStringList oLogs(const QString& folder)
{
    QStringList logs;
    QDirIterator it(folder, {QStringLiteral("TESK_LOG*.csv")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        logs << it.next();
    return logs;
}

} // namespace

void TestProgramTermination::endedBySigterm_data()
{
    QTest::addColumn<bool>("working");  // a read of the window waits for its answers at SIGTERM
    QTest::newRow("streaming") << false;
    QTest::newRow("while a read waits for a silent sensor") << true;
}

void TestProgramTermination::endedBySigterm()
{
    QFETCH(bool, working);
    SimProcess sim;
    QVERIFY(sim.bStart(QStringLiteral("kalvio-sim-dov"),
                       {QStringLiteral("--device"), SimProcess::oDeviceFile(QStringLiteral("dov-tesk.json")),
                        QStringLiteral("--address"), QStringLiteral("auto")}));
    // "READY <address>:<port>"
    const QString address = sim.oFirstLine().section(QLatin1Char(' '), 1).section(QLatin1Char(':'), 0, 0);
    QVERIFY2(!address.isEmpty(), qPrintable(sim.oFirstLine()));

    QTemporaryDir home;
    QVERIFY(home.isValid());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    environment.insert(QStringLiteral("KALVIO_EXTRA_PORTS"), QString());
    environment.insert(QStringLiteral("KALVIO_DRIVE_ADDRESS"), address);
    environment.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(KALVIO_PROGRAM_DRIVER));
    // (A sanitized build's runtime then comes second: that is no fault here.)
    environment.insert(QStringLiteral("ASAN_OPTIONS"),
                       environment.value(QStringLiteral("ASAN_OPTIONS")) + QStringLiteral(":verify_asan_link_order=0"));
    environment.remove(QStringLiteral("KALVIO_TIME_SCALE"));
    QProcess kalvio;
    QByteArray output;
    QVERIFY2(bStartProgram(kalvio, environment, &output), qPrintable(kalvio.errorString()));
    const auto running = [&kalvio] { return kalvio.state() == QProcess::Running; };
    QVERIFY2(QTest::qWaitFor([&] { return output.contains("STREAMING") || !running(); }, 120000),
             output.right(3000).constData());
    QVERIFY2(output.contains("STREAMING"), output.right(3000).constData());
    QCOMPARE(oLogs(home.path()).size(), 1);

    if (working) {
        // The sensor falls silent and the user reads its values: the read waits for answers that
        // never come.
        const int silent = sim.oLines(QStringLiteral("SILENT")).size();
        sim.vWrite("silent");
        QVERIFY(QTest::qWaitFor([&] { return sim.oLines(QStringLiteral("SILENT")).size() > silent; }, 10000));
        kalvio.write("read\n");
        QVERIFY2(QTest::qWaitFor([&] { return output.contains("WORKING") || !running(); }, 60000),
                 output.right(3000).constData());
        QVERIFY2(output.contains("WORKING"), output.right(3000).constData());
        // Its first request has gone out to the silent sensor: the read waits for the answer.
        const int asked = sim.oLines().size();
        QVERIFY(QTest::qWaitFor([&] { return !sim.oLines().mid(asked).filter(QRegularExpression(QStringLiteral("^REQ "))).isEmpty(); }, 30000));
    }

    QElapsedTimer sinceAsked;
    sinceAsked.start();
    ::kill(pid_t(kalvio.processId()), SIGTERM);
    const bool ended = QTest::qWaitFor([&] { return !running(); }, 30000);
    if (!ended) {
        kalvio.kill();
        kalvio.waitForFinished(10000);
    }
    QVERIFY2(ended, output.right(3000).constData());
    QCOMPARE(kalvio.exitStatus(), QProcess::NormalExit);
    QCOMPARE(oLogs(home.path()), QStringList());
    // Nobody is asked anything on the way out (nobody would answer).
    QVERIFY2(!output.contains("UNANSWERED"), output.right(3000).constData());
    qInfo() << "ended" << sinceAsked.elapsed() << "ms after SIGTERM";
}

QTEST_GUILESS_MAIN(TestProgramTermination)
#include "tst_program_termination.moc"

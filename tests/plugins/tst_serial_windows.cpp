// Serial windows in the program's main window, opened from the device tree, connected through
// the port list and the direction dialog, against their simulated sensors: the register sensor's
// stream in place of the connection check, its lost sensor and its chart samples.
#include "BusyWaitsProgram.h"

#include "app/TerminationWatch.h"

#include "utils/charts/ValueOverTime.h"
#include "utils/charts/variants/SimpleTimeChart.h"

#include <QCheckBox>
#include <QDirIterator>
#include <csignal>
#include <QToolBar>
#include <QtTest>

using namespace TestBusyWaitsSupport;

namespace {

const char kNoAnswer[] = "The sensor did not respond, please make sure it is properly connected to the selected port "
                         "and try again";

// The test's time scale (KALVIO_TIME_SCALE): the program's fixed waits and its check period
// follow it.
double dTimeScale()
{
    bool ok = false;
    const double scale = qEnvironmentVariable("KALVIO_TIME_SCALE").toDouble(&ok);
    return ok && scale > 0 ? scale : 1.0;
}

// The arrival stamp of a simulator's "RX" line (" t=<ms>"), -1 without one.
qint64 nStamp(const QString& line)
{
    const int at = line.lastIndexOf(QLatin1String(" t="));
    return at < 0 ? -1 : line.mid(at + 3).toLongLong();
}

// Every prompt kept whole (title, icon, text) and answered as the program's fixture answers (in
// place of the program's handler, from when it is made).
struct Told
{
    QList<Utils::Prompt::Request> requests;
    Told()
    {
        Utils::Prompt::setHandler([this](const Utils::Prompt::Request& request) {
            requests << request;
            return oAnswer(request);
        });
    }
    // The answers go on after it, kept nowhere.
    ~Told()
    {
        Utils::Prompt::setHandler(&Told::oAnswer);
    }
    // "Yes" where it is offered, else "OK".
    static Utils::Prompt::Answer oAnswer(const Utils::Prompt::Request& request)
    {
        Utils::Prompt::Answer answer;
        answer.accepted = true;
        answer.button = request.buttons.testFlag(QMessageBox::Yes) ? QMessageBox::Yes : QMessageBox::Ok;
        return answer;
    }
    QStringList texts() const
    {
        QStringList all;
        for (const auto& request : requests)
            all << request.text;
        return all;
    }
};

const char kChild[] = "KALVIO_SERIAL_WINDOWS_CHILD";

// The measurement logs of the networked sensor's windows below folder.
QStringList oLogs(const QString& folder)
{
    QStringList logs;
    QDirIterator it(folder, {QStringLiteral("TESK_LOG*.csv")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        logs << it.next();
    logs.sort();
    return logs;
}

// The logs below folder as a failure tells them: each with its size and its first line.
QString oLogsTold(const QString& folder)
{
    QStringList told;
    for (const QString& log : oLogs(folder)) {
        QFile file(log);
        const QByteArray first = file.open(QIODevice::ReadOnly) ? file.readLine().trimmed() : QByteArray("<unreadable>");
        told << QStringLiteral("%1 (%2 bytes): %3").arg(log).arg(QFileInfo(log).size()).arg(QString::fromUtf8(first));
    }
    return told.join(QStringLiteral(" | "));
}

// The networked sensor's window opened from the device tree and connected: its log holds
// measurements. Null when not.
QWidget* poDovStreaming(Program& program, const QString& dataFolder)
{
    Program::Opened opened = program.oOpen(QStringLiteral("Dov"));
    QString problem;
    if (!opened.window || !AllFamilies::bConnect(opened.each, opened.window, opened.sim, &problem)) {
        qWarning() << "not connected:" << problem;
        return nullptr;
    }
    const bool logged = QTest::qWaitFor(
        [&] {
            for (const QString& log : oLogs(dataFolder))
                if (QFileInfo(log).size() > 200)
                    return true;
            return false;
        },
        30000);
    return logged ? opened.window.data() : nullptr;
}

} // namespace

class TestSerialWindows : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("qt.svg.warning=false\n*.debug=false"));
        QCoreApplication::setApplicationName(QStringLiteral("Kalvio2"));
    }
    void amselStreamStandsInForTheCheck();
    void amselLostWhileStreaming();
    void amselSamplesAreTheSensors();
    void amselPlainSensorCharted();
    void dovLogGoesWithTheProgram_data();
    void dovLogGoesWithTheProgram();
    // Run only as the child process of dovLogGoesWithTheProgram.
    void childStreamsUntilEnded();

private:
    // The program with the register sensor's simulator (its knobs after the row's), its window
    // opened from the device tree and connected "Sensor -> PC": the faster mode on.
    bool bAmselConnected(Program& program, Program::Opened** opened, const QStringList& knobs = {});
    std::unique_ptr<Program::Opened> m_poOpened;
    QObject m_oContext;
};

bool TestSerialWindows::bAmselConnected(Program& program, Program::Opened** opened, const QStringList& knobs)
{
    QString problem;
    if (!program.bStart({QStringLiteral("Amsel")}, &problem)) {
        qWarning() << problem;
        return false;
    }
    SimProcess& sim = program.sim(QStringLiteral("Amsel"));
    for (const QString& knob : knobs) {
        if (!bKnob(sim, knob))
            return false;
    }
    m_poOpened = std::make_unique<Program::Opened>(program.oOpen(QStringLiteral("Amsel")));
    *opened = m_poOpened.get();
    if (!m_poOpened->window || !Program::bPickPort(m_poOpened->window, sim, &m_oContext))
        return false;
    QPointer<QWidget> window = m_poOpened->window;
    return QTest::qWaitFor(
               [&] {
                   auto* box = window ? window->findChild<QCheckBox*>(QStringLiteral("fastModeBox")) : nullptr;
                   return box && box->isChecked() && window->windowTitle().contains(QLatin1String("Baud"));
               },
               60000)
           && bWaitWhileUpdating(60000);
}

// Connected in the faster mode (mode 2) with the sensor streaming, 60 s (at the test's time
// scale) go by without "/PA" or "/P@" among the stream's queries; in mode 0 (after the factory
// defaults) the sensor is identified again every check period.
void TestSerialWindows::amselStreamStandsInForTheCheck()
{
    Program program;
    Program::Opened* opened = nullptr;
    QVERIFY(bAmselConnected(program, &opened, {QStringLiteral("stamps 1"), QStringLiteral("signal 55"), QStringLiteral("stream 50")}));
    Told told;
    SimProcess& sim = opened->sim;
    const int from = sim.oLines().size();
    // The stretch as the simulator's clock tells it: from the first frame it streams now to the
    // first one 60 s (at the test's time scale) later.
    const double stretchMs = 60000 * dTimeScale();
    const auto streamed = [&sim, from] {
        QList<int> lines;
        const QStringList all = sim.oLines();
        for (int i = from; i < all.size(); ++i)
            if (all.at(i).startsWith(QLatin1String("STREAM ")))
                lines << i;
        return lines;
    };
    QVERIFY2(QTest::qWaitFor([&] { return !streamed().isEmpty(); }, nDeadlineMs(20000)), "the sensor streams nothing");
    const int firstLine = streamed().first();
    const qint64 first = nStamp(sim.oLines().at(firstLine));
    int lastLine = -1;
    QVERIFY2(QTest::qWaitFor(
                 [&] {
                     const QList<int> lines = streamed();
                     lastLine = lines.last();
                     return nStamp(sim.oLines().at(lastLine)) - first >= stretchMs;
                 },
                 nDeadlineMs(int(stretchMs) + 30000)),
             qPrintable(QStringLiteral("streamed for %1 ms").arg(nStamp(sim.oLines().at(lastLine)) - first)));
    const QStringList during = sim.oLines().mid(firstLine, lastLine - firstLine + 1);
    QVERIFY2(during.filter(QRegularExpression(QStringLiteral("^RX /P[A@] "))).isEmpty(),
             qPrintable(during.filter(QRegularExpression(QStringLiteral("^RX "))).join(QLatin1String(" | "))));
    QVERIFY(bHolds(opened->each, opened->window));

    // Mode 0 (the factory defaults): the sensor sends nothing; the check runs every period.
    QAction* defaults = opened->window->findChild<QAction*>(QStringLiteral("actionDefaultSettings"));
    QVERIFY(defaults && defaults->isEnabled());
    QTimer::singleShot(0, defaults, [defaults] { ScreenClick::bClickAction(defaults); });
    auto* box = opened->window->findChild<QCheckBox*>(QStringLiteral("fastModeBox"));
    QVERIFY(QTest::qWaitFor([box] { return !box->isChecked(); }, nDeadlineMs(30000)));
    QVERIFY(bWaitWhileUpdating(60000));
    const int quiet = sim.oLines().size();
    const auto checks = [&sim, quiet] {
        QList<qint64> stamps;
        for (const QString& line : sim.oLines().mid(quiet))
            if (line.startsWith(QLatin1String("RX /PA ")))
                stamps << nStamp(line);
        return stamps;
    };
    const double periodMs = 18000 * dTimeScale();
    QVERIFY2(QTest::qWaitFor([&] { return checks().size() >= 4; }, nDeadlineMs(int(4 * periodMs) + 30000)),
             qPrintable(sim.oLines().mid(quiet).join(QLatin1String(" | "))));
    const QList<qint64> stamps = checks();
    for (int i = 1; i < stamps.size(); ++i) {
        const qint64 gap = stamps.at(i) - stamps.at(i - 1);
        QVERIFY2(gap >= 0.8 * periodMs && gap <= periodMs + 5000, qPrintable(QStringLiteral("a check %1 ms after the one before").arg(gap)));
    }
    QVERIFY(sim.oLines().mid(quiet).filter(QRegularExpression(QStringLiteral("^STREAM "))).isEmpty());
    QVERIFY(bHolds(opened->each, opened->window));
}

// The sensor falls silent while it streams: the window goes offline with the critical box a
// connect that finds no sensor shows.
void TestSerialWindows::amselLostWhileStreaming()
{
    Program program;
    Program::Opened* opened = nullptr;
    QVERIFY(bAmselConnected(program, &opened, {QStringLiteral("stream 50")}));
    Told told;
    auto* chart = opened->window->findChild<Utils::SimpleTimeChart*>(QStringLiteral("chart"));
    QTRY_VERIFY_WITH_TIMEOUT(chart->poData()->size() > 0, 20000);
    const int before = told.requests.size();
    QVERIFY(bKnob(opened->sim, QStringLiteral("silent 1")));
    QTRY_VERIFY_WITH_TIMEOUT(opened->window->windowTitle().contains(QLatin1String("Offline")), 60000);
    QTRY_VERIFY_WITH_TIMEOUT(told.requests.size() > before, 10000);
    const QList<Utils::Prompt::Request> after = told.requests.mid(before);
    QCOMPARE(after.size(), 1);
    QCOMPARE(after.first().title, QStringLiteral("Connecting to sensor..."));
    QCOMPARE(after.first().text, QLatin1String(kNoAnswer));
    QCOMPARE(int(after.first().icon), int(QMessageBox::Critical));
}

// What the chart draws are the values the sensor sent, also after each change of the output
// mode: the faster mode, the LED display, the faster mode again.
void TestSerialWindows::amselSamplesAreTheSensors()
{
    Program program;
    Program::Opened* opened = nullptr;
    QVERIFY(bAmselConnected(program, &opened, {QStringLiteral("signal 55"), QStringLiteral("stream 20")}));
    Told told;
    auto* chart = opened->window->findChild<Utils::SimpleTimeChart*>(QStringLiteral("chart"));
    auto* box = opened->window->findChild<QCheckBox*>(QStringLiteral("fastModeBox"));
    QTRY_VERIFY_WITH_TIMEOUT(chart->poData()->size() > 3, 20000);
    for (int round = 0; round < 3; ++round) {
        // The LED display: the sensor sends its switching frames for a while.
        QVERIFY(ScreenClick::bClick(box));
        QTRY_VERIFY_WITH_TIMEOUT(!box->isChecked(), 10000);
        QVERIFY(bWaitWhileUpdating(30000));
        const int heard = opened->sim.oLines(QStringLiteral("REG 24:")).size();
        opened->sim.vWrite("get 24");
        QTRY_VERIFY(opened->sim.oLines(QStringLiteral("REG 24:")).size() > heard);
        QCOMPARE(opened->sim.oLines(QStringLiteral("REG 24:")).last(), QStringLiteral("REG 24:04"));
        QTest::qWait(300);  // switching frames on their way while the mode changes back
        const int samples = chart->poData()->size();
        QVERIFY(ScreenClick::bClick(box));
        QTRY_VERIFY_WITH_TIMEOUT(box->isChecked(), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(chart->poData()->size() > samples + 3, 20000);
    }
    QStringList drawn;
    for (int i = 0; i < chart->poData()->size(); ++i) {
        if (chart->poData()->pyData()[i] != 0x55)
            drawn << QString::number(chart->poData()->pyData()[i]);
    }
    QVERIFY2(drawn.isEmpty(), qPrintable(QStringLiteral("values the sensor never sent: ") + drawn.join(QLatin1Char(' '))));
}

// The plain register sensor as the demo starts it (sending its frames every 50 ms, as a sensor
// does): connected, its chart gets samples and its print and export are offered.
void TestSerialWindows::amselPlainSensorCharted()
{
    Program program;
    Program::Opened* opened = nullptr;
    QVERIFY(bAmselConnected(program, &opened, {QStringLiteral("stream 50")}));
    Told told;
    auto* chart = opened->window->findChild<Utils::SimpleTimeChart*>(QStringLiteral("chart"));
    QTRY_VERIFY_WITH_TIMEOUT(chart->poData()->size() > 0, 20000);
    for (const char* name : {"actionPrintDocument", "actionExportChartData", "actionExportChartView"}) {
        QAction* action = opened->window->findChild<QAction*>(QLatin1String(name));
        QVERIFY2(action && action->isEnabled(), name);
    }
}

void TestSerialWindows::dovLogGoesWithTheProgram_data()
{
    QTest::addColumn<int>("ending");
    QTest::newRow("ended by SIGTERM") << int(SIGTERM);
    QTest::newRow("killed") << int(SIGKILL);
}

// The program (a child process) streams from a networked sensor into its window's measurement
// log. Ended by SIGTERM, as a logout ends it, it closes its windows and leaves no log. Killed, it
// leaves its log, which the next window that opens removes; two windows open at once keep a log
// each.
void TestSerialWindows::dovLogGoesWithTheProgram()
{
    QFETCH(int, ending);
    QTemporaryDir data;
    QVERIFY(data.isValid());
    // The child's temporary folders (its program folder) in one of this test's: a child killed
    // leaves them behind.
    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QLatin1String(kChild), QStringLiteral("1"));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), data.path());
    environment.insert(QStringLiteral("TMPDIR"), scratch.path());
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(), QStringList{QStringLiteral("childStreamsUntilEnded")});
    QVERIFY(child.waitForStarted());
    QByteArray output;
    QVERIFY2(QTest::qWaitFor(
                 [&] {
                     output += child.readAll();
                     return output.contains("STREAMING") || child.state() == QProcess::NotRunning;
                 },
                 120000),
             output.right(3000).constData());
    QVERIFY2(output.contains("STREAMING"), output.right(3000).constData());
    // One window streams: one log (a second window, opened beside the test's, keeps a second).
    QVERIFY2(oLogs(data.path()).size() == 1, qPrintable(oLogsTold(data.path())));
    const QString log = oLogs(data.path()).first();
    ::kill(pid_t(child.processId()), ending);
    const bool ended = child.waitForFinished(nDeadlineMs(30000));
    output += child.readAll();
    if (!ended) {
        child.kill();
        child.waitForFinished();
    }
    QVERIFY2(ended, output.right(3000).constData());
    if (ending == SIGTERM) {
        QVERIFY2(output.contains("PROGRAM ENDED"), output.right(3000).constData());
        QCOMPARE(oLogs(data.path()), QStringList());
        return;
    }
    QCOMPARE(oLogs(data.path()), QStringList{log});
    const qint64 leftBytes = QFileInfo(log).size();
    // The next windows, in this program: the log no running window holds goes, and each of the
    // two keeps its own.
    qputenv("XDG_DATA_HOME", data.path().toUtf8());
    Program program;
    QString problem;
    QVERIFY2(program.bStart({QStringLiteral("Dov")}, &problem), qPrintable(problem));
    Program::Opened first = program.oOpen(QStringLiteral("Dov"));
    QVERIFY(first.window);
    QTRY_COMPARE(oLogs(data.path()).size(), 1);
    // The measurements of the killed program's window are gone: the new window's log starts anew.
    QVERIFY2(QFileInfo(oLogs(data.path()).first()).size() < leftBytes,
             qPrintable(QStringLiteral("%1 bytes, %2 left").arg(QFileInfo(oLogs(data.path()).first()).size()).arg(leftBytes)));
    Program::Opened second = program.oOpen(QStringLiteral("Dov"));
    QVERIFY(second.window);
    QTRY_COMPARE(oLogs(data.path()).size(), 2);
}

void TestSerialWindows::childStreamsUntilEnded()
{
    if (qEnvironmentVariableIsEmpty(kChild))
        QSKIP("the child process of dovLogGoesWithTheProgram");
    auto program = std::make_unique<Program>();
    QString problem;
    QVERIFY2(program->bStart({QStringLiteral("Dov")}, &problem), qPrintable(problem));
    // As the program's start-up hands the system's request to end to its main window.
    AppCore::TerminationWatch termination;
    QObject::connect(&termination, &AppCore::TerminationWatch::requested, program->window.get(),
                     &AppCore::MainWindow::vEndAsAsked);
    QVERIFY(poDovStreaming(*program, qEnvironmentVariable("XDG_DATA_HOME")));
    printf("STREAMING\n");
    fflush(stdout);
    QApplication::exec();
    // The program's window goes as in the program, after its event loop.
    program->window.reset();
    program.reset();
    printf("PROGRAM ENDED\n");
    fflush(stdout);
}

QTEST_MAIN(TestSerialWindows)
#include "tst_serial_windows.moc"

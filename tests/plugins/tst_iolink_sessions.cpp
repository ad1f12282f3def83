// IO-Link windows in the program's main window against their simulated sensors, each opened from
// the device tree and connected through its port list and the direction dialog: a master that
// falls silent is reported after the third unanswered poll, whether the watchdog's identification
// is due or not, and nothing follows the one connection check; a window's polls keep their pace
// while another window reads every value on its own port; a text the sensor answers empty is no
// missed answer. Every case against both forms of the master's answers.

#include "BusyWaitsProgram.h"
#include "RowShard.h"
#include "TestFolder.h"
#include "TreeHands.h"
#include "plugins/framework/session/DeviceSession.h"
#include "utils/platform/Pause.h"

#include <QElapsedTimer>
#include <QtTest>

#include <algorithm>

using namespace TestBusyWaitsSupport;

namespace {

const char kLost[] = "The sensor did not respond, please make sure it is properly connected.";
const char kCheck[] = "03 51 12 01";

// One frame the master received: its bytes and, with the simulator's stamps on, when (in ms of the
// simulator's clock; -1 without a stamp); whether an answer followed it.
struct Received
{
    QString oFrame;
    double dAtMs = -1.0;
    bool bAnswered = false;
};

// The frames of the simulator's log lines from `from` to `to` (-1: the end).
QList<Received> received(const QStringList& lines, int from, int to = -1)
{
    static const QRegularExpression rx(QStringLiteral("^RX (.*) OK(?: T(\\d+))?$"));
    QList<Received> frames;
    const int end = to < 0 ? int(lines.size()) : std::min(to, int(lines.size()));
    for (int i = std::max(0, from); i < end; ++i) {
        const QRegularExpressionMatch match = rx.match(lines.at(i));
        if (match.hasMatch()) {
            Received frame;
            frame.oFrame = match.captured(1);
            if (!match.captured(2).isEmpty())
                frame.dAtMs = match.captured(2).toDouble() / 1000.0;
            frames << frame;
        } else if (lines.at(i).startsWith(QLatin1String("TX ")) && !frames.isEmpty()) {
            frames.last().bAnswered = true;
        }
    }
    return frames;
}

QStringList frameTexts(const QList<Received>& frames)
{
    QStringList texts;
    for (const Received& frame : frames)
        texts << frame.oFrame;
    return texts;
}

// The device file of a row in the given answer form, copied into folder.
QString deviceIn(const Row& each, const QString& form, const QString& folder)
{
    QDir().mkpath(folder);
    return SimProcess::oDeviceFileWith(QLatin1String(each.device), folder, {{"answerForm", form}});
}

// The session's timers of an open window (named by the session).
QTimer* sessionTimer(QWidget* window, const char* name)
{
    return window ? window->findChild<QTimer*>(QLatin1String(name)) : nullptr;
}

// The sensor's window, connected "Sensor -> PC" as the user connects it.
bool bConnectRow(const Row& each, QWidget* window, SimProcess& sim, QString* problem)
{
    return window && AllFamilies::bConnect(each, window, sim, problem);
}

} // namespace

class TestIoLinkSessions : public QObject
{
    Q_OBJECT
private slots:
    // One program for every case (the port list is the program's from its start): a simulator of
    // each family in each answer form, and a second Vesto2Q for the second window.
    void initTestCase()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("qt.svg.warning=false\n*.debug=false"));
        QCoreApplication::setApplicationName(QStringLiteral("Kalvio2"));
        m_poFiles = poTestFolder();
        QVERIFY(m_poFiles->isValid());
        QStringList entries;
        for (const char* form : {"flagged", "plain"}) {
            for (const char* family : {"Vesto2Q", "Ubrin", "Hobra", "Pirko", "Iskel"}) {
                const QString device = deviceIn(row(QLatin1String(family)), QLatin1String(form), m_poFiles->path() + QLatin1Char('/') + form);
                QVERIFY(!device.isEmpty());
                entries << QStringLiteral("%1/%2=%1:--device %3").arg(QLatin1String(family), QLatin1String(form), device);
            }
            entries << QStringLiteral("Second/%1=Vesto2Q:--device %2/%1/%3")
                           .arg(QLatin1String(form), m_poFiles->path(), QLatin1String(row(QStringLiteral("Vesto2Q")).device));
        }
        m_poProgram = std::make_unique<Program>();
        QString problem;
        QVERIFY2(m_poProgram->bStart(entries, &problem), qPrintable(problem));
        for (auto& sim : m_poProgram->sims)
            QVERIFY(bKnob(*sim.second, QStringLiteral("stamps 1")));
    }
    void cleanup()
    {
        if (!m_poProgram)
            return;
        Utils::Platform::Pause::setTimeScale(m_dTimeScale);
        m_poProgram->onTold = nullptr;
        QVERIFY(m_poProgram->bCloseAll());
        m_poProgram->told.clear();
        m_poProgram->stopAsked = 0;
        for (auto& sim : m_poProgram->sims)
            QVERIFY(bKnob(*sim.second, QStringLiteral("silent 0")));
    }
    void cleanupTestCase() { m_poProgram.reset(); }

    void silentMaster_data();
    void silentMaster();
    void twoWindows_data();
    void twoWindows();
    void textReads_data();
    void textReads();

private:
    std::unique_ptr<QTemporaryDir> m_poFiles;  // made as the test case starts
    std::unique_ptr<Program> m_poProgram;
    // The test command's time scale, which a case may change.
    const double m_dTimeScale = Utils::Platform::Pause::timeScale();
};

// The master falls silent while the window polls: just before the watchdog's identification falls
// due (two polls ahead of it), and in the middle of the watchdog's period. Either way the window
// goes offline with its one message after the third unanswered poll, and the one connection check
// is the last frame the master gets: the identifications end with the connection.
void TestIoLinkSessions::silentMaster_data()
{
    RowShard shard;
    QTest::addColumn<QString>("family");
    QTest::addColumn<bool>("beforeDue");
    QTest::addColumn<QString>("form");
    for (const char* form : {"flagged", "plain"}) {
        for (const char* family : {"Vesto2Q", "Ubrin", "Hobra"}) {
            for (bool beforeDue : {true, false}) {
                if (shard.bTakes())
                    QTest::newRow(qPrintable(QStringLiteral("%1, %2, %3")
                                                 .arg(QLatin1String(family),
                                                      beforeDue ? QStringLiteral("watchdog due") : QStringLiteral("mid-period"),
                                                      QLatin1String(form))))
                        << QString::fromLatin1(family) << beforeDue << QString::fromLatin1(form);
            }
        }
    }
}

void TestIoLinkSessions::silentMaster()
{
    QFETCH(QString, family);
    QFETCH(bool, beforeDue);
    QFETCH(QString, form);
    const Row& each = row(family);
    Program& program = *m_poProgram;
    QString problem;
    SimProcess& sim = program.sim(family + QLatin1Char('/') + form);
    QPointer<QMdiSubWindow> sub = program.poOpen(each);
    QVERIFY(sub);
    QPointer<QWidget> window = sub->widget();
    QVERIFY2(bConnectRow(each, window, sim, &problem), qPrintable(problem + program.told.join(QLatin1String(" | "))));
    QVERIFY2(program.told.isEmpty(), qPrintable(program.told.join(QLatin1String(" | "))));

    // From now on the window runs at its real pace: its polls and the watchdog's period as the
    // user has them (each timer takes the scale when it is started).
    Utils::Platform::Pause::setTimeScale(1.0);
    QTimer* watchdog = sessionTimer(window, "sessionWatchdog");
    QTimer* poll = sessionTimer(window, "sessionPollTimer");
    QVERIFY(watchdog && poll);
    // A period of its own: the watchdog started again by an identification at the real pace.
    const int period = Utils::Platform::Pause::scaled(19000) == 19000 ? 19000 : watchdog->interval();
    QVERIFY2(QTest::qWaitFor([&] { return watchdog->isActive() && watchdog->interval() == period; }, 60000),
             qPrintable(QStringLiteral("the watchdog's interval: %1").arg(watchdog->interval())));
    const int sinceIdentification = QTest::qWaitFor([&] { return watchdog->remainingTime() > period - 1000; }, 30000);
    QVERIFY(sinceIdentification);
    // Silent two polls before the watchdog falls due, or halfway through its period.
    const int pollPace = std::max(poll->interval(), 20);
    const int silentAt = beforeDue ? 2 * pollPace : period / 2;
    QVERIFY(watchdog->remainingTime() > silentAt);
    QVERIFY(QTest::qWaitFor([&] { return watchdog->remainingTime() <= silentAt; }, period + 10000));
    const int told = int(program.told.size());
    int linesAtMessage = -1;
    program.onTold = [&](const Utils::Prompt::Request&) {
        if (linesAtMessage < 0)
            linesAtMessage = int(sim.oLines().size());
    };
    QVERIFY(bKnob(sim, QStringLiteral("silent 1")));
    const QStringList before = sim.oLines();
    const int silentFrom = int(before.lastIndexOf(QStringLiteral("CMD silent 1 OK")));
    QVERIFY(silentFrom >= 0);

    // The one message, then nothing more for longer than an answer's time-out.
    QVERIFY2(QTest::qWaitFor([&] { return program.told.size() > told; }, 90000),
             qPrintable(frameTexts(received(sim.oLines(), silentFrom)).join(QLatin1String(" | "))));
    QTest::qWait(3000);
    const QStringList lines = sim.oLines();
    program.onTold = nullptr;
    QCOMPARE(program.told.mid(told), QStringList{QString::fromLatin1(kLost)});
    QVERIFY(window && !bOnline(window));
    const QList<Received> silent = received(lines, silentFrom, linesAtMessage);
    const QStringList frames = frameTexts(silent);
    const QString seen = frames.join(QLatin1String(" | "));
    qInfo() << "silent master:" << seen;
    // Three polls unanswered, at most one identification frame of the watchdog between any two of
    // them, and the connection check: nothing waited out eleven identifications first.
    QVERIFY2(!frames.isEmpty() && frames.last() == QLatin1String(kCheck), qPrintable(seen));
    QVERIFY2(frames.size() >= 4 && frames.size() <= 7, qPrintable(seen));
    // The third unanswered poll decides: three of them before the check, no fourth. The
    // identification sends polls of its own, the same bytes: one after its first start-up frame,
    // and two after its read of the identity (a read request, command 26). Those that went out
    // before the check are not the window's.
    const int polls = int(frames.count(QStringLiteral("02 70 22")));
    int ownPolls = frames.contains(QStringLiteral("04 73 11 09 03")) ? 1 : 0;
    for (const QString& frame : frames) {
        if (frame.section(QLatin1Char(' '), 2, 2) == QLatin1String("26"))
            ownPolls += 2;
    }
    QVERIFY2(polls >= 3 && polls - ownPolls <= 3, qPrintable(seen));
    QVERIFY2(received(lines, linesAtMessage).isEmpty(), qPrintable(frameTexts(received(lines, linesAtMessage)).join(QLatin1String(" | "))));
    for (const Received& frame : silent)
        QVERIFY2(!frame.bAnswered, qPrintable(seen));
    // Reported within seconds, on the simulator's stamps: from the first frame the silent master
    // got to the connection check (eleven identifications first would take over 20 s).
    QVERIFY2(silent.first().dAtMs >= 0.0 && silent.last().dAtMs >= 0.0, qPrintable(seen));
    const double checkedAfterMs = silent.last().dAtMs - silent.first().dAtMs;
    qInfo() << "silent master: the check" << checkedAfterMs << "ms after the first unanswered frame";
    QVERIFY2(checkedAfterMs < 15000.0, qPrintable(QStringLiteral("%1 ms: %2").arg(checkedAfterMs).arg(seen)));
    // The case is the one named: the watchdog's identification ran while the master was silent (a
    // frame of it other than a poll before the check).
    if (beforeDue) {
        QStringList identification = frames.mid(0, frames.size() - 1);
        identification.removeAll(QStringLiteral("02 70 22"));
        QVERIFY2(!identification.isEmpty(), qPrintable(seen));
    }
}

// Window 1 polls while window 2, on a port of its own, connects "Sensor -> PC" and reads every
// value: window 1's master answers a poll in every second of window 2's read, and no gap between
// two of them reaches a second (counted from window 1's simulator log).
void TestIoLinkSessions::twoWindows_data()
{
    RowShard shard;
    QTest::addColumn<QString>("form");
    for (const char* form : {"flagged", "plain"}) {
        if (shard.bTakes())
            QTest::newRow(form) << QString::fromLatin1(form);
    }
}

void TestIoLinkSessions::twoWindows()
{
    QFETCH(QString, form);
    const Row& each = row(QStringLiteral("Vesto2Q"));
    Program& program = *m_poProgram;
    QString problem;
    SimProcess& first = program.sim(QStringLiteral("Vesto2Q/") + form);
    SimProcess& second = program.sim(QStringLiteral("Second/") + form);
    QElapsedTimer clock;
    clock.start();
    // Window 1's simulator clock on the test's.
    double offset = 0.0;
    QVERIFY(bSimClockOffset(first, clock, &offset));
    QPointer<QMdiSubWindow> sub1 = program.poOpen(each);
    QPointer<QMdiSubWindow> sub2 = program.poOpen(each);
    QVERIFY(sub1 && sub2 && sub1 != sub2);
    QVERIFY2(bConnectRow(each, sub1->widget(), first, &problem), qPrintable(problem + program.told.join(QLatin1String(" | "))));
    // Both windows at their real pace from here on.
    Utils::Platform::Pause::setTimeScale(1.0);
    const int polledFrom = int(first.oLines().size());
    QVERIFY(QTest::qWaitFor([&] { return received(first.oLines(), polledFrom).size() > 10; }, 20000));
    QTimer* poll = sessionTimer(sub1->widget(), "sessionPollTimer");
    QVERIFY(poll);
    const int pollInterval = poll->interval();
    QVERIFY(pollInterval > 0);

    // Window 2's connect and read of every value, timed on the test's clock.
    const double readFrom = double(clock.elapsed());
    QVERIFY2(bConnectRow(each, sub2->widget(), second, &problem), qPrintable(problem + program.told.join(QLatin1String(" | "))));
    const double readTo = double(clock.elapsed());
    QVERIFY2(program.told.isEmpty(), qPrintable(program.told.join(QLatin1String(" | "))));
    QVERIFY2(readTo - readFrom > 1500.0, qPrintable(QStringLiteral("the read took %1 ms").arg(readTo - readFrom)));

    // Window 1's answered polls during it, on the test's clock.
    QList<double> answered;
    for (const Received& frame : received(first.oLines(), polledFrom)) {
        if (frame.oFrame == QLatin1String("02 70 22") && frame.bAnswered && frame.dAtMs >= 0.0)
            answered << frame.dAtMs;
    }
    QStringList perSecond;
    double last = readFrom;
    double longest = 0.0;
    for (double at : answered) {
        const double test = at + offset;
        if (test < readFrom || test > readTo)
            continue;
        longest = std::max(longest, test - last);
        last = test;
    }
    longest = std::max(longest, readTo - last);
    for (double second = readFrom; second + 1000.0 <= readTo; second += 1000.0) {
        const int inIt = int(std::count_if(answered.begin(), answered.end(), [&](double at) {
            return at + offset >= second && at + offset < second + 1000.0;
        }));
        perSecond << QString::number(inIt);
    }
    qInfo() << "window 1's answered polls per second of window 2's read:" << perSecond.join(QLatin1String(", "));
    QVERIFY2(longest < 1000.0, qPrintable(QStringLiteral("window 1's longest pause between answered polls: %1 ms; "
                                                         "its answered polls per second of the read: %2")
                                              .arg(longest)
                                              .arg(perSecond.join(QLatin1String(", ")))));
    QVERIFY(!perSecond.contains(QStringLiteral("0")));
    // At its pace, too: on average no poll later than twice its interval after the one before.
    const int during = int(std::count_if(answered.begin(), answered.end(), [&](double at) {
        return at + offset >= readFrom && at + offset <= readTo;
    }));
    const double pace = (readTo - readFrom) / std::max(1, during);
    QVERIFY2(pace <= 2.0 * pollInterval, qPrintable(QStringLiteral("window 1 polled every %1 ms on average, its interval "
                                                                   "%2 ms")
                                                        .arg(pace)
                                                        .arg(pollInterval)));
}

// The tool bar's read of every value while the master answers some text reads with an empty text
// (its index and sub-index): no connection check follows such a fetch. Pirko takes an empty tag as
// it is and reads none of them again; Iskel reads each once more, after every other value.
void TestIoLinkSessions::textReads_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<QList<int>>("empty");     // the indexes answered with an empty text
    QTest::addColumn<QStringList>("tags");     // the tags among them, and what each then shows
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<bool>("readAgain");
    RowShard shard;
    for (const char* form : {"flagged", "plain"}) {
        if (shard.bTakes())
            QTest::newRow(qPrintable(QStringLiteral("Pirko, %1").arg(QLatin1String(form))))
                << QStringLiteral("Pirko/") + QLatin1String(form) << QList<int>{0x19, 0x16, 0x1A}
                << QStringList{"FunctionTag", "LocationTag"} << QStringList{"", ""} << false;
        if (shard.bTakes())
            QTest::newRow(qPrintable(QStringLiteral("Iskel, %1").arg(QLatin1String(form))))
                << QStringLiteral("Iskel/") + QLatin1String(form) << QList<int>{0x16, 0x19} << QStringList{"FunctionTag"}
                << QStringList{"***"} << true;
    }
}

void TestIoLinkSessions::textReads()
{
    QFETCH(QString, family);
    QFETCH(QList<int>, empty);
    QFETCH(QStringList, tags);
    QFETCH(QStringList, shown);
    QFETCH(bool, readAgain);
    Program& program = *m_poProgram;
    const Row& each = row(family.section(QLatin1Char('/'), 0, 0));
    SimProcess& sim = program.sim(family);
    QPointer<QMdiSubWindow> sub = program.poOpen(each);
    QVERIFY(sub);
    QPointer<QWidget> window = sub->widget();
    QString problem;
    QVERIFY2(bConnectRow(each, window, sim, &problem), qPrintable(problem + program.told.join(QLatin1String(" | "))));
    for (int index : empty)
        QVERIFY(bKnob(sim, QStringLiteral("emptytext %1 0").arg(index)));
    const int from = int(sim.oLines().size());
    QVERIFY(bReadAll(window, QStringLiteral("actionRead"), sim));
    const QStringList frames = frameTexts(received(sim.oLines(), from));
    const QString seen = frames.join(QLatin1String(" | "));
    QVERIFY2(program.told.isEmpty(), qPrintable(program.told.join(QLatin1String(" | "))));
    QVERIFY(window && bOnline(window));
    const QRegularExpression anyRead(QStringLiteral("^05 .. 26 "));
    for (int index : empty) {
        const QString hex = QString::number(index, 16).toUpper().rightJustified(2, QLatin1Char('0'));
        const QStringList reads = frames.filter(QRegularExpression(QStringLiteral("^05 .. 26 %1 00 00$").arg(hex)));
        QVERIFY2(reads.size() == (readAgain ? 2 : 1), qPrintable(QStringLiteral("index %1: %2").arg(index).arg(seen)));
        // No connection check between the fetch of its (first) read and the request after it.
        const int request = int(frames.indexOf(reads.first()));
        const int fetch = int(frames.indexOf(QStringLiteral("02 73 27"), request));
        QVERIFY2(fetch > request && fetch + 1 < frames.size() && frames.at(fetch + 1) != QLatin1String(kCheck),
                 qPrintable(QStringLiteral("index %1: %2").arg(hex, seen)));
        if (readAgain) {
            // Once more after the read of every other value (its first: the polls read some of
            // them again later).
            const int again = int(frames.lastIndexOf(reads.last()));
            QSet<QString> before;
            for (int i = 0; i < again; ++i) {
                if (frames.at(i).contains(anyRead))
                    before << frames.at(i).mid(9);
            }
            for (int i = again + 1; i < frames.size(); ++i) {
                const QString address = frames.at(i).mid(9);
                QVERIFY2(!frames.at(i).contains(anyRead) || before.contains(address),
                         qPrintable(QStringLiteral("index %1 again before %2 first: %3").arg(hex, address, seen)));
            }
        }
    }
    const TreeHands hands = TreeHands::of(window);
    for (int i = 0; i < tags.size(); ++i) {
        QtProperty* tag = hands.property(tags.at(i));
        QVERIFY2(tag, qPrintable(tags.at(i)));
        QCOMPARE(tag->valueText(), shown.at(i));
    }
}

QTEST_MAIN(TestIoLinkSessions)
#include "tst_iolink_sessions.moc"

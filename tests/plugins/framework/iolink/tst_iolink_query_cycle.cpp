// The query cycle of the IO-Link kit and its request in flight. The channel reports a frame
// finished from its own thread at any moment; the fake channel pins that moment down (a report
// made before appendDataFrame returns, before the cycle goes, in the middle of its emission while
// the cycle goes, after the cycle has gone), so each order is run exactly, not hoped for by load.
#include "NoFamilyEntryPoints.h"
#include "FakeChannel.h"
#include "FixedPollHost.h"

#include "morlix/SensorBasic.h"
#include "plugins/framework/core/SensorWindowBase.h"
#include "plugins/framework/iolink/IoLinkQueryCycle.h"
#include "plugins/framework/session/DeviceSession.h"

#include <QPointer>
#include <QtTest>

#include <atomic>

using namespace CorvelSensorPlugin::Core;

KALVIO_NO_FAMILY_ENTRY_POINTS("QueryCycle")

namespace {

Morlix::SensorBasic namedSensor()
{
    Morlix::SensorBasic basic;
    basic.setName("QueryCycle");
    return basic;
}

// A bare window on the channel, online.
class OnlineWindow : public SensorWindowBase
{
public:
    explicit OnlineWindow(Morlix::CommunicationInterface* channel)
        : SensorWindowBase(namedSensor())
    {
        vSetChannel(channel);
        vSetOnline(true);
    }
    void vGoOffline() { vSetOnline(false); }
};

// A device that is always there, for a session that only judges the cycle's misses.
class PresentExchange : public SessionExchange
{
public:
    bool bCheckConnection() override { return true; }
    Identity eIdentify() override { return Identity::Matches; }
    Reply oRead(const QString&) override { return Reply(); }
    Reply oWrite(const QString&, const QVariant&) override { return Reply(); }
    Reply oPoll() override { return Reply(); }
    Reply oCommand(Command) override { return Reply(); }
};

// The window as the session shows it: its messages kept, offline taking the window offline.
class TellingView : public SessionView
{
public:
    explicit TellingView(OnlineWindow* window)
        : m_poWindow(window)
    {
    }

    QStringList oTold;
    int nOffline = 0;

    void vShowProgress(int) override {}
    void vCloseProgress() override {}
    bool bProgressCancelled() const override { return false; }
    Direction eChooseDirection() override { return Direction::SensorToPc; }
    bool bConfirm(const QString&, const QString&) override { return false; }
    void vTell(Note, const QString& text) override { oTold << text; }
    QStringList oReadIds() const override { return {}; }
    QStringList oWriteIds() const override { return {}; }
    QString oName(const QString& id) const override { return id; }
    QVariant oValue(const QString&) const override { return QVariant(); }
    void vSetValue(const QString&, const QVariant&) override {}
    void vShowOnline(bool online) override
    {
        if (!online) {
            ++nOffline;
            m_poWindow->vGoOffline();
        }
    }
    void vSetLiveDisplay(bool) override {}
    void vTakeLiveData(const QVariant&) override {}

private:
    OnlineWindow* m_poWindow;
};

// When the channel reports the request finished.
enum class Report { BeforeAppendReturns, AfterAppendReturned, BeforeRelease, DuringRelease, AfterRelease };

} // namespace

Q_DECLARE_METATYPE(Report)

class TestIoLinkQueryCycle : public QObject
{
    Q_OBJECT
private slots:
    void answerTaken_data();
    void answerTaken();
    void requestInFlightFreedWhenTheCycleGoes_data();
    void requestInFlightFreedWhenTheCycleGoes();
    void noQueryWhileOneIsPending();
    void missesCountedBySession();
    void pacedBySession();
    void lostStepOfTheWindow_data();
    void lostStepOfTheWindow();
};

// A cycle whose misses the window's session counts: an answer that does not fit is a miss, an
// answered query refills the session's allowance (two misses here), the third miss in a row takes
// the session offline once with the window's text; the host is not told, nothing more is asked.
void TestIoLinkQueryCycle::missesCountedBySession()
{
    std::atomic<int> asked{0};
    // Two misses, an answer, then misses only.
    FakeChannel channel([&asked](const std::string&) {
        const int n = ++asked;
        return n == 3 ? std::string(FixedPollHost::Answer) : std::string("\x05\x01");
    });
    OnlineWindow window(&channel);
    FixedPollHost host;
    PresentExchange exchange;
    TellingView view(&window);
    SessionPolicy policy;
    policy.oTiming.nPollMisses = 2;
    DeviceSession session(&exchange, &view, nullptr, policy);
    QVERIFY(session.bAutoConnect());
    session.vSetLiveData(false);  // the session's own polls rest: the cycle is the window's
    IoLinkQueryCycle cycle(&window, &host, 1, 99);
    cycle.vCountMissesIn(&session, []() { return QStringLiteral("lost in the window's words"); });
    cycle.vQuery();
    QTRY_VERIFY(!session.bOnline());
    QCOMPARE(view.oTold, QStringList{QStringLiteral("lost in the window's words")});
    QCOMPARE(view.nOffline, 1);
    QCOMPARE(host.nLost, 0);
    QCOMPARE(host.oAnswers.size(), 1);
    QCOMPARE(int(channel.requests().size()), 6);
    QVERIFY(!cycle.bTimerActive());
}

// A cycle paced by the window's session: the session's poll timer, running with its live data,
// starts each request (the cycle's own timer never runs) and times the next one once the answer is
// taken; a suspension is the session's pause of its polls (the request in flight still ends, no
// new one is timed until the suspension ends); the cycle's stop rests the session's timer, and its
// detach ends the session's polls for good.
void TestIoLinkQueryCycle::pacedBySession()
{
    FakeChannel channel(FixedPollHost::oAnswer);
    OnlineWindow window(&channel);
    FixedPollHost host;
    PresentExchange exchange;
    TellingView view(&window);
    DeviceSession session(&exchange, &view, nullptr, SessionPolicy());
    QVERIFY(session.bAutoConnect());
    // Its own interval is never used.
    IoLinkQueryCycle cycle(&window, &host, 60000, 3);
    cycle.vPaceBy(&session, []() { return QStringLiteral("lost in the window's words"); });
    QTimer* ownTimer = cycle.findChild<QTimer*>();
    QVERIFY(session.bPollTimed());
    QTRY_VERIFY(host.oAnswers.size() >= 2);
    QVERIFY(!ownTimer->isActive());
    QCOMPARE(host.nLost, 0);
    {
        IoLinkQueryCycle::Suspension suspension(&cycle);
        QVERIFY(session.bPollsPaused());
        QVERIFY(cycle.bSuspended());
        QTRY_VERIFY(!cycle.bInFlight());
        const int answered = host.oAnswers.size();
        QVERIFY(!session.bPollTimed());
        cycle.vStart();
        cycle.vQuery();
        QVERIFY(!session.bPollTimed());
        QVERIFY(!cycle.bInFlight());
        QCOMPARE(host.oAnswers.size(), answered);
    }
    QVERIFY(!session.bPollsPaused());
    QVERIFY(cycle.bTimerActive());
    const int resumed = host.oAnswers.size();
    QTRY_VERIFY(host.oAnswers.size() > resumed);
    cycle.vStop();
    QTRY_VERIFY(!cycle.bInFlight());
    cycle.vDetach();
    QVERIFY(!cycle.bTimerActive());
    session.vSetLiveData(true);
    cycle.vStart();
    QVERIFY(!session.bPollTimed());
    QVERIFY(!ownTimer->isActive());
    QVERIFY(view.oTold.isEmpty());
}

// A paced cycle whose window has a step of its own for a lost sensor: the allowance used up, the
// step runs in place of the session's check (which would find the device there); a sensor it
// finds is polled on with the allowance full again, one it does not goes offline once, told in the
// window's words. The host is never told of it.
void TestIoLinkQueryCycle::lostStepOfTheWindow_data()
{
    QTest::addColumn<bool>("found");
    QTest::newRow("found again: polled on") << true;
    QTest::newRow("not found: offline once") << false;
}

void TestIoLinkQueryCycle::lostStepOfTheWindow()
{
    QFETCH(bool, found);
    FakeChannel channel([](const std::string&) { return std::string("\x05\x01"); });
    OnlineWindow window(&channel);
    FixedPollHost host;
    PresentExchange exchange;
    TellingView view(&window);
    SessionPolicy policy;
    policy.oTiming.nPollIntervalMs = 1;
    policy.oTiming.nPollMisses = 1;
    policy.oTiming.bCheckWhenMissed = true;
    DeviceSession session(&exchange, &view, nullptr, policy);
    QVERIFY(session.bAutoConnect());
    IoLinkQueryCycle cycle(&window, &host, 60000, 99);
    int steps = 0;
    cycle.vPaceBy(&session, []() { return QStringLiteral("lost in the window's words"); }, [&steps, found]() {
        ++steps;
        return found;
    });
    if (found) {
        // Every second miss in a row runs the step again.
        QTRY_VERIFY(steps >= 2);
        QVERIFY(session.bOnline());
        QVERIFY(view.oTold.isEmpty());
        QVERIFY(channel.requests().size() >= 4);
    } else {
        QTRY_VERIFY(!session.bOnline());
        QCOMPARE(steps, 1);
        QCOMPARE(view.oTold, QStringList{QStringLiteral("lost in the window's words")});
        QCOMPARE(view.nOffline, 1);
        QCOMPARE(int(channel.requests().size()), 2);
        QVERIFY(!cycle.bTimerActive());
    }
    QCOMPARE(host.nLost, 0);
    cycle.vDetach();
}

// While a request is in flight, neither the timer nor a direct query starts another one, nor
// listens for the channel's report a second time; the answer comes once, then the next request.
void TestIoLinkQueryCycle::noQueryWhileOneIsPending()
{
    FakeChannel channel(FixedPollHost::oAnswer);
    OnlineWindow window(&channel);
    FixedPollHost host;
    const int listeners = channel.nFinishedReceivers();
    // A long interval: the request after the answer is timed but never started here.
    IoLinkQueryCycle cycle(&window, &host, 60000, 3);
    channel.setHold(true);
    cycle.vQuery();
    QVERIFY(cycle.bInFlight());
    const int inFlight = channel.nFinishedReceivers();
    QVERIFY(inFlight > listeners);
    cycle.vQuery();
    cycle.vStart();
    QVERIFY(!cycle.bTimerActive());
    QCOMPARE(channel.nFinishedReceivers(), inFlight);
    channel.releaseHeld();
    QVERIFY(channel.waitForReports(1, 5000));
    QTRY_COMPARE(host.oAnswers.size(), 1);
    QVERIFY(!cycle.bInFlight());
    QVERIFY(cycle.bTimerActive());
    // The held frames were one: a second request would have been worked on the release as well.
    QCOMPARE(channel.requests(), std::vector<std::string>{FixedPollHost::Frame});
    QCOMPARE(channel.nFinishedReceivers(), listeners);
}

void TestIoLinkQueryCycle::answerTaken_data()
{
    QTest::addColumn<Report>("report");
    QTest::newRow("reported after appendDataFrame returned") << Report::AfterAppendReturned;
    QTest::newRow("reported before appendDataFrame returned") << Report::BeforeAppendReturns;
}

void TestIoLinkQueryCycle::answerTaken()
{
    QFETCH(Report, report);
    FakeChannel channel(FixedPollHost::oAnswer);
    OnlineWindow window(&channel);
    FixedPollHost host;
    const int listeners = channel.nFinishedReceivers();
    // A long interval: the request after the first is timed but never started here.
    IoLinkQueryCycle cycle(&window, &host, 60000, 3);
    channel.setReportBeforeReturn(report == Report::BeforeAppendReturns);
    cycle.vQuery();
    QVERIFY(cycle.bInFlight());
    QVERIFY(channel.waitForReports(1, 5000));

    QTRY_COMPARE(host.oAnswers.size(), 1);
    QCOMPARE(host.oAnswers.front(), QByteArray(FixedPollHost::Answer));
    QCOMPARE(host.nLost, 0);
    QVERIFY(!cycle.bInFlight());
    // The next request is timed, to the millisecond of the family's interval.
    QVERIFY(cycle.bTimerActive());
    QCOMPARE(cycle.findChild<QTimer*>()->timerType(), Qt::PreciseTimer);
    // Nobody listens for the finished request any more.
    QCOMPARE(channel.nFinishedReceivers(), listeners);
    QCOMPARE(channel.requests(), std::vector<std::string>{FixedPollHost::Frame});
}

void TestIoLinkQueryCycle::requestInFlightFreedWhenTheCycleGoes_data()
{
    // What goes (the cycle alone, or the window that owns it) and when the channel's thread
    // reports the request finished: before appendDataFrame returns, before the cycle goes (the
    // report waits unheard in the window's event queue), in the middle of the report's emission
    // (the report has begun, no receiver has heard it yet, and the cycle goes then), after it
    // has gone.
    QTest::addColumn<bool>("closeWindow");
    QTest::addColumn<Report>("report");
    for (const bool closeWindow : {false, true}) {
        const char* goes = closeWindow ? "window closes" : "cycle goes";
        QTest::addRow("%s, reported before appendDataFrame returned", goes) << closeWindow << Report::BeforeAppendReturns;
        QTest::addRow("%s, reported before", goes) << closeWindow << Report::BeforeRelease;
        QTest::addRow("%s while the report is made", goes) << closeWindow << Report::DuringRelease;
        QTest::addRow("%s, reported after", goes) << closeWindow << Report::AfterRelease;
    }
}

void TestIoLinkQueryCycle::requestInFlightFreedWhenTheCycleGoes()
{
    QFETCH(bool, closeWindow);
    QFETCH(Report, report);
    FakeChannel channel(FixedPollHost::oAnswer);
    QPointer<OnlineWindow> window(new OnlineWindow(&channel));
    FixedPollHost host;
    const int listeners = channel.nFinishedReceivers();
    QPointer<IoLinkQueryCycle> cycle(new IoLinkQueryCycle(window, &host, 10, 3));
    auto letGo = [&] {
        if (closeWindow)
            delete window;
        else
            delete cycle;
        QVERIFY(!cycle);
    };

    if (report == Report::BeforeAppendReturns)
        channel.setReportBeforeReturn(true);
    else
        channel.setHold(true);
    if (report == Report::DuringRelease)
        channel.closeReportGate();
    cycle->vQuery();
    QVERIFY(cycle->bInFlight());
    // The request is listened for until the channel reports it.
    QVERIFY(report == Report::BeforeAppendReturns || channel.nFinishedReceivers() > listeners);

    switch (report) {
    case Report::BeforeAppendReturns:
        QVERIFY(channel.waitForReports(1, 0));
        letGo();
        break;
    case Report::BeforeRelease:
        channel.releaseHeld();
        QVERIFY(channel.waitForReports(1, 5000));
        letGo();
        break;
    case Report::DuringRelease:
        channel.releaseHeld();
        QVERIFY(channel.waitAtReportGate(5000));
        letGo();
        channel.openReportGate();
        QVERIFY(channel.waitForReports(1, 5000));
        break;
    case Report::AfterRelease:
        letGo();
        // The frame waits for its report: one listener keeps it.
        QCOMPARE(channel.nFinishedReceivers(), listeners + 1);
        channel.releaseHeld();
        QVERIFY(channel.waitForReports(1, 5000));
        break;
    case Report::AfterAppendReturned:
        QFAIL("not a row of this test");
    }
    // The report was heard and the frame freed with its listener: nobody listens any more, at
    // once, without an event being worked.
    QCOMPARE(channel.nFinishedReceivers(), listeners);
    // A report still queued for the cycle that went reaches nobody.
    QCoreApplication::sendPostedEvents();
    QVERIFY(host.oAnswers.isEmpty());
    QCOMPARE(channel.requests(), std::vector<std::string>{FixedPollHost::Frame});
    delete window;
}

QTEST_MAIN(TestIoLinkQueryCycle)
#include "tst_iolink_query_cycle.moc"

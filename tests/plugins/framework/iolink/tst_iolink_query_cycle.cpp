// The query cycle of the IO-Link kit, paced by its window's device session, and its request in
// flight. The channel reports a frame
// finished from its own thread at any moment; the fake channel pins that moment down (a report
// made before appendDataFrame returns, before the cycle goes, in the middle of its emission while
// the cycle goes, after the cycle has gone), so each order is run exactly, not hoped for by load.
#include "NoFamilyEntryPoints.h"
#include "FakeChannel.h"
#include "FixedPollHost.h"
#include "PresentExchange.h"
#include "TellingView.h"

#include "morlix/SensorBasic.h"
#include "plugins/framework/core/SensorWindowBase.h"
#include "plugins/framework/iolink/IoLinkQueryCycle.h"
#include "plugins/framework/session/DeviceSession.h"
#include "utils/platform/Pause.h"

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

// The window's session over a device always there; its going offline takes the window offline.
struct WindowSession
{
    WindowSession(OnlineWindow* window, const SessionPolicy& policy)
        : oView([window = QPointer<OnlineWindow>(window)]() {
            if (window)
                window->vGoOffline();
        })
        , oSession(&oExchange, &oView, nullptr, policy)
    {
    }

    PresentExchange oExchange;
    TellingView oView;
    DeviceSession oSession;
};

// What the window tells when its sensor is gone.
QString windowsWords()
{
    return QStringLiteral("lost in the window's words");
}

// A host whose request has a prescribed pause before it (the fetch of a parameter's answer).
class WaitingHost : public FixedPollHost
{
public:
    explicit WaitingHost(int waitMs)
        : m_nWaitMs(waitMs)
    {
    }
    IoLinkQueryCycle::Request oNextRequest() override
    {
        IoLinkQueryCycle::Request request = FixedPollHost::oNextRequest();
        request.nWaitBeforeMs = m_nWaitMs;
        return request;
    }

private:
    int m_nWaitMs;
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
    void answerAfterOfflineDropped();
    void missesCountedBySession();
    void pacedBySession();
    void nextRequestTimedAtTheScaleInForce_data();
    void nextRequestTimedAtTheScaleInForce();
    void lostStepOfTheWindow_data();
    void lostStepOfTheWindow();
    void pauseBeforeTheRequestLeavesTheWindowAnswering();
};

// The session's poll timer starts each request and counts the misses: an answer that does not fit
// is a miss, an answered query refills the session's allowance (two misses here), the third miss
// in a row takes the session offline once with the window's text; nothing more is asked.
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
    WindowSession paced(&window, PresentExchange::oPolicy(1, 2));
    QVERIFY(paced.oSession.bAutoConnect());
    IoLinkQueryCycle cycle(&window, &host, &paced.oSession, windowsWords);
    QTRY_VERIFY(!paced.oSession.bOnline());
    QCOMPARE(paced.oView.oTold, QStringList{windowsWords()});
    QCOMPARE(paced.oView.nOffline, 1);
    QCOMPARE(host.oAnswers.size(), 1);
    QCOMPARE(int(channel.requests().size()), 6);
    QVERIFY(!cycle.bTimerActive());
}

// A cycle paced by the window's session: the session's poll timer, running with its live data,
// starts each request and times the next one once the answer is taken; while the session's polls
// are paused the cycle sends nothing new (the request in flight still ends, no new one is timed
// until the pause ends); the cycle's stop rests the session's timer, and its
// detach ends the session's polls for good.
void TestIoLinkQueryCycle::pacedBySession()
{
    FakeChannel channel(FixedPollHost::oAnswer);
    OnlineWindow window(&channel);
    FixedPollHost host;
    WindowSession paced(&window, SessionPolicy());
    DeviceSession& session = paced.oSession;
    QVERIFY(session.bAutoConnect());
    IoLinkQueryCycle cycle(&window, &host, &session, windowsWords);
    QVERIFY(session.bPollTimed());
    QTRY_VERIFY(host.oAnswers.size() >= 2);
    {
        DeviceSession::PollPause paused(&session);
        QVERIFY(session.bPollsPaused());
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
    QVERIFY(paced.oView.oTold.isEmpty());
}

// A paced cycle whose window has a step of its own for a lost sensor: the allowance used up, the
// step runs in place of the session's check (which would find the device there); a sensor it
// finds is polled on with the allowance full again, one it does not goes offline once, told in the
// window's words.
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
    SessionPolicy policy = PresentExchange::oPolicy(1, 1);
    policy.oTiming.bCheckWhenMissed = true;
    WindowSession paced(&window, policy);
    DeviceSession& session = paced.oSession;
    const TellingView& view = paced.oView;
    QVERIFY(session.bAutoConnect());
    int steps = 0;
    IoLinkQueryCycle cycle(&window, &host, &session, windowsWords, [&steps, found]() {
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
        QCOMPARE(view.oTold, QStringList{windowsWords()});
        QCOMPARE(view.nOffline, 1);
        QCOMPARE(int(channel.requests().size()), 2);
        QVERIFY(!cycle.bTimerActive());
    }
    cycle.vDetach();
}

// While a request is in flight, neither the session's timer nor a direct query starts another one, nor
// listens for the channel's report a second time; the answer comes once, then the next request.
void TestIoLinkQueryCycle::noQueryWhileOneIsPending()
{
    FakeChannel channel(FixedPollHost::oAnswer);
    OnlineWindow window(&channel);
    FixedPollHost host;
    const int listeners = channel.nFinishedReceivers();
    // A long interval: the request after the answer is timed but never started here.
    WindowSession paced(&window, PresentExchange::oPolicy(60000, 3));
    QVERIFY(paced.oSession.bAutoConnect());
    IoLinkQueryCycle cycle(&window, &host, &paced.oSession, windowsWords);
    cycle.vStop();
    channel.setHold(true);
    cycle.vQuery();
    QVERIFY(cycle.bInFlight());
    const int inFlight = channel.nFinishedReceivers();
    // One connection per request: its listener, which also tells the cycle.
    QCOMPARE(inFlight, listeners + 1);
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

// The user goes offline while a request is on its way: its answer, when it comes, is not shown
// and times no request.
void TestIoLinkQueryCycle::answerAfterOfflineDropped()
{
    FakeChannel channel(FixedPollHost::oAnswer);
    OnlineWindow window(&channel);
    FixedPollHost host;
    WindowSession paced(&window, PresentExchange::oPolicy(60000, 3));
    QVERIFY(paced.oSession.bAutoConnect());
    IoLinkQueryCycle cycle(&window, &host, &paced.oSession, windowsWords);
    cycle.vStop();
    channel.setHold(true);
    cycle.vQuery();
    QVERIFY(cycle.bInFlight());
    window.vGoOffline();
    channel.releaseHeld();
    QVERIFY(channel.waitForReports(1, 5000));
    QTRY_VERIFY(!cycle.bInFlight());
    QVERIFY(host.oAnswers.isEmpty());
    QVERIFY(!cycle.bTimerActive());
    QVERIFY(paced.oView.oTold.isEmpty());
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
    WindowSession paced(&window, PresentExchange::oPolicy(60000, 3));
    QVERIFY(paced.oSession.bAutoConnect());
    IoLinkQueryCycle cycle(&window, &host, &paced.oSession, windowsWords);
    cycle.vStop();
    channel.setReportBeforeReturn(report == Report::BeforeAppendReturns);
    cycle.vQuery();
    QVERIFY(cycle.bInFlight());
    QVERIFY(channel.waitForReports(1, 5000));

    QTRY_COMPARE(host.oAnswers.size(), 1);
    QCOMPARE(host.oAnswers.front(), QByteArray(FixedPollHost::Answer));
    QVERIFY(!cycle.bInFlight());
    // The next request is timed, to the millisecond of the family's interval.
    QVERIFY(cycle.bTimerActive());
    QCOMPARE(paced.oSession.poPollTimer()->timerType(), Qt::PreciseTimer);
    // Nobody listens for the finished request any more.
    QCOMPARE(channel.nFinishedReceivers(), listeners);
    QCOMPARE(channel.requests(), std::vector<std::string>{FixedPollHost::Frame});
}

void TestIoLinkQueryCycle::nextRequestTimedAtTheScaleInForce_data()
{
    QTest::addColumn<double>("madeAt");
    QTest::addColumn<double>("answeredAt");
    QTest::addColumn<int>("intervalMs");
    // A test that connects at a short time scale and goes back to the real one measures the
    // family's real pace from then on (the interval was once fixed when the session was made).
    QTest::newRow("made short, answered real") << 0.1 << 1.0 << 60000;
    QTest::newRow("made real, answered short") << 1.0 << 0.1 << 6000;
    QTest::newRow("one scale") << 0.5 << 0.5 << 30000;
}

void TestIoLinkQueryCycle::nextRequestTimedAtTheScaleInForce()
{
    QFETCH(double, madeAt);
    QFETCH(double, answeredAt);
    QFETCH(int, intervalMs);
    const double scale = Utils::Platform::Pause::timeScale();
    const auto restore = qScopeGuard([scale] { Utils::Platform::Pause::setTimeScale(scale); });
    FakeChannel channel(FixedPollHost::oAnswer);
    OnlineWindow window(&channel);
    FixedPollHost host;
    Utils::Platform::Pause::setTimeScale(madeAt);
    // A long interval: the request after the first is timed but never started here.
    WindowSession paced(&window, PresentExchange::oPolicy(60000, 3));
    QVERIFY(paced.oSession.bAutoConnect());
    IoLinkQueryCycle cycle(&window, &host, &paced.oSession, windowsWords);
    cycle.vStop();
    Utils::Platform::Pause::setTimeScale(answeredAt);
    cycle.vQuery();
    QVERIFY(channel.waitForReports(1, 5000));
    QTRY_COMPARE(host.oAnswers.size(), 1);
    QVERIFY(cycle.bTimerActive());
    QCOMPARE(paced.oSession.poPollTimer()->interval(), intervalMs);
    QVERIFY(paced.oSession.poPollTimer()->remainingTime() > intervalMs / 2);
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
    WindowSession paced(window, PresentExchange::oPolicy(60000, 3));
    QVERIFY(paced.oSession.bAutoConnect());
    QPointer<IoLinkQueryCycle> cycle(new IoLinkQueryCycle(window, &host, &paced.oSession, windowsWords));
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

// A request with a pause before it: the pause is the channel's (the request goes no earlier than
// the pause after the query), while the window's thread goes on at once: the query returns, the
// request counts as in flight (no other poll is timed meanwhile) and the window's events are
// handled long before the pause ends.
void TestIoLinkQueryCycle::pauseBeforeTheRequestLeavesTheWindowAnswering()
{
    const double scale = Utils::Platform::Pause::timeScale();
    const auto restore = qScopeGuard([scale] { Utils::Platform::Pause::setTimeScale(scale); });
    Utils::Platform::Pause::setTimeScale(1.0);
    constexpr int WaitMs = 400;
    FakeChannel channel(FixedPollHost::oAnswer);
    OnlineWindow window(&channel);
    WaitingHost host(WaitMs);
    WindowSession paced(&window, PresentExchange::oPolicy(60000, 3));
    QVERIFY(paced.oSession.bAutoConnect());
    IoLinkQueryCycle cycle(&window, &host, &paced.oSession, windowsWords);
    cycle.vStop();
    QVERIFY(!cycle.bInFlight());

    QElapsedTimer clock;
    clock.start();
    cycle.vQuery();
    const qint64 returnedAt = clock.elapsed();
    QVERIFY2(returnedAt < WaitMs / 4, qPrintable(QString("the query took %1 ms").arg(returnedAt)));
    QVERIFY(cycle.bInFlight());
    QVERIFY(!cycle.bTimerActive());
    bool answered = false;
    QTimer::singleShot(0, &window, [&answered] { answered = true; });
    QTRY_VERIFY_WITH_TIMEOUT(answered, WaitMs / 4);
    QVERIFY(clock.elapsed() < WaitMs);
    QVERIFY(host.oAnswers.isEmpty());

    QTRY_COMPARE_WITH_TIMEOUT(host.oAnswers.size(), 1, 5000);
    QVERIFY2(clock.elapsed() >= WaitMs, qPrintable(QString("answered after %1 ms").arg(clock.elapsed())));
    QCOMPARE(channel.requests(), std::vector<std::string>{FixedPollHost::Frame});
    QVERIFY(cycle.bTimerActive());
}

QTEST_MAIN(TestIoLinkQueryCycle)
#include "tst_iolink_query_cycle.moc"

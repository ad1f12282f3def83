// The window base of families with a form of their own that poll their sensor: the poll through
// the family's answers, paced by its device session with its allowance of misses, the connection
// lamp on the status bar, a closing window that stops polling before the family's own closing
// steps, and a request still in flight when the window goes.
#include "NoFamilyEntryPoints.h"
#include "FakeChannel.h"
#include "FixedPollHost.h"
#include "PresentExchange.h"
#include "TellingView.h"

#include "morlix/SensorBasic.h"
#include "plugins/framework/iolink/IoLinkPolledWindow.h"
#include "utils/ConnectionStatus.h"

#include <QPointer>
#include <QStatusBar>
#include <QtTest>

#include <memory>

using namespace CorvelSensorPlugin::Core;

KALVIO_NO_FAMILY_ENTRY_POINTS("PolledWindow")

namespace {

Morlix::SensorBasic polledSensor()
{
    Morlix::SensorBasic basic;
    basic.setName("PolledWindow");
    return basic;
}

// A family's window: its poll is the fixed one, paced by its session (polled every intervalMs,
// the window's allowance of misses, connected from the start), and it notes the state of the poll
// when its closing steps run.
class FamilyWindow : public IoLinkPolledWindow
{
public:
    FamilyWindow(Morlix::CommunicationInterface* channel, int intervalMs)
        : IoLinkPolledWindow(polledSensor())
        , oView([this]() { vSetOnline(false); })
        , m_poSession(new DeviceSession(&m_oExchange, &oView, nullptr, PresentExchange::oPolicy(intervalMs, kPollMisses)))
    {
        vCreateQueryCycle(m_poSession.get(), []() { return QStringLiteral("lost"); });
        vAddConnectionStatus();
        vSetChannel(channel);
        vSetOnline(true);
        bConnected = m_poSession->bAutoConnect();
    }

    DeviceSession* session() const { return m_poSession.get(); }

    FixedPollHost oPoll;
    TellingView oView;
    bool bConnected = false;
    int nClosing = 0;
    bool bPollingWhenClosing = true;  // the next poll was timed when the closing steps ran

protected:
    void vWindowClosing() override
    {
        ++nClosing;
        bPollingWhenClosing = queryCycle()->bTimerActive();
    }

private:
    bool bMayQuery() const override { return oPoll.bMayQuery(); }
    IoLinkQueryCycle::Request oNextRequest() override { return oPoll.oNextRequest(); }
    bool bAnswerFits(const QByteArray& answer) const override { return oPoll.bAnswerFits(answer); }
    void vTakeAnswer(const QByteArray& answer) override { oPoll.vTakeAnswer(answer); }

    PresentExchange m_oExchange;
    std::unique_ptr<DeviceSession> m_poSession;
};

} // namespace

class TestIoLinkPolledWindow : public QObject
{
    Q_OBJECT
private slots:
    void pollsThroughTheFamily_data();
    void pollsThroughTheFamily();
    void connectionLampOnTheStatusBar();
    void closingStopsThePollFirst();
    void requestInFlightFreedWhenTheWindowGoes();
};

void TestIoLinkPolledWindow::pollsThroughTheFamily_data()
{
    // Answered polls reach the family; unanswered ones use up the allowance of two misses and
    // the third takes the window offline once, in the family's words.
    QTest::addColumn<bool>("answers");
    QTest::addColumn<int>("requests");
    QTest::addColumn<int>("lost");
    QTest::newRow("answered") << true << 3 << 0;
    QTest::newRow("unanswered") << false << IoLinkPolledWindow::kPollMisses + 1 << 1;
}

void TestIoLinkPolledWindow::pollsThroughTheFamily()
{
    QFETCH(bool, answers);
    QFETCH(int, requests);
    QFETCH(int, lost);
    FakeChannel channel([answers](const std::string& request) { return answers ? FixedPollHost::oAnswer(request) : std::string(); });
    FamilyWindow window(&channel, 10);
    QVERIFY(window.bConnected);
    QTRY_VERIFY(channel.requests().size() >= std::size_t(requests));
    if (answers) {
        QTRY_VERIFY(window.oPoll.oAnswers.size() >= requests - 1);
        QCOMPARE(window.oPoll.oAnswers.front(), QByteArray(FixedPollHost::Answer));
    } else {
        QTRY_VERIFY(!window.isOnline());
        // A lost sensor is not polled on.
        QCOMPARE(channel.requests().size(), std::size_t(requests));
        QVERIFY(window.oPoll.oAnswers.isEmpty());
        QCOMPARE(window.oView.oTold, QStringList{QStringLiteral("lost")});
    }
    QCOMPARE(window.oView.nOffline, lost);
    window.queryCycle()->vDetach();
}

void TestIoLinkPolledWindow::connectionLampOnTheStatusBar()
{
    FakeChannel channel(FixedPollHost::oAnswer);
    FamilyWindow window(&channel, 60000);
    Utils::ConnectionStatus* lamp = window.connectionStatus();
    QVERIFY(lamp);
    QVERIFY(!lamp->isConnected());
    QVERIFY(window.statusBar()->isAncestorOf(lamp));
}

void TestIoLinkPolledWindow::closingStopsThePollFirst()
{
    FakeChannel channel(FixedPollHost::oAnswer);
    FamilyWindow window(&channel, 60000);
    window.show();
    // One poll answered: the next one is timed.
    window.queryCycle()->vQuery();
    QTRY_COMPARE(window.oPoll.oAnswers.size(), 1);
    QVERIFY(window.queryCycle()->bTimerActive());
    QVERIFY(window.close());
    QCOMPARE(window.nClosing, 1);
    QVERIFY(!window.bPollingWhenClosing);
    // Its session's poll timer running out, the closed window's cycle sends nothing.
    QTimer* timer = window.session()->poPollTimer();
    QVERIFY(timer);
    timer->start(0);
    QTRY_VERIFY(!timer->isActive());
    QCoreApplication::processEvents();
    QCOMPARE(channel.requests(), std::vector<std::string>{FixedPollHost::Frame});
    QVERIFY(!window.queryCycle()->bInFlight());
}

void TestIoLinkPolledWindow::requestInFlightFreedWhenTheWindowGoes()
{
    FakeChannel channel(FixedPollHost::oAnswer);
    const int listeners = channel.nFinishedReceivers();
    auto* window = new FamilyWindow(&channel, 60000);
    QPointer<IoLinkQueryCycle> cycle(window->queryCycle());
    channel.setHold(true);
    cycle->vQuery();
    QVERIFY(cycle->bInFlight());
    delete window;
    QVERIFY(!cycle);
    // The frame waits for the channel's report with its listener, then goes with it.
    QCOMPARE(channel.nFinishedReceivers(), listeners + 1);
    channel.releaseHeld();
    QVERIFY(channel.waitForReports(1, 5000));
    QCOMPARE(channel.nFinishedReceivers(), listeners);
    QCOMPARE(channel.requests(), std::vector<std::string>{FixedPollHost::Frame});
}

QTEST_MAIN(TestIoLinkPolledWindow)
#include "tst_iolink_polled_window.moc"

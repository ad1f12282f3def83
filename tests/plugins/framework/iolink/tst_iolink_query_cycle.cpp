// The query cycle of the IO-Link kit handing a request in flight over when it goes (the window
// closes): the channel may report the request finished from its own thread at any moment of the
// hand-over, and the frame is freed exactly then, never left waiting for a report that came.
#include "NoFamilyEntryPoints.h"
#include "FakeChannel.h"

#include "morlix/SensorBasic.h"
#include "plugins/framework/SensorWindowBase.h"
#include "plugins/framework/iolink/IoLinkQueryCycle.h"

#include <QSemaphore>
#include <QtTest>
#include <memory>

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
};

// Polls one fixed frame; answers are not looked at here.
class PollingHost : public IoLinkQueryCycle::Host
{
public:
    bool bMayQuery() const override { return true; }
    IoLinkQueryCycle::Request oNextRequest() override
    {
        IoLinkQueryCycle::Request request;
        request.oFrame = "\x02\x70\x22";
        return request;
    }
    bool bAnswerFits(const QByteArray&) const override { return true; }
    void vTakeAnswer(const QByteArray&) override {}
    void vQueryLost() override {}
};

std::string answerAll(const std::string&)
{
    return "\x02\x70\x22";
}

} // namespace

class TestIoLinkQueryCycle : public QObject
{
    Q_OBJECT
private slots:
    void requestInFlightFreedWhenItsReportComes_data();
    void requestInFlightFreedWhenItsReportComes();
};

void TestIoLinkQueryCycle::requestInFlightFreedWhenItsReportComes_data()
{
    // When the channel's thread reports the request finished: before the cycle goes (the report
    // waits unheard in the window's event queue), while it goes (repeated: the report races the
    // hand-over) or after it has gone.
    QTest::addColumn<QString>("when");
    QTest::addColumn<int>("rounds");
    QTest::newRow("before") << "before" << 1;
    QTest::newRow("while") << "while" << 300;
    QTest::newRow("after") << "after" << 1;
}

void TestIoLinkQueryCycle::requestInFlightFreedWhenItsReportComes()
{
    QFETCH(QString, when);
    QFETCH(int, rounds);
    FakeChannel channel(answerAll);
    OnlineWindow window(&channel);
    PollingHost host;
    // Counts the reports where they are made, in the channel's thread.
    QSemaphore reported;
    connect(&channel, &Morlix::CommunicationInterface::emitFinished, &channel,
            [&reported](unsigned int) { reported.release(); }, Qt::DirectConnection);
    const int listeners = channel.nFinishedReceivers();
    for (int round = 0; round < rounds; ++round) {
        auto* cycle = new IoLinkQueryCycle(&window, &host, 10, 3);
        channel.setHold(true);
        cycle->vQuery();
        QVERIFY(cycle->bInFlight());
        QVERIFY(channel.nFinishedReceivers() > listeners);
        if (when == QLatin1String("before")) {
            channel.releaseHeld();
            QVERIFY(reported.tryAcquire(1, 5000));
            delete cycle;  // the queued report never reaches it
        } else if (when == QLatin1String("while")) {
            channel.releaseHeld();
            delete cycle;
            QVERIFY(reported.tryAcquire(1, 5000));
        } else {
            delete cycle;
            // The frame waits for its report: one listener keeps it.
            QCOMPARE(channel.nFinishedReceivers(), listeners + 1);
            channel.releaseHeld();
            QVERIFY(reported.tryAcquire(1, 5000));
        }
        // The report was heard and the frame freed: nobody listens for it any more.
        QTRY_COMPARE(channel.nFinishedReceivers(), listeners);
    }
    QCOMPARE(channel.requests().size(), std::size_t(rounds));
}

QTEST_MAIN(TestIoLinkQueryCycle)
#include "tst_iolink_query_cycle.moc"

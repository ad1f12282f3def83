// Where a Folvarr reply ends, as the window's polls and writes meet it on the simulated sensor:
// replies laid out as the simulator lays them and with a check word before ".;", arriving whole,
// in pieces, or with ".;" in their data. Each layout is polled as often as the other, the two
// taking turns on one sensor, its values shown and its typed write confirmed at once.
#include "FolvarRig.h"
#include "PromptScript.h"
#include "TreeHands.h"

#include <QtTest>

using namespace CorvelSensorPlugin::Core;

namespace {

// Catalogue rates 9600;38400, group 7, type 6; the simulated sensor answers at 38400.
const char kModel[] = "FV 60-3";
const char kDevice[] = "folvar-type6.json";
const char kPoll[] = "RX 0A/00 ";

// The arrival stamp of a simulator's "RX" line (its " t=<ms>"), -1 without one.
qint64 nStamp(const QString& line)
{
    const int at = line.lastIndexOf(QLatin1String(" t="));
    return at < 0 ? -1 : line.mid(at + 3).toLongLong();
}

// The process-data polls the sensor received from the stamp `from` on, and the milliseconds
// between the first and the last of them.
struct Polls
{
    int nCount = 0;
    qint64 nSpanMs = 0;
};

Polls oPollsFrom(SimProcess& sim, qint64 from)
{
    Polls polls;
    qint64 first = -1;
    for (const QString& line : sim.oLines(QLatin1String(kPoll))) {
        const qint64 stamp = nStamp(line);
        if (stamp < from)
            continue;
        if (first < 0)
            first = stamp;
        ++polls.nCount;
        polls.nSpanMs = stamp - first;
    }
    return polls;
}

qint64 nLastPollStamp(SimProcess& sim)
{
    const QStringList lines = sim.oLines(QLatin1String(kPoll));
    return lines.isEmpty() ? -1 : nStamp(lines.last());
}

// A stretch of the sensor's clock is 2 s; each layout gets five, in turn.
constexpr qint64 kStretchMs = 2000;
constexpr int kStretches = 5;

// The polls of one stretch by the sensor's clock, from the next one on, added to `sum` (its count
// is of the gaps between polls, its span their milliseconds).
bool bAddStretch(FolvarRig& rig, Polls* sum)
{
    if (!QTest::qWaitFor([&rig] { return nLastPollStamp(rig.sim) >= 0; }, 20000))
        return false;
    const qint64 from = nLastPollStamp(rig.sim);
    if (!QTest::qWaitFor([&rig, from] { return nLastPollStamp(rig.sim) - from >= kStretchMs; }, 60000))
        return false;
    const Polls polls = oPollsFrom(rig.sim, from);
    sum->nCount += polls.nCount - 1;
    sum->nSpanMs += polls.nSpanMs;
    return true;
}

} // namespace

class TestFolvarReplyEnd : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { vPrepareFolvarTests(); }
    void layoutsKeepThePace_data();
    void layoutsKeepThePace();
};

void TestFolvarReplyEnd::layoutsKeepThePace_data()
{
    QTest::addColumn<QStringList>("delivery");
    QTest::addColumn<bool>("checkWord");
    const QList<std::pair<const char*, QStringList>> deliveries = {
        {"whole", {}},
        {"in pieces of 7 bytes", {"--chunk", "7"}},
        {"2E 3B in the data, split after it", {"--inner-end"}}};
    for (bool checkWord : {false, true}) {
        for (const auto& delivery : deliveries)
            QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(checkWord ? "check word" : "simulator's layout",
                                                                  QLatin1String(delivery.first))))
                << delivery.second << checkWord;
    }
}

// A window on the row's sensor: its values read right; then the sensor answers in the row's
// layout and in the simulator's layout (with the row's delivery) by turns, 2 s of its own clock
// at a time, 10 s of each in all, and the window stays online and polls the row's layout at
// least 80 % as often (polls counted over the stretches their stamps measure). Taking turns, the
// two layouts meet the same machine: what else it runs weighs on both alike. A typed write is
// confirmed within 1 s of reaching the sensor.
void TestFolvarReplyEnd::layoutsKeepThePace()
{
    QFETCH(QStringList, delivery);
    QFETCH(bool, checkWord);
    FolvarRig rig;
    QVERIFY(rig.bStart(QLatin1String(kModel), QLatin1String(kDevice),
                       delivery + QStringList{QStringLiteral("--stamps")}
                           + (checkWord ? QStringList{QStringLiteral("--check-word")} : QStringList())));
    PromptScript prompts;
    prompts.answerButton(QMessageBox::Ok);
    QVERIFY(rig.bConnect(prompts));
    QVERIFY2(!prompts.messages().contains(QStringLiteral("The sensor's reply was cut short: the values it carried were "
                                                         "not changed.")),
             qPrintable(prompts.messages().join(QLatin1String(" | "))));
    QCOMPARE(rig.nValue("1CenterValue"), 500);
    QCOMPARE(rig.nValue("1Upper"), 550);
    QCOMPARE(rig.nValue("2delayOn"), 20);
    QCOMPARE(rig.nValue("analog10V"), 1000);
    QCOMPARE(rig.window->windowTitle(), QStringLiteral("%1 (%2 - Baud 38400)").arg(QLatin1String(kModel), rig.port()));
    const QString rowLayout = QStringLiteral("checkword %1").arg(checkWord ? 1 : 0);
    Polls polls;
    Polls referencePolls;
    for (int stretch = 0; stretch < kStretches; ++stretch) {
        QVERIFY(rig.bKnob(rowLayout));
        QVERIFY(bAddStretch(rig, &polls));
        QVERIFY(rig.bKnob(QStringLiteral("checkword 0")));
        QVERIFY(bAddStretch(rig, &referencePolls));
    }
    QVERIFY(rig.bKnob(rowLayout));
    QVERIFY(rig.window->bConnected() && rig.window->isOnline());
    QVERIFY(polls.nSpanMs > 0 && referencePolls.nSpanMs > 0 && referencePolls.nCount > 0);
    // Polls per millisecond of each layout's stretches.
    const double rate = double(polls.nCount) / polls.nSpanMs;
    const double referenceRate = double(referencePolls.nCount) / referencePolls.nSpanMs;
    QVERIFY2(rate >= 0.8 * referenceRate,
             qPrintable(QStringLiteral("%1 polls in %2 ms against %3 in %4 ms")
                            .arg(polls.nCount)
                            .arg(polls.nSpanMs)
                            .arg(referencePolls.nCount)
                            .arg(referencePolls.nSpanMs)));

    // A typed write: confirmed (the window's next poll follows it) within 1 s of reaching the
    // sensor, and shown.
    QVERIFY(rig.bShown());
    TreeHands hands = TreeHands::of(rig.window);
    QVERIFY2(hands.type(QStringLiteral("2delayOn"), QStringLiteral("150")), qPrintable(hands.problem()));
    const QString typed = QStringLiteral("RX 0A/0E p1=1 p2=0 p3=0 value=150");
    QTRY_VERIFY_WITH_TIMEOUT(!rig.sim.oLines(typed).isEmpty(), 10000);
    const int written = rig.nLine(typed);
    QTRY_VERIFY_WITH_TIMEOUT(rig.nLine(QLatin1String(kPoll), written) > written, 15000);
    const qint64 confirmedMs = nStamp(rig.sim.oLines().at(rig.nLine(QLatin1String(kPoll), written)))
                               - nStamp(rig.sim.oLines().at(written));
    QVERIFY2(confirmedMs < 1000, qPrintable(QStringLiteral("the next poll %1 ms after the write").arg(confirmedMs)));
    QCOMPARE(rig.sim.oLines(QStringLiteral("WRITE ")), QStringList{QStringLiteral("WRITE 0A/0E p1=1 p2=0 p3=0 value=150")});
    QCOMPARE(rig.nValue("2delayOn"), 150);
    QVERIFY(rig.window->bConnected());
}

QTEST_MAIN(TestFolvarReplyEnd)
#include "tst_folvar_reply_end.moc"

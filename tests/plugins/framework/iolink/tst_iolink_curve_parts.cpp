// The parts of a curve handed over in a query cycle: which answers are whole parts, and the
// exchange those sensors keep.
#include "plugins/framework/iolink/IoLinkCurveParts.h"

#include <QtTest>

using CorvelSensorPlugin::Core::IoLinkCurveParts;
using CorvelSensorPlugin::Core::IoLinkSchedule;

class tst_iolink_curve_parts : public QObject
{
    Q_OBJECT

private slots:
    void aPartIsWholeBeyondItsSize_data();
    void aPartIsWholeBeyondItsSize();
    void theScheduleDiffersOnlyAtTheFetch();
};

void tst_iolink_curve_parts::aPartIsWholeBeyondItsSize_data()
{
    QTest::addColumn<int>("selector");
    QTest::addColumn<int>("bytes");
    QTest::addColumn<bool>("part");
    QTest::newRow("first, whole") << 21 << 231 << true;
    QTest::newRow("first, at its size") << 21 << 230 << false;
    QTest::newRow("16, whole") << 16 << 240 << true;
    QTest::newRow("6, whole") << 6 << 231 << true;
    QTest::newRow("last, whole") << 1 << 231 << true;
    QTest::newRow("last, short") << 1 << 100 << false;
    QTest::newRow("narrow, whole") << 11 << 221 << true;
    QTest::newRow("narrow, at its size") << 11 << 220 << false;
    QTest::newRow("another selector") << 12 << 300 << false;
    QTest::newRow("a poll's answer") << 40 << 10 << false;
}

void tst_iolink_curve_parts::aPartIsWholeBeyondItsSize()
{
    QFETCH(int, selector);
    QFETCH(int, bytes);
    QFETCH(bool, part);
    QCOMPARE(IoLinkCurveParts::bIsPart(selector, bytes), part);
}

void tst_iolink_curve_parts::theScheduleDiffersOnlyAtTheFetch()
{
    const IoLinkSchedule schedule = IoLinkCurveParts::oSchedule();
    const IoLinkSchedule kit;
    QCOMPARE(schedule.nFetchPauseMs, 70);
    QCOMPARE(schedule.nFetchLeadBase, 5);
    QCOMPARE(schedule.nReadPauseMs, kit.nReadPauseMs);
    QCOMPARE(schedule.nPollCount, kit.nPollCount);
    QCOMPARE(schedule.nPollPauseMs, kit.nPollPauseMs);
    QCOMPARE(schedule.nWritePauseMs, kit.nWritePauseMs);
    QCOMPARE(schedule.dAnswerTimeoutMs, kit.dAnswerTimeoutMs);
    QCOMPARE(schedule.nIdentityIndex, kit.nIdentityIndex);
}

QTEST_GUILESS_MAIN(tst_iolink_curve_parts)
#include "tst_iolink_curve_parts.moc"

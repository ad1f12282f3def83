// The parameters of one output the colour family's tree shows or hides: a table of the expert
// menu, the version, the output's window-size enumerator and function, and the operation mode.
#include "HestaOutputVisibility.h"

#include <QtTest>

using namespace CorvelSensorPlugin::Core;

class TestHestaVisibility : public QObject
{
    Q_OBJECT
private slots:
    void table_data();
    void table();
};

namespace {

const QStringList kColours{"WindowsSizeHRA", "WindowsSizeHYA", "WindowsSizeHGA",
                           "WindowsSizeHBA", "WindowsSizeHVA", "WindowsSizeHOA"};
const QStringList kTiming{"OFFDELAYA", "ONDELAYA", "IMPULSEA"};
const QStringList kNoWindow{"WindowsSizeA",  "WindowsSizeHA", "WindowsSizeSA",   "WindowsSizeLA",
                            "TEACHWINDOWA", "TEACHSAMPLEA",  "TEACHASSIGNMENTA"};

} // namespace

void TestHestaVisibility::table_data()
{
    QTest::addColumn<bool>("expert");
    QTest::addColumn<bool>("newer");
    QTest::addColumn<bool>("windowSize");
    QTest::addColumn<int>("function");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("hidden");

    QTest::newRow("expert, newer, mode 0")
        << true << true << true << 1 << 0
        << (QStringList{"WindowsSizeSA", "WindowsSizeLA", "PINTESTA"} + kColours + kTiming)
        << QStringList{"WindowsSizeA", "WindowsSizeHA", "TEACHASSIGNMENTA"};
    QTest::newRow("expert, newer, mode 1")
        << true << true << true << 1 << 1
        << (QStringList{"WindowsSizeHA", "WindowsSizeSA", "WindowsSizeLA", "PINTESTA"} + kTiming)
        << (QStringList{"WindowsSizeA"} + kColours + QStringList{"TEACHASSIGNMENTA"});
    QTest::newRow("expert, newer, mode 2")
        << true << true << true << 1 << 2 << (QStringList{"TEACHASSIGNMENTA", "PINTESTA"} + kTiming)
        << (QStringList{"WindowsSizeA", "WindowsSizeHA", "WindowsSizeSA", "WindowsSizeLA"} + kColours);
    QTest::newRow("expert, newer, no window size") << true << true << false << 1 << 0 << kTiming << QStringList{};
    QTest::newRow("expert, older, mode 0")
        << true << false << true << 1 << 0
        << (QStringList{"WindowsSizeHA", "WindowsSizeSA", "WindowsSizeLA", "PINTESTA"} + kTiming)
        << QStringList{"WindowsSizeA"};
    QTest::newRow("expert, older, mode 1") << true << false << true << 1 << 1 << (QStringList{"PINTESTA"} + kTiming)
                                           << QStringList{"WindowsSizeHA", "WindowsSizeSA", "WindowsSizeLA"};
    QTest::newRow("expert, older, function 2") << true << false << true << 2 << 0
                                               << (QStringList{"PINTESTA"} + kTiming) << kNoWindow;
    QTest::newRow("expert, older, function 3") << true << false << false << 3 << 0 << kTiming
                                               << (kNoWindow + QStringList{"PINTESTA"});
    QTest::newRow("plain, newer, mode 1")
        << false << true << true << 1 << 1 << QStringList{"WindowsSizeA"}
        << (QStringList{"WindowsSizeHA", "WindowsSizeSA", "WindowsSizeLA", "PINTESTA"} + kColours
            + QStringList{"TEACHASSIGNMENTA"} + kTiming);
    QTest::newRow("plain, newer, mode 2")
        << false << true << true << 1 << 2 << QStringList{}
        << (QStringList{"WindowsSizeA", "WindowsSizeHA", "WindowsSizeSA", "WindowsSizeLA", "PINTESTA"} + kColours
            + kTiming);
    QTest::newRow("plain, older, mode 0")
        << false << false << true << 1 << 0 << QStringList{"WindowsSizeA", "PINTESTA"}
        << (QStringList{"WindowsSizeHA", "WindowsSizeSA", "WindowsSizeLA"} + kTiming);
    QTest::newRow("plain, older, mode 1") << false << false << true << 1 << 1 << QStringList{} << kTiming;
    QTest::newRow("plain, older, function 0") << false << false << false << 0 << 0 << QStringList{"PINTESTA"}
                                              << (kNoWindow + kTiming);
}

void TestHestaVisibility::table()
{
    HestaOutputVisibility::Context context;
    QFETCH(bool, expert);
    QFETCH(bool, newer);
    QFETCH(bool, windowSize);
    QFETCH(int, function);
    QFETCH(int, mode);
    context.bExpert = expert;
    context.bNewer = newer;
    context.bWindowSize = windowSize;
    context.nFunction = function;
    context.nMode = mode;
    const HestaOutputVisibility visibility = HestaOutputVisibility::oFor(context);
    QTEST(visibility.oShown, "shown");
    QTEST(visibility.oHidden, "hidden");
}

QTEST_APPLESS_MAIN(TestHestaVisibility)
#include "tst_hesta_visibility.moc"

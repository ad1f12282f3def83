// The timeline pager the charts share: paging with first/previous/next/last, the jump to the
// newest data and the button states, on a real navigator with a real series.
#include "utils/charts/ChartTimeLine.h"
#include "utils/charts/TimelinePager.h"
#include "utils/charts/ValueOverTime.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <qwt_plot.h>
#include <qwt_plot_canvas.h>
#include <qwt_scale_div.h>

#include <cmath>
#include <memory>

using Utils::ChartTimeLine;
using Utils::TimelinePager;
using Utils::ValueOverTime;

namespace {

// Times are offsets from a base far from 0, so "no sample" (time 0) is never mistaken for data.
constexpr double base = 1.0e9;

enum Flag { LastWithNext = 1, FirstWithPrev = 2, IdleWhenEmpty = 4, NoSource = 8 };

// A shown navigator, a series and a pager whose hooks record what the pager asked of the chart.
struct Rig
{
    std::unique_ptr<ChartTimeLine> timeline;
    ValueOverTime series;
    int plotting = -1; // -1: never set
    int resets = 0;
    int applies = 0;
    double appliedLeft = 0;
    double appliedRight = 0;
    std::unique_ptr<TimelinePager> pager;

    Rig(const QList<double>& times, int flags)
        : timeline(new ChartTimeLine)
    {
        timeline->resize(900, 126);
        timeline->show();
        if (!QTest::qWaitForWindowExposed(timeline.get()))
            qWarning("navigator not exposed");
        for (double t : times)
            series.vAppend(1.0, base + t);
        TimelinePager::Hooks hooks;
        const bool source = !(flags & NoSource);
        hooks.source = [this, source]() -> const ValueOverTime* { return source ? &series : nullptr; };
        hooks.apply = [this](double left, double right) {
            ++applies;
            appliedLeft = left;
            appliedRight = right;
        };
        hooks.setPlotting = [this](bool on) { plotting = on ? 1 : 0; };
        hooks.resetDrawn = [this] { ++resets; };
        TimelinePager::Options options;
        options.lastWithNext = flags & LastWithNext;
        options.firstWithPrev = flags & FirstWithPrev;
        options.idleWhenEmpty = flags & IdleWhenEmpty;
        pager.reset(new TimelinePager(timeline.get(), hooks, options));
        // As in the charts: every change of the navigator's x range updates the buttons.
        QObject::connect(timeline.get(), &ChartTimeLine::vScaleUpdated, timeline.get(),
                         [this] { pager->vUpdateButtons(); });
    }

    // Puts the navigator on [base + lower, base + upper] and forgets what that recorded.
    void vStartAt(double lower, double upper)
    {
        timeline->vUpdateXAxisScale(base + lower, base + upper);
        plotting = -1;
        resets = 0;
        applies = 0;
    }

    double dLower() const { return timeline->poPlot().axisScaleDiv(QwtPlot::xBottom).lowerBound() - base; }
    double dUpper() const { return timeline->poPlot().axisScaleDiv(QwtPlot::xBottom).upperBound() - base; }
    // Time of one pixel of the navigator's canvas.
    double dPixel() const { return (dUpper() - dLower()) / timeline->poPlot().canvas()->width(); }

    // Enabled state of First, Previous, Next and Last as four digits.
    QString buttons() const
    {
        QString out;
        for (const char* name : {"PB_First", "PB_Prev", "PB_Next", "PB_Last"}) {
            const QPushButton* button = timeline->findChild<QPushButton*>(name);
            out += button && button->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
        }
        return out;
    }
};

void vRun(TimelinePager& pager, const QString& action)
{
    if (action == QLatin1String("next"))
        pager.vNext();
    else if (action == QLatin1String("prev"))
        pager.vPrev();
    else if (action == QLatin1String("first"))
        pager.vFirst();
    else if (action == QLatin1String("last"))
        pager.vLast();
    else if (action == QLatin1String("jump"))
        pager.vJumpToNewest();
    else
        QFAIL("unknown action");
}

const QList<double> history{0, 300000}; // first at 0, newest at 300 s

} // namespace

class TestTimelinePager : public QObject
{
    Q_OBJECT

private slots:
    void buttonsFollowTheRange_data();
    void buttonsFollowTheRange();
    void paging_data();
    void paging();
    void jumpCentresOnTheNewest_data();
    void jumpCentresOnTheNewest();
    void followsWhenTheNewestIsInView_data();
    void followsWhenTheNewestIsInView();
    void resetKeepsTheNavigatorWidth_data();
    void resetKeepsTheNavigatorWidth();
};

void TestTimelinePager::buttonsFollowTheRange_data()
{
    QTest::addColumn<QList<double>>("times");
    QTest::addColumn<double>("lower");
    QTest::addColumn<double>("upper");
    QTest::addColumn<QString>("buttons"); // First, Previous, Next, Last
    QTest::addColumn<int>("plotting");    // -1: left alone

    QTest::newRow("no samples: all off, plotting left alone") << QList<double>{} << 0.0 << 60000.0 << "0000" << -1;
    QTest::newRow("inside the history") << history << 100000.0 << 160000.0 << "1111" << 0;
    QTest::newRow("lower bound on the first sample") << history << 0.0 << 60000.0 << "1111" << 0;
    QTest::newRow("starts before the first sample") << history << -1.0 << 59999.0 << "0011" << 0;
    QTest::newRow("upper bound on the newest sample") << history << 240000.0 << 300000.0 << "1111" << 0;
    QTest::newRow("ends after the newest sample") << history << 240001.0 << 300001.0 << "1100" << 1;
    QTest::newRow("wider than the history") << history << -10.0 << 400000.0 << "0000" << 1;
}

void TestTimelinePager::buttonsFollowTheRange()
{
    QFETCH(QList<double>, times);
    QFETCH(double, lower);
    QFETCH(double, upper);
    QFETCH(QString, buttons);
    QFETCH(int, plotting);

    Rig rig(times, 0);
    rig.timeline->vEnableFirst(true);
    rig.timeline->vEnablePrev(true);
    rig.timeline->vEnableNext(true);
    rig.timeline->vEnableLast(true);
    rig.timeline->poPlot().setAxisScale(QwtPlot::xBottom, base + lower, base + upper);
    rig.timeline->poPlot().updateAxes();
    rig.plotting = -1;
    rig.pager->vUpdateButtons();
    QCOMPARE(rig.buttons(), buttons);
    QCOMPARE(rig.plotting, plotting);
}

void TestTimelinePager::paging_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QList<double>>("times");
    QTest::addColumn<int>("flags");
    QTest::addColumn<double>("lower"); // navigator before the action
    QTest::addColumn<double>("upper");
    QTest::addColumn<double>("newLower"); // navigator after it
    QTest::addColumn<double>("newUpper");
    QTest::addColumn<QString>("buttons"); // First, Previous, Next, Last
    QTest::addColumn<int>("plotting");    // -1: left alone
    QTest::addColumn<int>("resets");
    QTest::addColumn<int>("applies");

    // Next: one page forward; reaching the newest sample goes live and restarts the drawing.
    QTest::newRow("next inside the history")
        << "next" << history << 0 << 100000.0 << 160000.0 << 160000.0 << 220000.0 << "1111" << 0 << 0 << 1;
    QTest::newRow("next reaches the newest sample")
        << "next" << history << 0 << 200000.0 << 260000.0 << 260000.0 << 320000.0 << "1100" << 1 << 1 << 1;
    QTest::newRow("next without samples still pages")
        << "next" << QList<double>{} << 0 << 0.0 << 60000.0 << 60000.0 << 120000.0 << "0100" << 1 << 1 << 1;
    QTest::newRow("next without samples, idle when empty")
        << "next" << QList<double>{} << int(IdleWhenEmpty) << 0.0 << 60000.0 << 0.0 << 60000.0 << "0000" << -1 << 0
        << 0;

    // Previous: one page back, drawing stops; at the start Previous goes off.
    QTest::newRow("prev inside the history")
        << "prev" << history << 0 << 200000.0 << 260000.0 << 140000.0 << 200000.0 << "1111" << 0 << 0 << 1;
    QTest::newRow("prev past the first sample")
        << "prev" << history << 0 << 40000.0 << 100000.0 << -20000.0 << 40000.0 << "0011" << 0 << 0 << 1;
    QTest::newRow("prev onto the first sample keeps First")
        << "prev" << history << 0 << 60000.0 << 120000.0 << 0.0 << 60000.0 << "1011" << 0 << 0 << 1;
    QTest::newRow("prev onto the first sample, First goes with Previous")
        << "prev" << history << int(FirstWithPrev) << 60000.0 << 120000.0 << 0.0 << 60000.0 << "0011" << 0 << 0
        << 1;
    QTest::newRow("prev from beyond the data leaves Last off")
        << "prev" << history << 0 << 310000.0 << 370000.0 << 250000.0 << 310000.0 << "1110" << 1 << 0 << 1;
    QTest::newRow("prev from beyond the data, Last goes with Next")
        << "prev" << history << int(LastWithNext) << 310000.0 << 370000.0 << 250000.0 << 310000.0 << "1111" << 1
        << 0 << 1;
    QTest::newRow("prev without samples does nothing")
        << "prev" << QList<double>{} << 0 << 0.0 << 60000.0 << 0.0 << 60000.0 << "0000" << -1 << 0 << 0;

    // First: the page that starts at the first sample.
    QTest::newRow("first")
        << "first" << history << 0 << 200000.0 << 260000.0 << 0.0 << 60000.0 << "0011" << 0 << 0 << 1;
    QTest::newRow("first, history shorter than a page")
        << "first" << QList<double>{0, 30000} << 0 << 100000.0 << 160000.0 << 0.0 << 60000.0 << "0010" << 1 << 0
        << 1;
    QTest::newRow("first, history shorter than a page, Last goes with Next")
        << "first" << QList<double>{0, 30000} << int(LastWithNext) << 100000.0 << 160000.0 << 0.0 << 60000.0
        << "0011" << 1 << 0 << 1;
    QTest::newRow("first without samples does nothing")
        << "first" << QList<double>{} << 0 << 100000.0 << 160000.0 << 100000.0 << 160000.0 << "0000" << -1 << 0
        << 0;

    // Last: the page centred on the newest sample, live.
    QTest::newRow("last")
        << "last" << history << 0 << 100000.0 << 160000.0 << 270000.0 << 330000.0 << "1100" << 1 << 1 << 1;
    QTest::newRow("last without a time source keeps the navigator")
        << "last" << history << int(NoSource) << 100000.0 << 160000.0 << 100000.0 << 160000.0 << "0100" << 1 << 1
        << 1;
    QTest::newRow("last without samples, idle when empty")
        << "last" << QList<double>{} << int(IdleWhenEmpty) << 100000.0 << 160000.0 << 100000.0 << 160000.0 << "0000"
        << -1 << 0 << 0;
    QTest::newRow("jump without samples, idle when empty")
        << "jump" << QList<double>{} << int(IdleWhenEmpty) << 100000.0 << 160000.0 << 100000.0 << 160000.0
        << "0000" << -1 << 0 << 0;
}

void TestTimelinePager::paging()
{
    QFETCH(QString, action);
    QFETCH(QList<double>, times);
    QFETCH(int, flags);
    QFETCH(double, lower);
    QFETCH(double, upper);
    QFETCH(double, newLower);
    QFETCH(double, newUpper);
    QFETCH(QString, buttons);
    QFETCH(int, plotting);
    QFETCH(int, resets);
    QFETCH(int, applies);

    Rig rig(times, flags);
    rig.vStartAt(lower, upper);
    vRun(*rig.pager, action);
    QCOMPARE(rig.dLower(), newLower);
    QCOMPARE(rig.dUpper(), newUpper);
    QCOMPARE(rig.buttons(), buttons);
    QCOMPARE(rig.plotting, plotting);
    QCOMPARE(rig.resets, resets);
    QCOMPARE(rig.applies, applies);
    if (applies > 0) {
        // What reaches the plots is the range under the selector.
        QCOMPARE(rig.appliedLeft, rig.timeline->s64LeftRange());
        QCOMPARE(rig.appliedRight, rig.timeline->s64RightRange());
    }
}

void TestTimelinePager::jumpCentresOnTheNewest_data()
{
    QTest::addColumn<QList<double>>("times");
    QTest::addColumn<int>("flags");
    QTest::addColumn<double>("centre");   // expected middle of the selection
    QTest::addColumn<QString>("buttons"); // First, Previous, Next, Last

    QTest::newRow("history") << history << 0 << 300000.0 << "1100";
    QTest::newRow("history, idle when empty") << history << int(IdleWhenEmpty) << 300000.0 << "1100";
    // Without a time source the navigator stays and the selection cannot go below its lower bound.
    QTest::newRow("no time source: held at the lower bound") << history << int(NoSource) << 100000.0 << "0000";
}

void TestTimelinePager::jumpCentresOnTheNewest()
{
    QFETCH(QList<double>, times);
    QFETCH(int, flags);
    QFETCH(double, centre);
    QFETCH(QString, buttons);

    Rig rig(times, flags);
    rig.vStartAt(100000, 160000);
    // A selection narrower than the navigator, so there is room to place it.
    rig.timeline->vSetRange(base + 110000, base + 130000, false);
    const double width = rig.timeline->s64RightRange() - rig.timeline->s64LeftRange();
    QVERIFY(std::fabs(width - 20000) <= 2 * rig.dPixel());
    rig.pager->vJumpToNewest();
    const double left = rig.timeline->s64LeftRange() - base;
    const double right = rig.timeline->s64RightRange() - base;
    const double pixel = rig.dPixel();
    QVERIFY2(left >= rig.dLower() - pixel && right <= rig.dUpper() + pixel,
             qPrintable(QString("selection %1..%2 outside %3..%4").arg(left).arg(right).arg(rig.dLower()).arg(rig.dUpper())));
    QVERIFY(std::fabs((right - left) - width) <= 2 * pixel);
    if (flags & NoSource)
        QVERIFY(std::fabs(left - rig.dLower()) <= 2 * pixel);
    else
        QVERIFY2(std::fabs((left + right) / 2 - centre) <= 2 * pixel,
                 qPrintable(QString("middle %1, expected %2").arg((left + right) / 2).arg(centre)));
    QCOMPARE(rig.buttons(), buttons);
    QCOMPARE(rig.plotting, 1);
}

void TestTimelinePager::followsWhenTheNewestIsInView_data()
{
    QTest::addColumn<QList<double>>("times");
    QTest::addColumn<double>("right");
    QTest::addColumn<bool>("follows");

    QTest::newRow("ends after the newest") << history << 300001.0 << true;
    QTest::newRow("ends on the newest") << history << 300000.0 << true;
    QTest::newRow("ends before the newest") << history << 299999.0 << false;
    QTest::newRow("no samples: newest counts as 0") << QList<double>{} << -base + 1 << true;
    QTest::newRow("no samples, range before time 0") << QList<double>{} << -base - 1 << false;
}

void TestTimelinePager::followsWhenTheNewestIsInView()
{
    QFETCH(QList<double>, times);
    QFETCH(double, right);
    QFETCH(bool, follows);

    Rig rig(times, 0);
    QCOMPARE(rig.pager->bFollows(base + right), follows);
}

void TestTimelinePager::resetKeepsTheNavigatorWidth_data()
{
    QTest::addColumn<double>("lower");
    QTest::addColumn<double>("upper");
    QTest::addColumn<double>("now");
    QTest::addColumn<double>("selection");

    QTest::newRow("one minute, ten seconds selected") << 0.0 << 60000.0 << 500000.0 << 10000.0;
    QTest::newRow("ten minutes, whole width selected") << 100000.0 << 700000.0 << 50000.0 << 600000.0;
    QTest::newRow("back in time") << 300000.0 << 360000.0 << 0.0 << 30000.0;
}

void TestTimelinePager::resetKeepsTheNavigatorWidth()
{
    QFETCH(double, lower);
    QFETCH(double, upper);
    QFETCH(double, now);
    QFETCH(double, selection);

    Rig rig(history, 0);
    rig.vStartAt(lower, upper);
    QSignalSpy reported(rig.timeline.get(), &ChartTimeLine::vRangeChanged);
    rig.pager->vResetTo(base + now, selection);
    QCOMPARE(rig.dLower(), now);
    QCOMPARE(rig.dUpper(), now + (upper - lower));
    const double pixel = rig.dPixel();
    QVERIFY(std::fabs(rig.timeline->s64LeftRange() - base - now) <= 2 * pixel);
    QVERIFY(std::fabs(rig.timeline->s64RightRange() - rig.timeline->s64LeftRange() - selection) <= 2 * pixel);
    // The new selection is reported, so the chart shows it.
    QVERIFY(!reported.isEmpty());
    QVERIFY(std::fabs(reported.last().at(0).toDouble() - (base + now)) <= 2 * pixel);
    QVERIFY(std::fabs(reported.last().at(1).toDouble() - (base + now + selection)) <= 2 * pixel);
}

QTEST_MAIN(TestTimelinePager)
#include "tst_timelinepager.moc"

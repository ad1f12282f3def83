// A chart profile's curves on the multi-curve chart: the curves of each plot in order with their
// colours, the plots named and marked, samples of every curve, and the chart text written and
// read back.
#include "plugins/framework/chartwindow/ChartProfile.h"
#include "plugins/framework/chartwindow/MultiCurveChart.h"
#include "utils/charts/Plot.h"
#include "utils/charts/ValueOverTime.h"
#include "utils/charts/thresholdwidgets/ThresholdWindowWidgetGeneric.h"
#include "utils/charts/variants/GenericChartMulti.h"

#include <QMainWindow>
#include <QScrollArea>
#include <QtTest>

using CorvelSensorPlugin::Core::ChartProfile;
using CorvelSensorPlugin::Core::MultiCurveChart;

namespace {

ChartProfile threeCurves()
{
    ChartProfile profile;
    profile.plots = {{QStringLiteral("signal"), "Diagram", false}};
    profile.curves = {{0, QColor(0, 0, 188), QColor(0, 0, 188, 20), false, 1},
                      {0, QColor(255, 175, 175, 220), QColor(255, 175, 175, 20), false, 1},
                      {0, QColor(255, 175, 175, 220), QColor(255, 175, 175, 20), false, 2}};
    return profile;
}

} // namespace

class TestMultiCurveChart : public QObject
{
    Q_OBJECT

private slots:
    void curvesOfAPlot_data()
    {
        QTest::addColumn<int>("plot");
        QTest::addColumn<int>("curves");
        QTest::addColumn<int>("width");
        QTest::newRow("plot 0") << 0 << 3 << 2;
        QTest::newRow("plot 1") << 1 << 1 << 4;
        QTest::newRow("no such plot") << 2 << 0 << -1;
    }
    void curvesOfAPlot()
    {
        ChartProfile profile = threeCurves();
        profile.curves.append({1, QColor(Qt::green), QColor(Qt::green), true, 4});
        QFETCH(int, plot);
        const QList<ChartProfile::CurveSpec> curves = profile.oCurvesOf(plot);
        QTEST(curves.size(), "curves");
        if (!curves.isEmpty())
            QTEST(curves.last().width, "width");
    }

    void chartFollowsTheProfile()
    {
        QMainWindow window;
        MultiCurveChart chart(&window, threeCurves());
        window.setCentralWidget(chart.area());
        QVERIFY(qobject_cast<QScrollArea*>(chart.area()));
        QCOMPARE(chart.chart()->count(), 1);
        QCOMPARE(chart.chart()->poChartPlot(0)->objectName(), QStringLiteral("0"));
        QVERIFY(chart.poMarks(0));
        QVERIFY(!chart.poMarks(1));
        QVERIFY(chart.poCurve(2));
        QVERIFY(!chart.poCurve(chart.chart()->nCurveCount()));
    }

    void samplesAndTextRoundTrip()
    {
        QMainWindow window;
        MultiCurveChart chart(&window, threeCurves());
        const double t0 = 1700000000000.0;
        chart.vAppend(0, {100.0, 20.0, 30.0}, t0);
        chart.vAppend(0, {110.0, 21.0, 31.0}, t0 + 1000.0);
        QCOMPARE(chart.poCurve(1)->oLast(), QPointF(t0 + 1000.0, 21.0));
        const std::string text = chart.text();
        QVERIFY(MultiCurveChart::bReadable(text));
        QVERIFY(!MultiCurveChart::bReadable("5000:1:2;"));
        QVERIFY(MultiCurveChart::bReadable(std::string()));

        QMainWindow other;
        MultiCurveChart copy(&other, threeCurves());
        copy.vAppend(0, {1.0, 2.0, 3.0}, t0 - 5000.0);
        copy.vTakeText(text);
        for (int curve = 0; curve < 3; ++curve) {
            QCOMPARE(copy.poCurve(curve)->size(), 2);
            QCOMPARE(copy.poCurve(curve)->oLast(), chart.poCurve(curve)->oLast());
        }
    }
};

QTEST_MAIN(TestMultiCurveChart)
#include "tst_multicurve_chart.moc"

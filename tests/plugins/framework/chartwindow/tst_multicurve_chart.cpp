// A chart profile's curves on the multi-curve chart, in both forms (the plain one and the curve
// list whose samples say which curves are drawn): the curves of each plot in order with their
// colours, the plots named, samples of every curve, and the chart text written, checked and read
// back.
#include "plugins/framework/chartwindow/ChartProfile.h"
#include "plugins/framework/chartwindow/MultiCurveChart.h"
#include "utils/charts/Plot.h"
#include "utils/charts/ValueOverTime.h"
#include "utils/charts/variants/GenericChartMulti.h"
#include "utils/charts/variants/GenericChartMultiList.h"

#include <QMainWindow>
#include <QScrollArea>
#include <QtTest>
#include <qwt_plot_curve.h>

using CorvelSensorPlugin::Core::ChartProfile;
using CorvelSensorPlugin::Core::MultiCurveChart;

namespace {

ChartProfile threeCurves(bool curveList = false)
{
    ChartProfile profile;
    profile.plots = {{QStringLiteral("signal"), "Diagram", false}};
    profile.curves = {{0, QColor(0, 0, 188), QColor(0, 0, 188, 20), false, 1},
                      {0, QColor(255, 175, 175, 220), QColor(255, 175, 175, 20), false, 1},
                      {0, QColor(255, 175, 175, 220), QColor(255, 175, 175, 20), false, 2}};
    profile.curveList = curveList;
    return profile;
}

QColor curvePen(const MultiCurveChart& chart, int curve, int plot = 0)
{
    const QwtPlotItemList items = chart.chart()->poPlot(plot)->itemList(QwtPlotItem::Rtti_PlotCurve);
    return curve < items.size() ? static_cast<QwtPlotCurve*>(items.at(curve))->pen().color() : QColor();
}

// The profile of threeCurves with further plots of one curve each.
ChartProfile withPlots(int plots, int colourFirstPlotCurves)
{
    ChartProfile profile = threeCurves();
    for (int plot = 1; plot < plots; ++plot) {
        profile.plots << ChartProfile::PlotSpec{QStringLiteral("plot%1").arg(plot), "Diagram", false};
        const QColor colour = QColor::fromHsv(plot * 60, 255, 200);
        profile.curves.append({plot, colour, colour, false, 1});
    }
    profile.colourFirstPlotCurves = colourFirstPlotCurves;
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

    // The signal curves two families share: a dark blue signal and two light red curves.
    void signalCurves()
    {
        const QList<ChartProfile::CurveSpec> curves = ChartProfile::oSignalCurves(1);
        QCOMPARE(curves.size(), 3);
        QCOMPARE(curves.at(0).pen, QColor(0, 0, 188, 255));
        QCOMPARE(curves.at(1).pen, QColor(255, 175, 175, 220));
        QCOMPARE(curves.at(2).brush, QColor(255, 175, 175, 20));
        for (const ChartProfile::CurveSpec& curve : curves)
            QCOMPARE(curve.plot, 1);
    }

    void chartFollowsTheProfile_data()
    {
        QTest::addColumn<bool>("curveList");
        QTest::newRow("plain") << false;
        QTest::newRow("curve list") << true;
    }
    void chartFollowsTheProfile()
    {
        QFETCH(bool, curveList);
        QMainWindow window;
        MultiCurveChart chart(&window, threeCurves(curveList));
        window.setCentralWidget(chart.area());
        QVERIFY(qobject_cast<QScrollArea*>(chart.area()));
        QCOMPARE(chart.bCurveList(), curveList);
        QCOMPARE(qobject_cast<Utils::Charts::GenericChartMultiList*>(chart.chart()) != nullptr, curveList);
        QCOMPARE(qobject_cast<Utils::Charts::GenericChartMulti*>(chart.chart()) != nullptr, !curveList);
        QCOMPARE(chart.chart()->count(), 1);
        QCOMPARE(chart.chart()->poChartPlot(0)->objectName(), QStringLiteral("0"));
        QVERIFY(!chart.chart()->isChartEnabled());
        QCOMPARE(curvePen(chart, 0), QColor(0, 0, 188));
        QCOMPARE(curvePen(chart, 2), QColor(255, 175, 175, 220));
        QVERIFY(chart.poCurve(2));
        QVERIFY(!chart.poCurve(chart.chart()->nCurveCount()));
        QVERIFY(!chart.poCurve(-1));

        chart.vUseSignalLook(0, 10004.0);
        QCOMPARE(chart.chart()->getYLeftMax(0), 10004.0);
    }

    void samplesAndTextRoundTrip_data()
    {
        QTest::addColumn<bool>("curveList");
        QTest::addColumn<QString>("written");
        QTest::newRow("plain: three values and an empty fourth") << false << "1700000000000:100:20:30:;1000:110:21:31:;";
        QTest::newRow("curve list: the curves with samples") << true << "1700000000000:100:20:30;1000:110:21:31;";
    }
    void samplesAndTextRoundTrip()
    {
        QFETCH(bool, curveList);
        QMainWindow window;
        MultiCurveChart chart(&window, threeCurves(curveList));
        const double t0 = 1700000000000.0;
        const QList<int> shown{2, 2, 2};
        const QList<QColor> colours{Qt::blue, Qt::red, Qt::red};
        chart.vAppend(0, {100.0, 20.0, 30.0}, t0, shown, colours);
        chart.vAppend(0, {110.0, 21.0, 31.0}, t0 + 1000.0, shown, colours);
        QCOMPARE(chart.poCurve(1)->oLast(), QPointF(t0 + 1000.0, 21.0));
        const std::string text = chart.text();
        QTEST(QString::fromStdString(text), "written");
        QVERIFY(chart.bReadable(text));

        QMainWindow other;
        MultiCurveChart copy(&other, threeCurves(curveList));
        copy.vAppend(0, {1.0, 2.0, 3.0}, t0 - 5000.0, shown, colours);
        copy.vTakeText(text);
        for (int curve = 0; curve < 3; ++curve) {
            QCOMPARE(copy.poCurve(curve)->size(), 2);
            QCOMPARE(copy.poCurve(curve)->oLast(), chart.poCurve(curve)->oLast());
        }
        // An empty text takes every sample away.
        copy.vTakeText(std::string());
        QCOMPARE(copy.poCurve(0)->size(), 0);
    }

    // Which chart texts a settings file may hand over: an empty one (no samples) always, else
    // the records of the chart's own form.
    void readableTexts_data()
    {
        QTest::addColumn<bool>("curveList");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("readable");
        QTest::newRow("plain: empty") << false << "" << true;
        QTest::newRow("plain: its records") << false << "5000:1:2:3:;" << true;
        QTest::newRow("plain: too few fields") << false << "5000:1:2;" << false;
        QTest::newRow("plain: no record") << false << "garbage" << false;
        QTest::newRow("list: empty") << true << "" << true;
        QTest::newRow("list: a time and one value") << true << "5000:1;" << true;
        QTest::newRow("list: many curves") << true << "5000:1:2:3:4:5;10:1:2:3:4:5;" << true;
        QTest::newRow("list: a word") << true << "5000:x;" << false;
        QTest::newRow("list: a time alone") << true << "5000;" << false;
        QTest::newRow("list: separators only") << true << ";;" << false;
    }
    void readableTexts()
    {
        QFETCH(bool, curveList);
        QFETCH(QString, text);
        QMainWindow window;
        MultiCurveChart chart(&window, threeCurves(curveList));
        QTEST(chart.bReadable(text.toStdString()), "readable");
    }

    // The colour chart: three curves on the first plot, the fourth signal alone on the second;
    // one sample of all four, and a text that holds every curve and reads back whole.
    void colourChartHoldsEveryCurve()
    {
        ChartProfile profile = threeCurves();
        profile.plots << ChartProfile::PlotSpec{QStringLiteral("lightness"), "Lightness", false};
        profile.colourFirstPlotCurves = 3;
        QMainWindow window;
        MultiCurveChart chart(&window, profile);
        QCOMPARE(chart.chart()->nCurveCount(), 4);
        QCOMPARE(chart.chart()->poPlot(0)->itemList(QwtPlotItem::Rtti_PlotCurve).size(), 3);
        QCOMPARE(chart.chart()->poPlot(1)->itemList(QwtPlotItem::Rtti_PlotCurve).size(), 1);
        const double t0 = 1700000000000.0;
        chart.vAppend(0, {100.0, 20.0, 30.0, 512.0}, t0);
        chart.vAppend(0, {110.0, 21.0, 31.0, 600.0}, t0 + 1000.0);
        QCOMPARE(chart.poCurve(3)->oLast(), QPointF(t0 + 1000.0, 600.0));
        const std::string text = chart.text();
        QCOMPARE(QString::fromStdString(text), QStringLiteral("1700000000000:100:20:30:512;1000:110:21:31:600;"));
        QVERIFY(chart.bReadable(text));

        QMainWindow other;
        MultiCurveChart copy(&other, profile);
        copy.vTakeText(text);
        for (int curve = 0; curve < 4; ++curve) {
            QCOMPARE(copy.poCurve(curve)->size(), 2);
            QCOMPARE(copy.poCurve(curve)->oLast(), chart.poCurve(curve)->oLast());
        }
    }

    // The chart numbers its curves across its plots: a later plot's curve takes its own colour
    // and the first plot's curves keep theirs (the plain chart's first plot has four curves, the
    // colour chart's as many as it says).
    void laterPlotsColourTheirOwnCurves_data()
    {
        QTest::addColumn<int>("colourCurves");
        QTest::newRow("plain chart") << 0;
        QTest::newRow("colour chart") << 3;
    }
    void laterPlotsColourTheirOwnCurves()
    {
        QFETCH(int, colourCurves);
        const ChartProfile profile = withPlots(3, colourCurves);
        QMainWindow window;
        MultiCurveChart chart(&window, profile);
        QCOMPARE(chart.chart()->nCurveCount(), (colourCurves > 0 ? colourCurves : 4) + 2);
        QCOMPARE(curvePen(chart, 0), QColor(0, 0, 188));
        QCOMPARE(curvePen(chart, 1), QColor(255, 175, 175, 220));
        for (int plot = 1; plot < 3; ++plot)
            QCOMPARE(curvePen(chart, 0, plot), profile.oCurvesOf(plot).first().pen);
    }

    // A chart of more than four curves writes each sample once, with the value of every curve,
    // and reads the text back whole; four curves or fewer keep their form (see above).
    void textOfManyCurvesHoldsEachSampleOnce_data()
    {
        QTest::addColumn<int>("colourCurves");
        QTest::addColumn<int>("plots");
        QTest::newRow("plain chart, five curves") << 0 << 2;
        QTest::newRow("colour chart, six curves") << 3 << 4;
    }
    void textOfManyCurvesHoldsEachSampleOnce()
    {
        QFETCH(int, colourCurves);
        QFETCH(int, plots);
        const ChartProfile profile = withPlots(plots, colourCurves);
        QMainWindow window;
        MultiCurveChart chart(&window, profile);
        const int curves = chart.chart()->nCurveCount();
        QVERIFY(curves > 4);
        const double t0 = 1700000000000.0;
        QString expected;
        for (int sample = 0; sample < 3; ++sample) {
            QList<double> values;
            QStringList fields{sample == 0 ? QStringLiteral("1700000000000") : QString::number(sample * 1000)};
            for (int curve = 0; curve < curves; ++curve) {
                values << 100.0 * (curve + 1) + sample;
                fields << QString::number(100 * (curve + 1) + sample);
            }
            chart.vAppend(0, values, t0 + sample * 1000.0);
            expected += fields.join(QLatin1Char(':')) + QLatin1Char(';');
        }
        const std::string text = chart.text();
        QCOMPARE(QString::fromStdString(text), expected);
        QVERIFY(chart.bReadable(text));

        QMainWindow other;
        MultiCurveChart copy(&other, profile);
        copy.vTakeText(text);
        for (int curve = 0; curve < curves; ++curve) {
            QCOMPARE(copy.poCurve(curve)->size(), 3);
            QCOMPARE(copy.poCurve(curve)->oLast(), chart.poCurve(curve)->oLast());
        }
    }
};

QTEST_MAIN(TestMultiCurveChart)
#include "tst_multicurve_chart.moc"

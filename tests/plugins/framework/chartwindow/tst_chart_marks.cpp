// The threshold marks of a chart plot as the chart windows clear them before they show those of
// the chosen output: every mark hidden, whichever were shown, and a plot without marks left alone.
#include "TestPlot.h"
#include "plugins/framework/chartwindow/ChartMarks.h"
#include "utils/charts/thresholdwidgets/ThresholdWindowWidgetUniversal.h"

#include <QLoggingCategory>
#include <QtTest>

using namespace CorvelSensorPlugin::Core;

class TestChartMarks : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The mark icons live in the program's resources, which this test does not load.
        QLoggingCategory::setFilterRules(QStringLiteral("qt.svg.warning=false"));
    }

    void hidesEveryMark_data()
    {
        QTest::addColumn<bool>("lower");
        QTest::addColumn<bool>("upper");
        QTest::addColumn<bool>("middle");
        QTest::addColumn<bool>("middle1");
        QTest::newRow("all shown") << true << true << true << true;
        QTest::newRow("window only") << true << true << false << false;
        QTest::newRow("switching point only") << false << false << true << false;
        QTest::newRow("second point only") << false << false << false << true;
        QTest::newRow("none shown") << false << false << false << false;
    }
    void hidesEveryMark()
    {
        QFETCH(bool, lower);
        QFETCH(bool, upper);
        QFETCH(bool, middle);
        QFETCH(bool, middle1);
        auto plot = makePlot();
        Utils::ThresholdWindowWidgetUniversal marks(plot.get(), 0);
        marks.setLowerMark(20);
        marks.setUpperMark(80);
        marks.setMiddleMark(40);
        marks.setMiddleMark1(60);
        marks.showLowerMark(lower);
        marks.showUpperMark(upper);
        marks.showMiddleMark(middle);
        marks.showMiddleMark1(middle1);
        QCOMPARE(marks.isLowerMarkVisible(), lower);
        QCOMPARE(marks.isMiddleMark1Visible(), middle1);

        ChartMarks::vHideAll(&marks);
        QVERIFY(!marks.isLowerMarkVisible());
        QVERIFY(!marks.isUpperMarkVisible());
        QVERIFY(!marks.isMiddleMarkVisible());
        QVERIFY(!marks.isMiddleMark1Visible());
        // A mark shown again after the clearing shows.
        marks.showMiddleMark(true);
        QVERIFY(marks.isMiddleMarkVisible());
    }

    void plotWithoutMarks() { ChartMarks::vHideAll(nullptr); }
};

QTEST_MAIN(TestChartMarks)
#include "tst_chart_marks.moc"

// The colour sensor's charts: the pages and plots, the store of 48 threshold values and how it
// is applied to the threshold model and the marks.
#include "FennoColourCharts.h"

#include "utils/charts/PlotMarkerBase.h"
#include "utils/charts/generic/GenericChart.h"
#include "utils/charts/thresholdwidgets/ThresholdWindowWidget.h"
#include "utils/thresholds/ThresholdDataManager.h"

#include <QLoggingCategory>
#include <qwt_plot.h>
#include <qwt_scale_div.h>
#include <QTabWidget>
#include <QtTest>

using namespace CorvelSensorPlugin::Core;
using Component = Utils::ThresholdsData::Component;

class TestFennoCharts : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void pages();
    void storedIndex_data();
    void storedIndex();
    void applyStored();
    void olderFirmwareLook();
    void outputMarks_data();
    void outputMarks();
    void simpleHslMarks_data();
    void simpleHslMarks();
    void hslNoiseBands();

private:
    static QTabWidget* newTabs();
};

void TestFennoCharts::initTestCase()
{
    QLoggingCategory::setFilterRules(QStringLiteral("qt.svg.warning=false"));
}

QTabWidget* TestFennoCharts::newTabs()
{
    auto* tabs = new QTabWidget;
    tabs->addTab(new QWidget, QStringLiteral("HSL"));
    tabs->addTab(new QWidget, QStringLiteral("RGB"));
    return tabs;
}

void TestFennoCharts::pages()
{
    std::unique_ptr<QTabWidget> tabs(newTabs());
    FennoColourCharts charts(tabs.get());
    QCOMPARE(charts.rgbChart()->count(), 3);
    QCOMPARE(charts.hslChart()->count(), 3);
    QCOMPARE(charts.hslExpertChart()->count(), 5);
    QCOMPARE(charts.rgbChart()->getChartName(0), QStringLiteral("Red"));
    QCOMPARE(charts.hslExpertChart()->getChartName(2), QStringLiteral("HUE Blue"));
    QCOMPARE(charts.hslChart()->getChartName(0), QStringLiteral("HUE"));
    // The expert page stays out of the tabs; the charts sit on the two pages.
    QCOMPARE(tabs->count(), 2);
    QCOMPARE(tabs->indexOf(charts.expertPage()), -1);
    QVERIFY(tabs->widget(1)->isAncestorOf(charts.rgbChart()));
    QVERIFY(tabs->widget(0)->isAncestorOf(charts.hslChart()));
    for (int component = 1; component <= 8; ++component)
        QVERIFY(charts.poMarks(component));
    QVERIFY(!charts.poMarks(0));
    QVERIFY(!charts.poMarks(9));
}

void TestFennoCharts::storedIndex_data()
{
    QTest::addColumn<int>("component");
    QTest::addColumn<bool>("upper");
    QTest::addColumn<int>("output");
    QTest::addColumn<int>("index");
    QTest::newRow("hue 1 upper, output 1") << 1 << true << 1 << 0;
    QTest::newRow("hue 3 upper, output 3") << 3 << true << 3 << 8;
    QTest::newRow("hue 1 lower, output 1") << 1 << false << 1 << 9;
    QTest::newRow("saturation upper, output 2") << 4 << true << 2 << 19;
    QTest::newRow("saturation lower, output 1") << 4 << false << 1 << 21;
    QTest::newRow("lightness lower first") << 5 << false << 1 << 24;
    QTest::newRow("lightness upper") << 5 << true << 3 << 29;
    QTest::newRow("red upper") << 6 << true << 1 << 30;
    QTest::newRow("blue lower, output 3") << 8 << false << 3 << 47;
    QTest::newRow("no such component") << 9 << true << 1 << -1;
    QTest::newRow("no such output") << 6 << true << 4 << -1;
}

void TestFennoCharts::storedIndex()
{
    QFETCH(int, component);
    QFETCH(bool, upper);
    QFETCH(int, output);
    QFETCH(int, index);
    QCOMPARE(FennoColourCharts::nStoredIndex(component, upper, output), index);
}

void TestFennoCharts::applyStored()
{
    std::unique_ptr<QTabWidget> tabs(newTabs());
    FennoColourCharts charts(tabs.get());
    Utils::ThresholdDataManager thresholds;
    thresholds.setOutputs(3);
    const double saturationLow = thresholds.low(1, Component::Saturation);
    const double hueHigh2 = thresholds.high(2, Component::HueRed);
    // Only some values set: only those change.
    charts.vSetStored(4, true, 1, 300);
    charts.vSetStored(1, false, 2, 40);
    // A red pair given the wrong way round becomes lower 100, upper 200.
    charts.vSetStored(6, false, 2, 200);
    charts.vSetStored(6, true, 2, 100);
    charts.vSetStored(6, false, 3, 10);
    charts.vSetStored(6, true, 3, 20);
    // Only one of a pair: not applied.
    charts.vSetStored(7, true, 1, 99);
    charts.vApplyStoredThresholds(&thresholds);
    QCOMPARE(thresholds.high(1, Component::Saturation), 300.0);
    QCOMPARE(thresholds.low(1, Component::Saturation), saturationLow);
    QCOMPARE(thresholds.low(2, Component::HueRed), 40.0);
    QCOMPARE(thresholds.high(2, Component::HueRed), hueHigh2);
    QCOMPARE(thresholds.low(2, Component::Red), 100.0);
    QCOMPARE(thresholds.high(2, Component::Red), 200.0);
    QVERIFY(thresholds.high(1, Component::Green) != 99.0);
    // The HSL marks show output 1, the RGB marks output 3.
    QCOMPARE(charts.poMarks(4)->getUpperMark(), 300.0);
    QCOMPARE(charts.poMarks(6)->getLowerMark(), 10.0);
    QCOMPARE(charts.poMarks(6)->getUpperMark(), 20.0);
    charts.vClearStored();
    QCOMPARE(charts.dStored(6, false, 2), -1.0);
}

void TestFennoCharts::olderFirmwareLook()
{
    std::unique_ptr<QTabWidget> tabs(newTabs());
    FennoColourCharts charts(tabs.get());
    QCOMPARE(charts.rgbChart()->poPlot(0)->axisScaleDiv(QwtPlot::yLeft).upperBound(), 525.0);
    charts.vUseOlderFirmwareLook();
    for (int plot = 0; plot < 3; ++plot)
        QCOMPARE(charts.rgbChart()->poPlot(plot)->axisScaleDiv(QwtPlot::yLeft).upperBound(), 255.0);
    // Green and blue show no marks on the older sensors.
    for (int component : {7, 8}) {
        QVERIFY(!charts.poMarks(component)->isLowerMarkVisible());
        QVERIFY(!charts.poMarks(component)->isUpperMarkVisible());
    }
}

void TestFennoCharts::outputMarks_data()
{
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    QTest::addColumn<double>("lower");
    QTest::addColumn<double>("upper");
    QTest::newRow("both 0") << 0.0 << 0.0 << -1.0 << 0.0;
    QTest::newRow("only the lower 0") << 0.0 << 40.0 << 0.3 << 40.0;
    QTest::newRow("meeting bounds") << 40.0 << 40.0 << 39.0 << 40.0;
    QTest::newRow("crossed bounds are ordered") << 60.0 << 50.0 << 50.0 << 60.0;
}

void TestFennoCharts::outputMarks()
{
    QFETCH(double, low);
    QFETCH(double, high);
    QFETCH(double, lower);
    QFETCH(double, upper);
    std::unique_ptr<QTabWidget> tabs(newTabs());
    FennoColourCharts charts(tabs.get());
    Utils::ThresholdDataManager thresholds;
    thresholds.setOutputs(3);
    for (int component = 1; component <= 8; ++component) {
        thresholds.setHigh(2, Component(component), high, false, false);
        thresholds.setLow(2, Component(component), low, false, true);
    }
    charts.vShowRgbOutput(thresholds, 2);
    charts.vShowHslOutput(thresholds, 2);
    // A hue window and saturation of the expert page, red, and blue (ordered like the others).
    for (Utils::ThresholdWindowWidget* marks :
         {charts.poMarks(1), charts.poExpertMarks(4), charts.poMarks(6), charts.poMarks(8)}) {
        QCOMPARE(marks->getLowerMark(), lower);
        QCOMPARE(marks->getUpperMark(), upper);
    }
}

// The simple HSL page of an output: one hue window between the hues of the colours made of the
// halved lower and upper bounds of the three hue windows (taken as red, green, blue); saturation
// and lightness as the model holds them. Another output's values do not show.
void TestFennoCharts::simpleHslMarks_data()
{
    QTest::addColumn<QList<double>>("lows");   // hue 1 to 3, saturation, lightness
    QTest::addColumn<QList<double>>("highs");
    QTest::addColumn<int>("hueLower");
    QTest::addColumn<int>("hueUpper");
    QTest::newRow("red to blue") << QList<double>{510, 0, 0, 20, 30} << QList<double>{0, 0, 510, 200, 300} << 0 << 240;
    QTest::newRow("green and yellow, ordered") << QList<double>{0, 400, 0, 0, 0} << QList<double>{300, 300, 0, 0, 0}
                                               << 60 << 120;
    QTest::newRow("odd bounds halved down") << QList<double>{0, 1, 301, 5, 6} << QList<double>{301, 1, 0, 9, 8}
                                            << 0 << 240;
}

void TestFennoCharts::simpleHslMarks()
{
    QFETCH(QList<double>, lows);
    QFETCH(QList<double>, highs);
    QFETCH(int, hueLower);
    QFETCH(int, hueUpper);
    std::unique_ptr<QTabWidget> tabs(newTabs());
    FennoColourCharts charts(tabs.get());
    Utils::ThresholdDataManager thresholds;
    thresholds.setOutputs(3);
    for (int component = 1; component <= 5; ++component) {
        thresholds.setHigh(3, Component(component), highs.at(component - 1), false, false);
        thresholds.setLow(3, Component(component), lows.at(component - 1), false, false);
        thresholds.setHigh(1, Component(component), 500, false, false);
        thresholds.setLow(1, Component(component), 100, false, false);
    }
    charts.vShowHslOutput(thresholds, 3);
    QCOMPARE(charts.poHueMarks()->getLowerMark(), double(hueLower));
    QCOMPARE(charts.poHueMarks()->getUpperMark(), double(hueUpper));
    for (int component : {4, 5}) {
        QCOMPARE(charts.poMarks(component)->getLowerMark(), lows.at(component - 1));
        QCOMPARE(charts.poMarks(component)->getUpperMark(), highs.at(component - 1));
    }
}

// The noise bands: the expert hue windows 0, 1, 1, the simple hue window 0; saturation and
// lightness on both pages the noise the model holds for the output, on both marks.
void TestFennoCharts::hslNoiseBands()
{
    std::unique_ptr<QTabWidget> tabs(newTabs());
    FennoColourCharts charts(tabs.get());
    Utils::ThresholdDataManager thresholds;
    thresholds.setOutputs(3);
    thresholds.setNoise(2, Component::Saturation, 7);
    thresholds.setNoise(2, Component::Lightness, 4);
    thresholds.setNoise(1, Component::Saturation, 12);
    const auto bands = [](Utils::ThresholdWindowWidget* marks) {
        return QPair<unsigned, unsigned>(marks->poMark(Utils::ThresholdWindowWidget::LowerMark)->thickness(),
                                         marks->poMark(Utils::ThresholdWindowWidget::UpperMark)->thickness());
    };
    using Bands = QPair<unsigned, unsigned>;
    for (int output : {1, 2}) {
        charts.vShowHslOutput(thresholds, output);
        QCOMPARE(bands(charts.poMarks(1)), Bands(0, 0));
        QCOMPARE(bands(charts.poMarks(2)), Bands(1, 1));
        QCOMPARE(bands(charts.poMarks(3)), Bands(1, 1));
        QCOMPARE(bands(charts.poHueMarks()), Bands(0, 0));
    }
    QCOMPARE(bands(charts.poMarks(4)), Bands(7, 7));
    QCOMPARE(bands(charts.poExpertMarks(4)), Bands(7, 7));
    QCOMPARE(bands(charts.poMarks(5)), Bands(4, 4));
    QCOMPARE(bands(charts.poExpertMarks(5)), Bands(4, 4));
    charts.vShowHslOutput(thresholds, 1);
    QCOMPARE(bands(charts.poExpertMarks(4)), Bands(12, 12));
    QCOMPARE(bands(charts.poMarks(5)), Bands(0, 0));
}

QTEST_MAIN(TestFennoCharts)
#include "tst_fenno_charts.moc"

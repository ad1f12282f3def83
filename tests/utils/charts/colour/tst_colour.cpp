// The colour chart and the colour renderer: text form, live samples, paging, calibration and the
// white balance asked through the prompt service.

#include "PromptRecorder.h"
#include "utils/charts/ValueOverTime.h"
#include "utils/charts/ChartTimeLine.h"
#include "utils/charts/Plot.h"
#include "utils/charts/colour/ColorChart.h"
#include "utils/charts/colour/ColorRenderer.h"
#include "utils/platform/Prompt.h"

#include <QAction>
#include <QDateTime>
#include <QLabel>
#include <QLoggingCategory>
#include <QPushButton>
#include <QtTest>

#include <cstdio>
#include <limits>

#include <qwt_plot_canvas.h>
#include <qwt_scale_div.h>

using namespace Utils;

class TestColour : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The icons live in the program's resources, which this test does not load.
        QLoggingCategory::setFilterRules(QStringLiteral("qt.svg.warning=false"));
    }
    void init() { Prompt::setHandler(nullptr); }
    // Colour chart
    void colourChartTextForm_data();
    void colourChartTextForm();
    void colourChartLiveSamplesAndRoundTrip();
    void colourChartFollowsAndPauses();
    void colourChartBoundsHistoryAndWritesUsableNumbers();
    void colourChartPagesWithTheSharedStep();
    // Colour renderer
    void colourRendererCalibration();
    void colourRendererBalanceThroughPrompt();
    void colourRendererValuesFitTheirLabels();
};

void TestColour::colourChartTextForm_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("records");
    QTest::addColumn<QString>("written");
    QTest::newRow("example") << "3e8:c:ff:0;fa:d:fe:-1;" << 2 << "3e8:c:ff:0;fa:d:fe:-1;";
    QTest::newRow("empty") << "" << 0 << "";
    QTest::newRow("no record") << "1:2:3;4:5;;" << 0 << "";
    QTest::newRow("bad field counts 0") << "10:zz:1:2;5:3:4:5;" << 2 << "10:0:1:2;5:3:4:5;";
    QTest::newRow("first part not a record") << "1:2;64:1:2:3;" << 1 << "64:1:2:3;";
}

void TestColour::colourChartTextForm()
{
    QFETCH(QString, text);
    QFETCH(int, records);
    QFETCH(QString, written);
    Charts::ColorChart chart;
    chart.resize(700, 800);
    chart.show();
    chart.appendData(text.toStdString());
    QCOMPARE(chart.redData()->size(), records);
    QCOMPARE(chart.greenData()->size(), records);
    QCOMPARE(QString::fromStdString(chart.dataToString()), written);
}

void TestColour::colourChartLiveSamplesAndRoundTrip()
{
    Charts::ColorChart chart;
    chart.resize(700, 800);
    chart.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chart));
    QCOMPARE(chart.dataToString(), std::string());
    chart.vAppendData(12.9, 255, 0);
    chart.vAppendData(13, 254.5, -1.5);
    QCOMPARE(chart.redData()->size(), 2);
    const QStringList records =
        QString::fromStdString(chart.dataToString()).split(QLatin1Char(';'), Qt::SkipEmptyParts);
    QCOMPARE(records.size(), 2);
    QCOMPARE(records[0].section(QLatin1Char(':'), 1), QStringLiteral("c:ff:0"));
    QCOMPARE(records[1].section(QLatin1Char(':'), 1), QStringLiteral("d:fe:-1"));
    bool ok = false;
    QCOMPARE(records[0].section(QLatin1Char(':'), 0, 0).toLongLong(&ok, 16),
             qint64(chart.redData()->oFirst().x()));

    // A channel that dropped a repeated sample still writes its value for every record.
    chart.appendData("3e8:1:7:9;a:2:7:9;14:3:8:9;");
    QCOMPARE(chart.redData()->size(), 3);
    QCOMPARE(chart.blueData()->size(), 3);
    Charts::ColorChart second;
    second.appendData(chart.dataToString());
    QCOMPARE(second.dataToString(), chart.dataToString());
    QCOMPARE(chart.dataToString(), std::string("3e8:1:7:9;a:2:7:9;14:3:8:9;"));

    chart.setScale(1, -5, 300);
    QCOMPARE(chart.poGreenPlot()->axisScaleDiv(QwtPlot::yLeft).upperBound(), 300.0);
    chart.setScale(3, 0, 1);
    chart.setAutoYAxisScale(7, true);
    chart.clear();
    QCOMPARE(chart.redData()->size(), 0);
}

// The live history is cut like the generic chart's: past 900,000 samples the oldest 225,000 go,
// on all three channels alike. A sample that is no usable number leaves its record out of the
// text form instead of turning into the smallest 64-bit integer.
void TestColour::colourChartBoundsHistoryAndWritesUsableNumbers()
{
    Charts::ColorChart chart;
    const qint64 start = QDateTime::currentMSecsSinceEpoch() - 1000000;
    std::string text = QString::asprintf("%llx:1:2:3;", start).toStdString();
    text.reserve(900000 * 14);
    char record[32];
    for (int i = 1; i < 900000; ++i)
        text.append(record, size_t(std::snprintf(record, sizeof record, "%x:%x:2:3;", i, i % 200)));
    chart.appendData(text);
    QCOMPARE(chart.redData()->size(), 900000);
    chart.vAppendData(7, 8, 9);
    for (const ValueOverTime* s : {chart.redData(), chart.greenData(), chart.blueData()}) {
        QCOMPARE(s->size(), 900001 - 225000);
        QCOMPARE(s->oFirst().x(), double(start + 225000));
    }
    QCOMPARE(chart.redData()->oLast().y(), 7.0);

    Charts::ColorChart small;
    // Samples at distinct times, so that each record reads its own green and blue.
    const auto appendAtNextMs = [&small](double r, double g, double b) {
        const qint64 last = QDateTime::currentMSecsSinceEpoch();
        QTRY_VERIFY(QDateTime::currentMSecsSinceEpoch() > last);
        small.vAppendData(r, g, b);
    };
    appendAtNextMs(1, 2, 3);
    appendAtNextMs(std::numeric_limits<double>::quiet_NaN(), 5, 6);
    appendAtNextMs(4, 1e300, 6);
    appendAtNextMs(7, 8, 9);
    const QString written = QString::fromStdString(small.dataToString());
    QCOMPARE(written.count(QLatin1Char(';')), 2);
    QVERIFY2(!written.contains(QLatin1String("8000000000000000")), qPrintable(written));
    QVERIFY(written.endsWith(QLatin1String(":7:8:9;")));
}

// A new timeline range reaches the plots with the step rule every chart uses: one major step
// per 115 pixels of plot width.
void TestColour::colourChartPagesWithTheSharedStep()
{
    Charts::ColorChart chart;
    chart.resize(700, 800);
    chart.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chart));
    const double left = 1.7e12;
    const double right = left + 60000;
    QVERIFY(QMetaObject::invokeMethod(&chart, "timeLineRangeUpdated", Q_ARG(double, left), Q_ARG(double, right)));
    for (QwtPlot* plot : {chart.poRedPlot(), chart.poGreenPlot(), chart.poBluePlot()}) {
        QCOMPARE(plot->axisScaleDiv(QwtPlot::xBottom).lowerBound(), left);
        QCOMPARE(plot->axisScaleDiv(QwtPlot::xBottom).upperBound(), right);
        QCOMPARE(plot->axisStepSize(QwtPlot::xBottom), (right - left) / qMax(1, plot->width() / 115));
    }
}

void TestColour::colourChartFollowsAndPauses()
{
    Charts::ColorChart chart;
    chart.resize(700, 800);
    chart.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chart));
    ChartTimeLine* timeLine = chart.poTimeLine();

    // Old data, then a live sample after more than 10 s: the chart shows the newest data.
    const qint64 old = QDateTime::currentMSecsSinceEpoch() - 120000;
    chart.appendData(QString::asprintf("%llx:1:2:3;3e8:4:5:6;", old).toStdString());
    QCOMPARE(chart.redData()->size(), 2);
    chart.vAppendData(7, 8, 9);
    const double newest = chart.redData()->oLast().x();
    QVERIFY2(timeLine->s64LeftRange() <= newest + 1 && newest <= timeLine->s64RightRange() + 1,
             qPrintable(QStringLiteral("%1 %2 %3")
                            .arg(timeLine->s64LeftRange(), 0, 'f', 0)
                            .arg(newest, 0, 'f', 0)
                            .arg(timeLine->s64RightRange(), 0, 'f', 0)));
    QCOMPARE(chart.poRedPlot()->axisScaleDiv(QwtPlot::xBottom).lowerBound(), timeLine->s64LeftRange());

    // Paging back stops the live drawing; samples are still stored.
    QVERIFY(QMetaObject::invokeMethod(&chart, "actionPrev"));
    QVERIFY(!chart.isPlottingEnabled());
    QPushButton* next = timeLine->findChild<QPushButton*>(QStringLiteral("PB_Next"));
    QVERIFY(next && next->isEnabled());
    chart.vAppendData(10, 11, 12);
    QCOMPARE(chart.redData()->size(), 4);

    chart.enablePlotting(true);
    QVERIFY(chart.isPlottingEnabled());
    QVERIFY(QMetaObject::invokeMethod(&chart, "actionLast"));
    QVERIFY(!next->isEnabled());

    chart.setEnabled(false);
    QVERIFY(!timeLine->isEnabled());
    QVERIFY(chart.isEnabled());
}

// Three-digit channel values fit their labels whatever width the installed font gives digits.
void TestColour::colourRendererValuesFitTheirLabels()
{
    ColorRenderer renderer;
    renderer.setColor(QColor(200, 120, 255));
    for (const char* name : {"redValue", "greenValue", "blueValue"}) {
        auto* label = renderer.valueDisplay()->findChild<QLabel*>(QString::fromLatin1(name));
        QVERIFY(label);
        QVERIFY(label->maximumWidth() >= 21);
        const int needed = label->fontMetrics().horizontalAdvance(label->text());
        QVERIFY2(label->maximumWidth() >= needed && label->minimumWidth() >= needed,
                 qPrintable(QStringLiteral("%1: %2 of %3 pixels").arg(label->text()).arg(label->maximumWidth()).arg(needed)));
    }
}

void TestColour::colourRendererCalibration()
{
    ColorRenderer renderer;
    auto* red = renderer.valueDisplay()->findChild<QLabel*>(QStringLiteral("redValue"));
    QVERIFY(red);
    renderer.setColor(QColor(10, 20, 30));
    QCOMPARE(renderer.displayedColor(), QColor(10, 20, 30));
    QCOMPARE(red->text(), QStringLiteral("10"));

    renderer.setBlackColorRef(QColor(50, 50, 50));
    renderer.setWhiteColorRef(QColor(250, 250, 250));
    QVERIFY(renderer.isCalibrated());
    renderer.setColor(QColor(150, 20, 255));
    QCOMPARE(renderer.displayedColor(), QColor(127, 0, 255));
    QCOMPARE(red->text(), QStringLiteral("127"));
    auto* reset = renderer.findChild<QAction*>(QStringLiteral("actionReset"));
    QVERIFY(reset && reset->isEnabled());
    reset->trigger();
    QVERIFY(!renderer.isCalibrated() && !reset->isEnabled());
    QCOMPARE(renderer.whiteColorRef(), QColor(255, 255, 255));

    // A white reference equal to the black one cannot calibrate.
    renderer.setBlackColorRef(QColor(80, 90, 100));
    renderer.setWhiteColorRef(QColor(80, 90, 100));
    QVERIFY(!renderer.isCalibrated());
    renderer.setColor(QColor(81, 89, 100));
    QCOMPARE(renderer.displayedColor(), QColor(81, 89, 100));

    // Without tools only the references and the flag change; the display waits for a colour.
    ColorRenderer bare(nullptr, false, false);
    QVERIFY(!bare.findChild<QAction*>(QStringLiteral("actionReset")));
    bare.setColor(QColor(100, 100, 100));
    bare.setWhiteColorRef(QColor(200, 200, 200));
    QVERIFY(bare.isCalibrated());
    QCOMPARE(bare.displayedColor(), QColor(100, 100, 100));
    bare.setColor(QColor(100, 100, 100));
    QCOMPARE(bare.displayedColor(), QColor(127, 127, 127));
}

void TestColour::colourRendererBalanceThroughPrompt()
{
    PromptRecorder prompts;
    ColorRenderer renderer;
    renderer.setColor(QColor(20, 30, 40));
    renderer.findChild<QAction*>(QStringLiteral("actionBlackCalibration"))->trigger();
    QCOMPARE(prompts.requests.size(), 1);
    QCOMPARE(prompts.requests[0].title, QStringLiteral("Color calibration"));
    QVERIFY(prompts.requests[0].text.contains(QStringLiteral("black object")));
    QCOMPARE(renderer.blackColorRef(), QColor(20, 30, 40));
    renderer.setColor(QColor(220, 230, 240));
    renderer.findChild<QAction*>(QStringLiteral("actionWhiteCalibration"))->trigger();
    QVERIFY(prompts.requests[1].text.contains(QStringLiteral("white object")));
    QCOMPARE(renderer.whiteColorRef(), QColor(220, 230, 240));
    renderer.setColor(QColor(220, 30, 240));
    QCOMPARE(renderer.displayedColor(), QColor(255, 0, 255));
}

QTEST_MAIN(TestColour)
#include "tst_colour.moc"

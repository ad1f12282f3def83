// The live multi-signal time chart: appending with gap and invalid markers, the history cut,
// the text forms, timeline paging, the scroll-area and dock layouts and the per-plot looks,
// driven offscreen at a fixed size.
#include "PaintCounter.h"
#include "utils/charts/CustomCurve.h"
#include "utils/charts/ValueOverTime.h"
#include "utils/charts/ChartTimeLine.h"
#include "utils/charts/Plot.h"
#include "utils/charts/ValueMarker.h"
#include "utils/charts/generic/GenericChart.h"

#include <QImage>
#include <QComboBox>
#include <QDateTime>
#include <QDockWidget>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QLabel>
#include <QLayout>
#include <QMainWindow>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

#include <cmath>
#include <limits>
#include <memory>

#include <qwt_plot_canvas.h>
#include <qwt_plot_curve.h>
#include <qwt_scale_div.h>

using Utils::Charts::GenericChart;
using Utils::ValueOverTime;

namespace {

double now()
{
    return double(QDateTime::currentMSecsSinceEpoch());
}

// A chart in the scroll-area layout, one plot per row, shown at a fixed size.
std::unique_ptr<GenericChart> shownChart(int count, bool rightMarkers = false)
{
    auto chart = std::make_unique<GenericChart>(count, nullptr, nullptr, rightMarkers, false);
    for (int k = 0; k < count; ++k)
        chart->AddLayoutRow(1);
    chart->UpdateLayout();
    chart->resize(900, 250 * count + 150);
    chart->show();
    if (!QTest::qWaitForWindowExposed(chart.get()))
        qWarning("chart not exposed");
    return chart;
}

Utils::ChartTimeLine* timelineOf(QWidget* host)
{
    return host->findChild<Utils::ChartTimeLine*>();
}

QPushButton* timelineButton(QWidget* host, const char* name)
{
    Utils::ChartTimeLine* timeline = timelineOf(host);
    return timeline ? timeline->findChild<QPushButton*>(name) : nullptr;
}

// The value markers of a plot in creation order: with right markers the right one comes first.
QList<Utils::ValueMarker*> markers(GenericChart& chart, int plot)
{
    // The value marker has no meta-object of its own: find it by its C++ type.
    QList<Utils::ValueMarker*> out;
    for (QObject* child : chart.poPlot(plot)->canvas()->children())
        if (auto* marker = dynamic_cast<Utils::ValueMarker*>(child))
            out << marker;
    return out;
}

QwtPlotCurve* firstCurve(const QwtPlot& plot)
{
    const QwtPlotItemList items = plot.itemList(QwtPlotItem::Rtti_PlotCurve);
    return items.isEmpty() ? nullptr : static_cast<QwtPlotCurve*>(items.first());
}

QList<QPointF> samples(const ValueOverTime* s)
{
    QList<QPointF> out;
    for (int i = 0; i < s->size(); ++i)
        out << QPointF(s->pxData()[i], s->pyData()[i]);
    return out;
}

ValueOverTime series(const QList<QPointF>& points)
{
    ValueOverTime s;
    for (const QPointF& p : points)
        s.vAppend(p.y(), p.x());
    return s;
}

ValueOverTime ramp(int n, double from, double step)
{
    ValueOverTime s;
    for (int i = 0; i < n; ++i)
        s.vAppend(i % 100, from + i * step);
    return s;
}

} // namespace

class TestGenericChart : public QObject
{
    Q_OBJECT

private slots:
    void construction();
    void invalidIndexesChangeNothing();
    void gapRule_data();
    void gapRule();
    void invalidSampleAndMarkers();
    void multiFakeLeavesMarkers();
    void batchUpdatesMarkersOnce();
    void valueBoxIsShownAtTheDrawingPace();
    void liveWindowShowsWhatThePlotPaints();
    void historyCut();
    void historyBoundedWhilePagedBack();
    void historyCutKeepsExtraLineAligned();
    void writeForms();
    void formsHoldOnlyUsableNumbers();
    void readAllSignals_data();
    void readAllSignals();
    void roundTrips();
    void textsKeepTheHistoryCap();
    void readOtherForms();
    void pagingStopsFollowingAndLastReturns();
    void liveDataIsFollowed();
    void timeSignalSetsTheTimeFrame_data();
    void timeSignalSetsTheTimeFrame();
    void baselineAndRightAxis();
    void scrollLayoutStopsAtMissingPlot();
    void dockLayouts_data();
    void dockLayouts();
    void dockHeights();
    void timelineCombobox();
    void titlesAndHeaders();
    void xLinesAndColours();
    void zoomBarGuards();
    void destructionFreesSeries();
    void usableAfterDockHostGoes();
};

void TestGenericChart::construction()
{
    GenericChart plain(2, nullptr, nullptr, false, false);
    QCOMPARE(plain.count(), 2);
    QCOMPARE(plain.getMaximumHistoryValues(), 900000);
    QVERIFY(plain.getChartUpdate());
    QVERIFY(plain.isPlottingEnabled());
    for (int k = 0; k < 2; ++k) {
        QCOMPARE(plain.poPlot(k)->minimumWidth(), 200);
        QCOMPARE(plain.poPlot(k)->minimumHeight(), 100);
        QCOMPARE(markers(plain, k).size(), 1);
        QCOMPARE(plain.getData(k)->size(), 0);
    }
    QMainWindow host;
    GenericChart docked(1, nullptr, &host, true, false);
    QCOMPARE(docked.poPlot(0)->minimumWidth(), 200);
    QCOMPARE(docked.poPlot(0)->minimumHeight(), 170);
    QCOMPARE(markers(docked, 0).size(), 2);
    QVERIFY(!host.isDockNestingEnabled());

    // A chart asked for no signal still has the one it works on.
    GenericChart none(0, nullptr, nullptr, false, false);
    QCOMPARE(none.count(), 1);
}

void TestGenericChart::invalidIndexesChangeNothing()
{
    GenericChart chart(2, nullptr, nullptr, false, false);
    for (int bad : {-1, 2}) {
        chart.vAppendData(bad, 5, true, -65000, false, -1, 1000);
        chart.vAppendDataNoTime(bad, 5, 1000);
        chart.vSetCurrentValue(bad, 5);
        chart.clear(bad);
        QCOMPARE(chart.plotTitle(bad), QString());
        QCOMPARE(chart.getChartName(bad), QString());
        QVERIFY(!chart.addTimelineComboboxToChart(bad, {"a"}));
        QVERIFY(!chart.getDockChartItem(bad));
        QVERIFY(!chart.getData(bad));
        QCOMPARE(chart.dataToString(bad), std::string());
    }
    QCOMPARE(chart.getData(0)->size(), 0);
    QCOMPARE(chart.getData(1)->size(), 0);
    QVERIFY(!chart.getDataCustomCurve(0));
    // Right-marker operations on a chart without right markers.
    chart.vSetCurrentValue(0, 1, 2);
    chart.setRightMarkerVisible(0, true);
    QCOMPARE(markers(chart, 0).size(), 1);
}

void TestGenericChart::gapRule_data()
{
    QTest::addColumn<double>("previous");
    QTest::addColumn<double>("time");
    QTest::addColumn<double>("extra");
    QTest::addColumn<QList<QPointF>>("expected");
    QTest::addColumn<QList<QPointF>>("expectedExtra");

    const QList<QPointF> gap{{80000, 3}, {80001, -1500}, {99999, -1500}, {100000, 7}};
    QTest::newRow("gap over 15000 ms") << 80000.0 << 100000.0 << -1.0 << gap << QList<QPointF>();
    QTest::newRow("exactly 15000 ms") << 80000.0 << 95000.0 << -1.0 << QList<QPointF>{{80000, 3}, {95000, 7}}
                                      << QList<QPointF>();
    QTest::newRow("jump over 1500 ms, no markers")
        << 80000.0 << 82000.0 << -1.0 << QList<QPointF>{{80000, 3}, {82000, 7}} << QList<QPointF>();
    QTest::newRow("gap with extra value") << 80000.0 << 100000.0 << 4.0 << gap
                                          << QList<QPointF>{{80000, 2}, {80001, -1500}, {99999, -1500}, {100000, 4}};
}

void TestGenericChart::gapRule()
{
    QFETCH(double, previous);
    QFETCH(double, time);
    QFETCH(double, extra);
    QFETCH(QList<QPointF>, expected);
    QFETCH(QList<QPointF>, expectedExtra);

    GenericChart chart(1, nullptr, nullptr, false, false);
    chart.vAddExtraCurveLines(1, 0);
    QVERIFY(chart.getDataCustomCurve(5));
    QCOMPARE(chart.getDataCustomCurve(5), chart.getDataCustomCurve(0));
    chart.setEnabled(false);
    // The first append: no break points, and the chart is enabled again.
    chart.vAppendData(0, 3, true, -65000, false, extra > -1 ? 2 : -1, previous);
    QCOMPARE(samples(chart.getData(0)), QList<QPointF>{QPointF(previous, 3)});
    QVERIFY(static_cast<Utils::Plot*>(chart.poPlot(0))->isPlotEnabled());
    chart.vAppendData(0, 7, true, -65000, false, extra, time);
    QCOMPARE(samples(chart.getData(0)), expected);
    if (!expectedExtra.isEmpty())
        QCOMPARE(samples(chart.getDataCustomCurve(0)), expectedExtra);
    QCOMPARE(chart.getLastXAxisValue(0), time);
    QCOMPARE(chart.oGetLastDataTimeUpdated(0), time);
}

void TestGenericChart::invalidSampleAndMarkers()
{
    GenericChart chart(2, nullptr, nullptr, true, false);
    const double before = now();
    chart.vAppendData(1, 42.5, false);
    const double after = now();
    const ValueOverTime* s = chart.getData(1);
    QCOMPARE(s->size(), 1);
    QCOMPARE(s->oLast().y(), -15000.0);
    QVERIFY(s->oLast().x() >= before && s->oLast().x() <= after);

    const QList<Utils::ValueMarker*> m = markers(chart, 1);
    QCOMPARE(m.size(), 2);
    Utils::ValueMarker* right = m[0];
    Utils::ValueMarker* value = m[1];
    // The marker shows the value even when the stored sample is invalid; -65000 keeps the right marker.
    QCOMPARE(value->s64Value(), 42.5);
    QCOMPARE(value->getSecondValue(), 0.0);
    QCOMPARE(right->s64Value(), 0.0);

    // Any other second value, 0 included, goes to the right marker too.
    chart.vAppendData(1, 8, true, 0, false, -1, after + 10);
    QCOMPARE(value->s64Value(), 8.0);
    QCOMPARE(right->s64Value(), 8.0);
    QCOMPARE(right->getSecondValue(), 0.0);
    chart.vAppendDataRealTime(1, 9, after + 20, true, 3);
    QCOMPARE(value->getSecondValue(), 3.0);
    QCOMPARE(right->getSecondValue(), 3.0);
    QCOMPARE(chart.getData(1)->oLast(), QPointF(after + 20, 9));

    chart.plotToZero(0, 0);
    QCOMPARE(chart.getData(0)->oLast().y(), 0.0);
    chart.vAppendDataNoTime(0, 11, 5);
    QCOMPARE(chart.getData(0)->oLast(), QPointF(5, 11));
    QCOMPARE(markers(chart, 0)[1]->s64Value(), 11.0);
}

void TestGenericChart::multiFakeLeavesMarkers()
{
    GenericChart chart(1, nullptr, nullptr, false, false);
    chart.vAppendData(0, 5, true, -65000, false, -1, 1000);
    chart.vAppendMultiFake(0, -999999, true, -65000, false, -1, 1100);
    QCOMPARE(chart.getData(0)->oLast().y(), -999999.0);
    QCOMPARE(markers(chart, 0)[0]->s64Value(), 5.0);
    chart.vAppendMultiFake(0, 6, true, -65000, false, -1, 1200);
    QCOMPARE(markers(chart, 0)[0]->s64Value(), 6.0);
}

void TestGenericChart::batchUpdatesMarkersOnce()
{
    auto chart = shownChart(2, true);
    const double start = now();
    chart->vAppendData(1, 1, true, -65000, false, -1, start);
    chart->vAppendData(0, 1, true, -65000, false, -1, start);
    Utils::ValueMarker* right = markers(*chart, 1)[0];
    Utils::ValueMarker* value = markers(*chart, 1)[1];
    QTRY_VERIFY(value->isVisible());
    PaintCounter counter;
    value->installEventFilter(&counter);
    QCoreApplication::processEvents();
    const QImage before = value->grab().toImage();
    counter.paints = 0;

    chart->vBeginBatch();
    chart->vBeginBatch();
    QVERIFY(chart->bInBatch());
    for (int i = 0; i < 150; ++i) {
        chart->vAppendData(1, 10 + i, true, 7, false, -1, start + 1 + i);
        chart->vAppendData(0, 500 + i, true, -65000, false, -1, start + 1 + i);
        if (i % 50 == 0)
            QCoreApplication::processEvents();
    }
    // The boxes' drawing pace (20 ms) passes within the batch: the values from before it stay
    // held back too.
    QTest::qWait(60);
    // Every sample is stored at once; the markers still show what they showed before the batch.
    QCOMPARE(chart->getData(1)->size(), 151);
    QCOMPARE(chart->getData(1)->oLast(), QPointF(start + 150, 159));
    QCOMPARE(chart->getData(0)->size(), 151);
    QCOMPARE(value->s64Value(), 1.0);
    QCOMPARE(right->s64Value(), 0.0);
    // The box looks as it did before the batch (the plot below it may still be drawn, and the
    // box with it, unchanged).
    QCOMPARE(value->grab().toImage(), before);
    counter.paints = 0;

    // Only the outermost end shows the last values of the batch.
    chart->vEndBatch();
    QVERIFY(chart->bInBatch());
    QCOMPARE(value->s64Value(), 1.0);
    chart->vEndBatch();
    QVERIFY(!chart->bInBatch());
    QCOMPARE(value->s64Value(), 159.0);
    QCOMPARE(value->getSecondValue(), 7.0);
    QCOMPARE(right->s64Value(), 159.0);
    QCOMPARE(right->getSecondValue(), 7.0);
    QCOMPARE(markers(*chart, 0).last()->s64Value(), 649.0);
    QTRY_VERIFY(counter.paints > 0);

    // An unmatched end changes nothing; appends outside a batch update the markers at once.
    chart->vEndBatch();
    QVERIFY(!chart->bInBatch());
    chart->vAppendData(1, 3, true, -65000, false, -1, start + 200);
    QCOMPARE(value->s64Value(), 3.0);
}

// A value box takes each value at once, and is fitted to its text and repainted shortly after,
// once for all values that came meanwhile.
void TestGenericChart::valueBoxIsShownAtTheDrawingPace()
{
    auto chart = shownChart(1);
    Utils::ValueMarker* box = markers(*chart, 0).last();
    chart->setCurrentValuePrecision(0, 3);
    const int nominal = box->width();
    const double start = now();
    for (int i = 0; i < 50; ++i)
        chart->vAppendData(0, 5 + i, true, -65000, false, -1, start + i);
    chart->vAppendData(0, -123456.789, true, -65000, false, -1, start + 50);
    QCOMPARE(box->s64Value(), -123456.789);
    QCOMPARE(box->oDisplayText(), QStringLiteral("Signal -123456.789"));
    const int needed = QFontMetrics(box->font()).horizontalAdvance(box->oDisplayText());
    QVERIFY(needed > nominal);
    QTRY_VERIFY(box->width() >= needed);
    // A short value again: the box narrows to it.
    const int wide = box->width();
    chart->vAppendData(0, 7, true, -65000, false, -1, start + 51);
    QTRY_VERIFY(box->width() < wide);
    QVERIFY(box->width() >= QFontMetrics(box->font()).horizontalAdvance(box->oDisplayText()));
}

namespace {

// What the window shows of a widget: the window's own pixels, not a fresh painting.
QImage shownPixels(QWidget* widget)
{
    QWidget* window = widget->window();
    const QPoint at = widget->mapTo(window, QPoint());
    const QPixmap shot =
        window->windowHandle()->screen()->grabWindow(window->winId(), at.x(), at.y(), widget->width(), widget->height());
    return shot.toImage().convertToFormat(QImage::Format_RGB32);
}

// A widget painted whole, with its children.
QImage paintedPixels(QWidget* widget)
{
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

// Live samples are drawn piece by piece and the value box is shown at its own pace, over the
// curve: what the window shows of the plot and of the overview is what they paint whole, and the
// box shows the curve running under it.
void TestGenericChart::liveWindowShowsWhatThePlotPaints()
{
    auto chart = shownChart(1);
    chart->setScale(0, -110, 110);
    QwtPlot* plot = chart->poPlot(0);
    Utils::ValueMarker* box = markers(*chart, 0).last();
    // Samples as they come from a device, drawn at the chart's pace, but eight seconds of data in
    // each second, so that the plot moves on to its next page and the curve starts again at the
    // left, high enough on the scale to run under the box.
    const double start = now();
    QElapsedTimer clock;
    clock.start();
    int next = 0;
    while (clock.elapsed() < 1600) {
        const int due = int(clock.elapsed()) * 8;
        for (; next <= due; next += 4)
            chart->vAppendData(0, 85 + 20 * std::sin(next / 300.0), true, -65000, false, -1, start + next);
        QTest::qWait(10);
    }
    QWidget* canvas = plot->canvas();
    QTRY_COMPARE(shownPixels(canvas), paintedPixels(canvas));
    // The overview below draws the same samples piece by piece on its own canvas.
    QWidget* overview = timelineOf(chart.get())->poPlot().canvas();
    QTRY_COMPARE(shownPixels(overview), paintedPixels(overview));
    const QImage shown = shownPixels(canvas);
    const QRect place = box->geometry() & canvas->rect();
    int curvePixels = 0;
    for (int y = place.top(); y <= place.bottom(); ++y) {
        for (int x = place.left(); x <= place.right(); ++x) {
            const QRgb pixel = shown.pixel(x, y);
            curvePixels += qRed(pixel) > qGreen(pixel) + 40 ? 1 : 0;
        }
    }
    QVERIFY2(curvePixels > 0, "the curve does not show under the value box");
}

void TestGenericChart::historyCut()
{
    auto chart = shownChart(1);
    const double start = now() - 900000;
    chart->vSetData(0, ramp(899999, start, 1));
    chart->vAppendData(0, 1, true, -65000, false, -1, start + 899999);
    // Exactly the limit: everything kept.
    QCOMPARE(chart->getData(0)->size(), 900000);
    QTest::qWait(30);
    chart->vAppendData(0, 2, true, -65000, false, -1, start + 900000);
    const ValueOverTime* s = chart->getData(0);
    QCOMPARE(s->size(), 900001 - 225000);
    QCOMPARE(s->oFirst().x(), start + 225000);
    QCOMPARE(s->oLast(), QPointF(start + 900000, 2));

    // The plot curve and the timeline curve draw exactly the remaining samples.
    for (QwtPlot* plot : {chart->poPlot(0), &timelineOf(chart.get())->poPlot()}) {
        QwtPlotCurve* curve = firstCurve(*plot);
        QVERIFY(curve);
        QCOMPARE(int(curve->dataSize()), s->size());
        QCOMPARE(curve->sample(0).x(), s->oFirst().x());
        QCOMPARE(curve->sample(int(curve->dataSize()) - 1), s->oLast());
    }
    // Further live data keeps drawing without touching removed samples.
    QTest::qWait(30);
    chart->vAppendData(0, 3, true, -65000, false, -1, start + 900002);
    QCOMPARE(int(firstCurve(*chart->poPlot(0))->dataSize()), s->size());
}

void TestGenericChart::historyBoundedWhilePagedBack()
{
    GenericChart chart(2, nullptr, nullptr, false, false);
    chart.enablePlotting(false);
    const double start = now() - 950000;
    chart.vSetData(1, ramp(900000, start, 1));
    chart.enablePlotting(false);
    chart.vAppendData(1, 5, true, -65000, false, -1, start + 900000);
    QCOMPARE(chart.getData(1)->size(), 900001 - 225000);
    QCOMPARE(firstCurve(*chart.poPlot(1))->dataSize(), size_t(chart.getData(1)->size()));
}

// The extra line is appended with signal 0; cutting signal 1's history must not cut it again.
void TestGenericChart::historyCutKeepsExtraLineAligned()
{
    GenericChart chart(2, nullptr, nullptr, false, false);
    chart.vAddExtraCurveLines(1, 0);
    chart.enablePlotting(false);
    const double start = now() - 2000000;
    const int limit = chart.getMaximumHistoryValues();
    for (int i = 0; i <= limit; ++i)
        chart.vAppendData(0, i % 100, true, -65000, false, i % 50, start + i);
    const ValueOverTime* signal = chart.getData(0);
    const ValueOverTime* extra = chart.getDataCustomCurve(0);
    QVERIFY(extra);
    QCOMPARE(signal->size(), 900001 - 225000);
    QCOMPARE(extra->size(), signal->size());

    chart.vSetData(1, ramp(limit, start, 1));
    chart.vAppendData(1, 5, true, -65000, false, -1, start + limit);
    QCOMPARE(chart.getData(1)->size(), 900001 - 225000);
    QCOMPARE(extra->size(), signal->size());
    QCOMPARE(extra->oFirst().x(), signal->oFirst().x());
}

// NaN, infinities and values beyond every exact whole number are written as "no measurement"
// (-15000), a record without a usable time is left out, and readers never produce such numbers.
void TestGenericChart::formsHoldOnlyUsableNumbers()
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    GenericChart chart(2, nullptr, nullptr, false, false);
    chart.vSetData(0, series({{1000, 5}, {1100, nan}, {nan, 8}, {1300, -inf}, {1400, 1e300}}));
    chart.vSetData(1, series({{1000, 1}, {1100, -1e19}, {1200, 3}, {1300, 4}, {1400, 5}}));
    QCOMPARE(chart.dataToString(), std::string("1000:5:1;100:-15000:-15000;300:-15000:4;400:-15000:5;"));
    QCOMPARE(chart.dataToString(0), std::string("1000.000:5.000;1100.000:-15000.000;1300.000:-15000.000;"
                                                "1400.000:-15000.000;"));

    GenericChart other(2, nullptr, nullptr, false, false);
    QVERIFY(other.setDataFromString("1000:nan:1;100:inf:2;nan:3:3;200:1e300:-1e300;300:4:4;", ';'));
    for (int k = 0; k < 2; ++k) {
        const ValueOverTime* s = other.getData(k);
        QCOMPARE(s->size(), 4);
        for (int i = 0; i < s->size(); ++i)
            QVERIFY(std::isfinite(s->pyData()[i]) && std::fabs(s->pyData()[i]) < 1e15
                    && std::isfinite(s->pxData()[i]));
    }
    QCOMPARE(other.getData(0)->pyData()[0], -15000.0);
    QCOMPARE(other.getData(1)->pyData()[2], -15000.0);
}

void TestGenericChart::writeForms()
{
    GenericChart chart(2, nullptr, nullptr, false, false);
    QCOMPARE(chart.dataToString(), std::string());
    QCOMPARE(chart.dataToString(0), std::string());
    QCOMPARE(chart.dataToStringCurves(), std::string());

    chart.vSetData(0, series({{1000, 5}, {1100, 6}, {1200, -1500}}));
    chart.vSetData(1, series({{1000, -15000}, {1100, 7}, {1200, 7}}));
    QCOMPARE(chart.dataToString(), std::string("1000:5:-15000;100:6:7;200:-1500:7;"));

    // Whole values stay integers; fractional values keep their fraction; the first time is truncated.
    chart.vSetData(0, series({{1000.7, 2.9}, {1100.7, -2.5}}));
    chart.vSetData(1, series({{1000.7, -0.25}, {1100.7, 3}}));
    QCOMPARE(chart.dataToString(), std::string("1000:2.9:-0.25;100:-2.5:3;"));
    QCOMPARE(chart.dataToString(0), std::string("1000.700:2.900;1100.700:-2.500;"));

    // A shorter series ends the all-signals form instead of being read past its end.
    chart.vSetData(0, series({{1000, 1}, {1100, 2}, {1200, 3}}));
    chart.vSetData(1, series({{1000, 4}}));
    QCOMPARE(chart.dataToString(), std::string("1000:1:4;"));

    GenericChart one(1, nullptr, nullptr, false, false);
    one.vSetData(0, series({{12.5, 12.5}}));
    QCOMPARE(one.dataToString(0), std::string("12.500:12.500;"));
    // The curves form needs the extra series of each signal.
    QCOMPARE(one.dataToStringCurves(), std::string());
    one.vAddExtraCurveLines(1, 0);
    one.vSetData(0, series({{1000, 5}, {1100, 6}}));
    one.vAppendData(0, 7, true, -65000, false, 9, 1200);
    QCOMPARE(one.dataToStringCurves(), std::string("1000:5:9;"));
}

void TestGenericChart::readAllSignals_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QList<QPointF>>("signal0");
    QTest::addColumn<QList<QPointF>>("signal1");

    const QList<QPointF> kept0{{1, 100}};
    const QList<QPointF> kept1{{1, 200}};
    QTest::newRow("relative times") << "1000:1:2;500:3:4;" << true << QList<QPointF>{{1000, 1}, {1500, 3}}
                                    << QList<QPointF>{{1000, 2}, {1500, 4}};
    QTest::newRow("time equal to origin") << "1000:1:2;1000:3:4;" << true << QList<QPointF>{{1000, 1}, {1000, 3}}
                                          << QList<QPointF>{{1000, 2}, {1000, 4}};
    QTest::newRow("wrong field count") << "1000:1:2;1000:1;" << false << kept0 << kept1;
    QTest::newRow("empty text") << "" << true << kept0 << kept1;
    QTest::newRow("decimals and other separator") << "1000:1.5:-2.25|10:3:4|" << true
                                                  << QList<QPointF>{{1000, 1.5}, {1010, 3}}
                                                  << QList<QPointF>{{1000, -2.25}, {1010, 4}};
}

void TestGenericChart::readAllSignals()
{
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(QList<QPointF>, signal0);
    QFETCH(QList<QPointF>, signal1);

    GenericChart chart(2, nullptr, nullptr, false, false);
    chart.vSetData(0, series({{1, 100}}));
    chart.vSetData(1, series({{1, 200}}));
    const char separator = text.contains('|') ? '|' : ';';
    QCOMPARE(chart.setDataFromString(text.toStdString(), separator), ok);
    QCOMPARE(samples(chart.getData(0)), signal0);
    QCOMPARE(samples(chart.getData(1)), signal1);
}

void TestGenericChart::roundTrips()
{
    GenericChart chart(2, nullptr, nullptr, false, false);
    const std::string example = "1000:5:-15000;100:6:7;200:-1500:7;";
    QVERIFY(chart.setDataFromString(example, ';'));
    QCOMPARE(chart.dataToString(), example);
    GenericChart copy(2, nullptr, nullptr, false, false);
    QVERIFY(copy.setDataFromString(chart.dataToString(), ';'));
    QCOMPARE(samples(copy.getData(1)), samples(chart.getData(1)));

    const std::string one = "1000.000:12.500;1100.250:-3.125;";
    QVERIFY(chart.setDataFromString(1, one, ';'));
    QCOMPARE(chart.dataToString(1), one);
    QVERIFY(!chart.setDataFromString(1, "1000:1:2;", ';'));
    QCOMPARE(chart.dataToString(1), one);

    GenericChart curves(1, nullptr, nullptr, false, false);
    curves.vAddExtraCurveLines(1, 0);
    const std::string text = "1000:5:9;100:6:-15000;200:-1500:-1500;";
    QVERIFY(curves.setDataFromStringCurves(text, ';', 2));
    QCOMPARE(curves.dataToStringCurves(), text);
    // Short records are skipped, not read past their end.
    GenericChart other(1, nullptr, nullptr, false, false);
    other.vAddExtraCurveLines(1, 0);
    QVERIFY(other.setDataFromStringCurves("1000:5:9;100:6;200:7:8;", ';'));
    QCOMPARE(samples(other.getData(0)), (QList<QPointF>{{1000, 5}, {1200, 7}}));
    QCOMPARE(samples(other.getDataCustomCurve(0)), (QList<QPointF>{{1000, 9}, {1200, 8}}));
}

void TestGenericChart::textsKeepTheHistoryCap()
{
    // A stored history longer than the chart keeps leaves only its newest samples, in both text
    // forms; sample k has the value k.
    const int cap = GenericChart(1, nullptr, nullptr, false, false).getMaximumHistoryValues();
    const int stored = cap + 5;
    std::string absolute;
    std::string relative = "1000:0:0;";
    absolute.reserve(size_t(stored) * 16);
    relative.reserve(size_t(stored) * 12);
    for (int k = 0; k < stored; ++k) {
        absolute += std::to_string(1000 + k) + ':' + std::to_string(k) + ';';
        if (k > 0)
            relative += "1:" + std::to_string(k) + ':' + std::to_string(k) + ';';
    }
    GenericChart one(2, nullptr, nullptr, false, false);
    QVERIFY(one.setDataFromString(1, absolute, ';'));
    QCOMPARE(one.getData(1)->size(), cap);
    QCOMPARE(one.getData(1)->oFirst().y(), double(stored - cap));
    QCOMPARE(one.getData(1)->oLast().y(), double(stored - 1));

    GenericChart both(2, nullptr, nullptr, false, false);
    QVERIFY(both.setDataFromString(relative, ';'));
    for (int plot = 0; plot < 2; ++plot) {
        QCOMPARE(both.getData(plot)->size(), cap);
        QCOMPARE(both.getData(plot)->oLast().y(), double(stored - 1));
    }
}

void TestGenericChart::readOtherForms()
{
    GenericChart chart(2, nullptr, nullptr, false, false);
    chart.appendData("a:1:2;10:3:4;");
    QCOMPARE(samples(chart.getData(0)), (QList<QPointF>{{10, 1}, {26, 3}}));
    QCOMPARE(samples(chart.getData(1)), (QList<QPointF>{{10, 2}, {26, 4}}));
    // A wrong first record gives no origin; wrong records are skipped.
    chart.appendData("a:1;20:ff:-1;");
    QCOMPARE(samples(chart.getData(0)), (QList<QPointF>{{32, 255}}));
    QCOMPARE(samples(chart.getData(1)), (QList<QPointF>{{32, -1}}));
    // Nothing readable changes nothing.
    chart.appendData("garbage;");
    QCOMPARE(chart.getData(0)->size(), 1);
}

void TestGenericChart::pagingStopsFollowingAndLastReturns()
{
    auto chart = shownChart(1);
    QPushButton* prev = timelineButton(chart.get(), "PB_Prev");
    QPushButton* last = timelineButton(chart.get(), "PB_Last");
    QVERIFY(prev && last);

    // Five minutes of history up to now, then a live sample: the view jumps to the newest data.
    const double end = now();
    chart->vSetData(0, ramp(3000, end - 300000, 100));
    chart->vAppendData(0, 50, true, -65000, false, -1, end + 2000);
    const double newest = chart->getLastXAxisValue(0);
    QVERIFY(chart->nGetChartTimeLeftLimits() <= newest);
    QVERIFY(chart->nGetChartTimeRightLimits() >= newest);
    QVERIFY(chart->isPlottingEnabled());
    QVERIFY(prev->isEnabled());

    prev->click();
    QVERIFY(!chart->isPlottingEnabled());
    const double left = chart->nGetChartTimeLeftLimits();
    const double right = chart->nGetChartTimeRightLimits();
    QVERIFY(right < newest);
    QCOMPARE(chart->plotLowerBound(0), left);
    QCOMPARE(chart->plotUpperBound(0), right);

    // New data while paged back does not move the view.
    QTest::qWait(30);
    chart->vAppendData(0, 51, true, -65000, false, -1, end + 2100);
    QCOMPARE(chart->nGetChartTimeLeftLimits(), left);
    QCOMPARE(chart->nGetChartTimeRightLimits(), right);

    QVERIFY(last->isEnabled());
    last->click();
    QVERIFY(chart->isPlottingEnabled());
    QVERIFY(chart->nGetChartTimeRightLimits() >= end + 2100);
    QVERIFY(chart->nGetChartTimeLeftLimits() <= end + 2100);
    QCOMPARE(chart->plotUpperBound(0), chart->nGetChartTimeRightLimits());
}

void TestGenericChart::liveDataIsFollowed()
{
    auto chart = shownChart(2);
    const double start = now();
    // Three minutes of data, one sample per second: the view keeps the newest sample in range.
    for (int i = 0; i <= 180; ++i) {
        const double t = start + i * 1000;
        chart->vAppendData(0, i % 50, true, -65000, false, -1, t);
        chart->vAppendData(1, 7, true, -65000, false, -1, t);
        QVERIFY2(chart->nGetChartTimeLeftLimits() <= t && t <= chart->nGetChartTimeRightLimits(),
                 qPrintable(QString::number(i)));
    }
    QVERIFY(chart->isPlottingEnabled());
    QCOMPARE(chart->plotUpperBound(1), chart->nGetChartTimeRightLimits());
    QVERIFY(timelineButton(chart.get(), "PB_Prev")->isEnabled());
    QVERIFY(!timelineButton(chart.get(), "PB_Next")->isEnabled());

    // Clearing empties every signal and disables the navigation.
    chart->clear();
    QCOMPARE(chart->getData(0)->size(), 0);
    QCOMPARE(chart->getData(1)->size(), 0);
    QVERIFY(!timelineButton(chart.get(), "PB_Prev")->isEnabled());
    QVERIFY(!timelineButton(chart.get(), "PB_First")->isEnabled());
}

// A chart whose first signal gets no samples follows the signal named as its time signal.
void TestGenericChart::timeSignalSetsTheTimeFrame_data()
{
    QTest::addColumn<int>("timeSignal");
    QTest::addColumn<bool>("followed");
    QTest::newRow("signal 0, which has no samples") << 0 << false;
    QTest::newRow("the measured signal") << 1 << true;
}

void TestGenericChart::timeSignalSetsTheTimeFrame()
{
    QFETCH(int, timeSignal);
    QFETCH(bool, followed);
    auto chart = shownChart(2);
    chart->setTimeSignal(timeSignal);
    QCOMPARE(chart->timeSignal(), timeSignal);
    const double start = now();
    // Three minutes of samples of signal 1 alone.
    for (int i = 0; i <= 180; ++i)
        chart->vAppendData(1, 7, true, -65000, false, -1, start + i * 1000);
    const double last = start + 180 * 1000;
    QCOMPARE(chart->nGetChartTimeLeftLimits() <= last && last <= chart->nGetChartTimeRightLimits(), followed);
    QCOMPARE(chart->plotUpperBound(1) >= last, followed);
}

void TestGenericChart::baselineAndRightAxis()
{
    GenericChart chart(2, nullptr, nullptr, true, false);
    chart.vEnableYRightAxis(1, true);
    QVERIFY(chart.isRightAxisEnabled(1));
    QVERIFY(!chart.isRightAxisEnabled(0));
    chart.setYRightAxisScale(1, 0, 50, 10);
    QCOMPARE(chart.getYRightMax(1), 50.0);
    QCOMPARE(chart.getYRightMin(1), 0.0);
    chart.setScale(1, 100, 0); // inverted left axis
    chart.setBaselineTo(0);
    QCOMPARE(firstCurve(*chart.poPlot(0))->baseline(), -1500.0);
    QCOMPARE(firstCurve(*chart.poPlot(1))->baseline(), 1500.0);
    chart.setScale(1, 0, 100);
    QCOMPARE(chart.getYLeftMax(1), 100.0);
    chart.setBaselineTo(0);
    QCOMPARE(firstCurve(*chart.poPlot(1))->baseline(), -1500.0);

    // The right axis plot takes the right marker's second value when zooming around it.
    chart.vAppendData(1, 20, true, 4, false, -1, 1000);
    chart.zoomCenterRightSlotEvent(99, 0);
    QCOMPARE(static_cast<Utils::Plot*>(chart.poPlot(1))->secondValue(), 4.0);
    GenericChart plain(1, nullptr, nullptr, false, false);
    plain.zoomCenterRightSlotEvent(99, 0);
    QCOMPARE(static_cast<Utils::Plot*>(plain.poPlot(0))->secondValue(), 99.0);
}

void TestGenericChart::scrollLayoutStopsAtMissingPlot()
{
    GenericChart chart(2, nullptr, nullptr, false, false);
    chart.AddLayoutRow(1);
    chart.AddLayoutRow(2);
    chart.UpdateLayout();
    // The second row asks for a plot that does not exist: the timeline is not placed.
    QVERIFY(!timelineOf(&chart));

    GenericChart full(3, nullptr, nullptr, false, false);
    full.vSetLabels(true);
    full.AddLayoutRow(2);
    full.AddLayoutRow(1);
    full.UpdateLayout();
    QVERIFY(timelineOf(&full));
    full.setCustomLabelsText(1, "chart", "status");
    full.setCustomLabelsVisible(1, true, false);
    full.resize(800, 700);
    full.show();
    QVERIFY(QTest::qWaitForWindowExposed(&full));
    QList<QScrollArea*> rows;
    for (QScrollArea* area : full.findChildren<QScrollArea*>())
        if (area->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff)
            rows << area;
    QCOMPARE(rows.size(), 2);
    full.setLayoutRowVisible(1, false);
    full.setLayoutRowVisible(5, false);
    int hidden = 0;
    for (QScrollArea* area : rows)
        hidden += area->isHidden() ? 1 : 0;
    QCOMPARE(hidden, 1);
}

void TestGenericChart::dockLayouts_data()
{
    QTest::addColumn<int>("plots");
    QTest::addColumn<QList<int>>("rows");
    QTest::addColumn<bool>("centralFirst");
    QTest::addColumn<QStringList>("dockNames");
    QTest::addColumn<int>("centralPlot");

    QTest::newRow("central last") << 3 << QList<int>{3} << false << QStringList{"DockGraphNo0", "DockGraphNo1"} << 2;
    QTest::newRow("central first") << 3 << QList<int>{3} << true << QStringList{"DockGraphNo1", "DockGraphNo2"} << 0;
    QTest::newRow("two rows") << 4 << QList<int>{2, 2} << false
                              << QStringList{"DockGraphNo0", "DockGraphNo1", "DockGraphNo2"} << 3;
    QTest::newRow("no rows declared") << 2 << QList<int>{} << false << QStringList{"DockGraphNo0"} << 1;
}

void TestGenericChart::dockLayouts()
{
    QFETCH(int, plots);
    QFETCH(QList<int>, rows);
    QFETCH(bool, centralFirst);
    QFETCH(QStringList, dockNames);
    QFETCH(int, centralPlot);

    QMainWindow host;
    host.resize(1000, 800);
    GenericChart* chart = new GenericChart(plots, &host, &host, false, centralFirst);
    for (int k = 0; k < plots; ++k)
        chart->setPlotTitle(k, "Signal " + std::to_string(k), true, "", true);
    for (int columns : rows)
        chart->AddLayoutRow(columns);
    chart->UpdateLayout();
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));

    QStringList names;
    for (int i = 0; chart->getDockChartItem(i); ++i) {
        QDockWidget* dock = chart->getDockChartItem(i);
        names << dock->objectName();
        QCOMPARE(host.dockWidgetArea(dock), Qt::TopDockWidgetArea);
        QCOMPARE(dock->windowTitle(), QString("Signal %1").arg(dock->objectName().mid(11)));
        QVERIFY(chart->isDockVisible(i));
    }
    QCOMPARE(names, dockNames);
    QVERIFY(!chart->getDockChartItem(names.size()));
    QVERIFY(host.centralWidget()->isAncestorOf(chart->poPlot(centralPlot)));

    Utils::ChartTimeLine* timeline = timelineOf(&host);
    QVERIFY(timeline);
    QDockWidget* timelineDock = qobject_cast<QDockWidget*>(timeline->parentWidget());
    QVERIFY(timelineDock);
    QCOMPARE(host.dockWidgetArea(timelineDock), Qt::BottomDockWidgetArea);
    QVERIFY(timelineDock->titleBarWidget());
    QCOMPARE(timelineDock->allowedAreas(), Qt::BottomDockWidgetArea);

    chart->setDockVisible(0, false);
    QVERIFY(!chart->isDockVisible(0));
    chart->setDockVisible(names.size(), false);
    chart->setFixedDock(0);
    QCOMPARE(chart->getDockChartItem(0)->features(), QDockWidget::NoDockWidgetFeatures);

    chart->setPlotTitle(0, "Renamed", true, "", true);
    chart->translateDockTitleBarTexts();
    const int dockOfPlot0 = centralFirst ? -1 : 0;
    if (dockOfPlot0 >= 0)
        QCOMPARE(chart->getDockChartItem(dockOfPlot0)->windowTitle(), QString("Renamed"));

    // Live data in the dock layout.
    chart->vAppendData(0, 5, true, -65000, false, -1, now());
    QCOMPARE(chart->getData(0)->size(), 1);
}

void TestGenericChart::dockHeights()
{
    QMainWindow host;
    GenericChart* chart = new GenericChart(3, &host, &host, false, false);
    chart->AddLayoutRow(2);
    chart->AddLayoutRow(1);
    chart->UpdateLayout();
    Utils::ChartTimeLine* timeline = timelineOf(&host);
    timeline->setFixedHeight(100);
    chart->UpdateMinimumHeights(900);
    QCOMPARE(chart->getDockChartItem(0)->minimumHeight(), 360);
    QCOMPARE(chart->getDockChartItem(1)->minimumHeight(), 360);

    QMainWindow host2;
    GenericChart* one = new GenericChart(4, &host2, &host2, false, false);
    one->AddLayoutRow(4);
    one->UpdateLayout();
    timelineOf(&host2)->setFixedHeight(100);
    one->UpdateMinimumHeightsCustomDocks(900, 1000, 3, 180);
    QCOMPARE(one->getDockChartItem(0)->minimumHeight(), 760);
    QCOMPARE(one->getDockChartItem(2)->minimumWidth(), 73);
    one->UpdateMinimumHeightsWidthsCustomDocks(900, 2000, 2);
    QCOMPARE(one->getDockChartItem(1)->minimumWidth(), 2000 / 2 - 360);
    one->UpdateMinimumHeightsCustomDocks(900, 3000, 1, 180);
    QCOMPARE(one->getDockChartItem(1)->minimumWidth(), 3000 / 3 - 180);
}

void TestGenericChart::timelineCombobox()
{
    QMainWindow host;
    GenericChart* chart = new GenericChart(2, &host, &host, false, true);
    chart->AddLayoutRow(2);
    chart->UpdateLayout();
    QVERIFY(!chart->addTimelineComboboxToChart(-1, {"a"}));
    QVERIFY(!chart->addTimelineComboboxToChart(2, {"a"}));

    QComboBox* visible = chart->addTimelineComboboxToChart(0, {"10 s", "60 s", "10 min"});
    QVERIFY(visible);
    QCOMPARE(visible->count(), 3);
    QCOMPARE(visible->maximumHeight(), 20);
    QComboBox* hidden = chart->addTimelineComboboxToChart(1, {"x", "y"}, true);
    QCOMPARE(hidden->maximumSize(), QSize(0, 20));
    QCOMPARE(hidden->count(), 2);

    visible->setCurrentIndex(1);
    chart->translateTimelineComboboxToChart(0, {"10 s", "1 min", "10 min"});
    QCOMPARE(visible->currentIndex(), 1);
    QCOMPARE(visible->currentText(), QString("1 min"));

    host.resize(900, 700);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    // As wide as its entries, also when longer ones come in (another language, another model).
    QTRY_VERIFY(visible->width() >= visible->sizeHint().width());
    const int narrow = visible->width();
    chart->translateTimelineComboboxToChart(0, {"10 s", "1 min", "10 minutes per page"});
    QTRY_VERIFY(visible->width() >= visible->sizeHint().width());
    QVERIFY(visible->width() > narrow);
    QWidget* box = visible->parentWidget()->findChild<QWidget*>("independentTimeLine");
    QVERIFY(box);
    QVERIFY(box->isHidden());
    chart->setTimelineButtonsVisible(0, true);
    QVERIFY(!box->isHidden());
    QPushButton* next = box->findChild<QPushButton*>("PB_Next");
    QPushButton* prev = box->findChild<QPushButton*>("PB_Prev");
    QVERIFY(next && prev);
    QVERIFY(!next->isEnabled());
    chart->vTimelineButtonsEnableNext(0, true);
    chart->vTimelineButtonsEnablePrev(0, true);
    QSignalSpy nextSpy(chart, &GenericChart::independentActionNext);
    QSignalSpy prevSpy(chart, &GenericChart::independentActionPrev);
    QTest::mouseClick(next, Qt::LeftButton);
    QTest::mouseClick(prev, Qt::LeftButton);
    QCOMPARE(nextSpy.count(), 1);
    QCOMPARE(prevSpy.count(), 1);
    QCOMPARE(next->toolTip(), QString("Next"));
    // Operations on a plot without a built bar do nothing.
    chart->vTimelineButtonsEnableNext(7, true);
    chart->setTimelineButtonsVisible(7, true);
}

void TestGenericChart::titlesAndHeaders()
{
    QMainWindow host;
    GenericChart* chart = new GenericChart(2, &host, &host, false, false);
    chart->AddLayoutRow(2);
    chart->UpdateLayout();

    chart->setPlotTitle(0, "Distance [mm]", true, "", true);
    QwtText title = chart->poPlot(0)->title();
    QCOMPARE(title.text(), QString("Distance [mm]"));
    QCOMPARE(title.font().family(), QString("Segoe UI"));
    QCOMPARE(title.font().pointSize(), 10);
    QCOMPARE(title.font().weight(), 75);
    QVERIFY(chart->poPlot(0)->axisTitle(QwtPlot::xBottom).text().isEmpty());

    chart->setPlotTitle(1, "Level", true, "Time", true);
    title = chart->poPlot(1)->title();
    const QwtText axis = chart->poPlot(1)->axisTitle(QwtPlot::xBottom);
    QCOMPARE(axis.text(), QString("Time"));
    QCOMPARE(title.font().pixelSize(), 16);
    QCOMPARE(title.font().weight(), 50);
    QCOMPARE(axis.font().pixelSize(), 16);
    QCOMPARE(axis.renderFlags(), int(Qt::AlignRight | Qt::AlignVCenter));
    QCOMPARE(chart->getChartName(1), QString("Level"));

    chart->setStatusText(0, "Measuring");
    chart->setStatusMessageVisible(0, true);
    chart->setStatusMessageVisible(5, true);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    QLabel* status = nullptr;
    for (QLabel* label : host.findChildren<QLabel*>())
        if (label->text() == "Measuring")
            status = label;
    QVERIFY(status);
    QVERIFY(status->isVisible());
    chart->setStatusMessageVisible(0, false);
    QVERIFY(!status->isVisible());
}

void TestGenericChart::xLinesAndColours()
{
    GenericChart chart(2, nullptr, nullptr, false, false);
    chart.vCreateRectangles(0, 2);
    chart.vCreateRectangles(0, 2);
    QCOMPARE(chart.nGetLinesSize(), 4);
    QCOMPARE(chart.poPlot(0)->itemList(QwtPlotItem::Rtti_PlotCurve).size(), 5);
    chart.vUpdateXLines(0, {1, 2, 3, 4}, {10, 20, 30, 40});
    chart.vUpdateXLines(0, {1}, {10}); // shorter lists: only the lines they name
    chart.vSetXLinesPen(4, Qt::red);
    chart.vSetXLinesPen(1, Qt::red);
    const QwtPlotItemList items = chart.poPlot(0)->itemList(QwtPlotItem::Rtti_PlotCurve);
    int red = 0;
    for (QwtPlotItem* item : items) {
        const auto* curve = static_cast<QwtPlotCurve*>(item);
        if (curve->pen().color() == QColor(Qt::red)) {
            ++red;
            QCOMPARE(curve->pen().width(), 4);
            QCOMPARE(curve->sample(1), QPointF(2, 20));
        }
    }
    QCOMPARE(red, 1);
    chart.vClearXLines();
    QCOMPARE(chart.nGetLinesSize(), 0);
    QCOMPARE(chart.poPlot(0)->itemList(QwtPlotItem::Rtti_PlotCurve).size(), 1);
    chart.vCreateRectangles(1, 1);
    QCOMPARE(chart.nGetLinesSize(), 1);

    chart.setPlotColor(0, Qt::red, false, Qt::blue, 2);
    QwtPlotCurve* curve = firstCurve(*chart.poPlot(0));
    QCOMPARE(curve->pen().color(), QColor(Qt::red));
    QCOMPARE(curve->pen().width(), 2);
    QCOMPARE(curve->brush().style(), Qt::NoBrush);
    chart.setPlotColor(1, Qt::green, true, Qt::blue, 1);
    QCOMPARE(firstCurve(*chart.poPlot(1))->brush().color(), QColor(Qt::blue));
    chart.setFilling(true);
    QCOMPARE(firstCurve(*chart.poPlot(1))->pen().color(), QColor(Qt::black));
    QCOMPARE(firstCurve(*chart.poPlot(1))->brush().style(), Qt::NoBrush);

    chart.setPlotStyleSheet(0, "QwtPlot {color: red;}");
    chart.setPlotStyleSheet(0, "QwtPlot {color: blue;}");
    QCOMPARE(chart.poPlot(0)->styleSheet(),
             QString("QwtPlotCanvas {background-color: white;} QwtPlot {color: red;}QwtPlot {color: blue;}"));
}

void TestGenericChart::zoomBarGuards()
{
    // A single-plot chart: the zoom bar names plot 1 until told otherwise, which must not crash.
    QMainWindow host;
    GenericChart* chart = new GenericChart(1, &host, &host, false, false);
    chart->AddLayoutRow(1);
    chart->UpdateLayout();
    chart->addZoomBarX(0, true);
    QSignalSpy plus(chart, &GenericChart::IndependentPlotZoomPlusClick);
    chart->zoomPlusxButtonClicked();
    QCOMPARE(plus.count(), 0);
    chart->vSetXDefaultRange(0, 0, 60000);
    chart->zoomPlusxButtonClicked();
    QCOMPARE(plus.count(), 1);
    QPushButton* zoomIn = host.findChild<QPushButton*>("zoomInButton");
    QVERIFY(zoomIn);
    QCOMPARE(zoomIn->toolTip(), QString("Zoom In"));
    // The reset icon as large as the zoom icons beside it; the bar as large as its buttons.
    QPushButton* reset = zoomIn->parentWidget()->findChild<QPushButton*>("zoomResetButton");
    QVERIFY(reset);
    QCOMPARE(reset->iconSize(), zoomIn->iconSize());
    QCOMPARE(zoomIn->parentWidget()->sizeHint(), zoomIn->parentWidget()->layout()->sizeHint());

    // Without dock layout there is no container for the bar.
    GenericChart plain(1, nullptr, nullptr, false, false);
    plain.AddLayoutRow(1);
    plain.UpdateLayout();
    plain.addZoomBarX(0, true);
    QVERIFY(!plain.addTimelineComboboxToChart(0, {"a"}));

    // A plot without rows and heights: no division by zero.
    QMainWindow host2;
    GenericChart* norows = new GenericChart(2, &host2, &host2, false, false);
    norows->UpdateMinimumHeights(500);
    norows->UpdateMinimumHeightsCustomDocks(500, 100, 1);
}

void TestGenericChart::destructionFreesSeries()
{
    auto chart = std::make_unique<GenericChart>(2, nullptr, nullptr, false, false);
    chart->vAddExtraCurveLines(1, 0);
    int destroyed = 0;
    for (const ValueOverTime* s : {chart->getData(0), chart->getData(1), chart->getDataCustomCurve(0)})
        connect(s, &QObject::destroyed, this, [&destroyed]() { ++destroyed; });
    chart->vAppendData(0, 1, true, -65000, false, 2, now());
    chart.reset();
    QCOMPARE(destroyed, 3);

    // A dock host destroyed before its chart: the chart is still freed cleanly.
    auto host = std::make_unique<QMainWindow>();
    auto docked = std::make_unique<GenericChart>(2, nullptr, host.get(), false, false);
    docked->AddLayoutRow(2);
    docked->UpdateLayout();
    host.reset();
    docked.reset();
}

void TestGenericChart::usableAfterDockHostGoes()
{
    // The dock host belongs to the window that shows the chart and can go first: the chart keeps
    // its plots, data and timeline, has no docks any more and every call stays safe.
    auto host = std::make_unique<QMainWindow>();
    auto chart = std::make_unique<GenericChart>(3, nullptr, host.get(), false, false);
    chart->AddLayoutRow(2);
    chart->AddLayoutRow(1);
    chart->UpdateLayout();
    chart->addZoomBarX(1, true);
    chart->setPlotTitle(0, "Distance", true, "", false);
    chart->vAppendData(0, 4.0, true, -65000, false, -1, now());
    QVERIFY(chart->getDockChartItem(0));
    host->show();
    QVERIFY(QTest::qWaitForWindowExposed(host.get()));

    host.reset();
    QVERIFY(!chart->getDockChartItem(0));
    QVERIFY(!chart->getDockChartItem(1));
    QVERIFY(!chart->isDockVisible(0));
    chart->setDockVisible(0, true);
    chart->setFixedDock(0);
    chart->translateDockTitleBarTexts();
    chart->UpdateMinimumHeights(900);
    chart->UpdateMinimumHeightsCustomDocks(900, 1000, 2, 180);
    chart->UpdateLayout();
    chart->setStatusText(0, "Measuring");
    chart->setStatusIcon(0, QIcon());
    chart->setStatusMessageVisible(0, true);
    chart->setCustomLabelsText(0, "a", "b");
    chart->setCustomLabelsVisible(0, true, true);
    chart->setCustomLabelsFont(0, "Segoe UI", 10, true);
    chart->addZoomBarX(0, true);
    QVERIFY(!chart->addTimelineComboboxToChart(0, {"a"}));

    for (int k = 0; k < 3; ++k)
        QVERIFY(chart->poPlot(k));
    QCOMPARE(chart->getChartName(0), QString("Distance"));
    QCOMPARE(chart->getData(0)->size(), 1);
    chart->vAppendData(0, 5.0, true, -65000, false, -1, now());
    chart->vAppendData(2, 6.0, true, -65000, false, -1, now());
    QCOMPARE(chart->getData(0)->size(), 2);
    chart->setScale(0, 0.0, 100.0);
    chart->setPlotTitle(1, "Signal", true, "", true);
    chart->doUpdate();
    QEvent languageChange(QEvent::LanguageChange);
    QCoreApplication::sendEvent(chart.get(), &languageChange);
    QCoreApplication::sendEvent(chart->poPlot(1), &languageChange);
    chart->clear();
    QCOMPARE(chart->getData(0)->size(), 0);
    chart.reset();
}

QTEST_MAIN(TestGenericChart)
#include "tst_genericchart.moc"

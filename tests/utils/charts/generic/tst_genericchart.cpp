// Appending with gap and invalid markers, the value boxes at the drawing pace, the history cut
// and the text forms.
#include "tst_genericchart.h"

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

// Samples of signal 0 as they come from a device, one every 4 ms of data, drawn at the chart's
// pace but eight seconds of data in each second, for 1.6 s: value(t) at start + t, t from `first`.
template <typename Value>
void feedEightfold(Utils::Charts::GenericChart& chart, double start, int first, Value value)
{
    QElapsedTimer clock;
    clock.start();
    int next = first;
    while (clock.elapsed() < 1600) {
        const int due = int(clock.elapsed()) * 8;
        for (; next <= due; next += 4)
            chart.vAppendData(0, value(next), true, -65000, false, -1, start + next);
        QTest::qWait(10);
    }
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
    feedEightfold(*chart, now(), 0, [](int t) { return 85 + 20 * std::sin(t / 300.0); });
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

void TestGenericChart::steadyBoxShowsTheCanvasUnderIt_data()
{
    QTest::addColumn<bool>("live");
    QTest::newRow("plot drawn anew") << false;
    QTest::newRow("live samples under the box") << true;
}

// A box whose reading stays (its text does not change) shows what the canvas under it shows
// now: after the plot is drawn anew, and while the newest samples are drawn under it.
void TestGenericChart::steadyBoxShowsTheCanvasUnderIt()
{
    QFETCH(bool, live);
    auto chart = shownChart(1);
    chart->setScale(0, -110, 110);
    QwtPlot* plot = chart->poPlot(0);
    QWidget* canvas = plot->canvas();
    Utils::ValueMarker* box = markers(*chart, 0).last();
    const double start = now();
    chart->vAppendData(0, 100, true, -65000, false, -1, start);
    QTRY_COMPARE(box->oDisplayText(), QStringLiteral("Signal 100"));
    QTRY_COMPARE(shownPixels(canvas), paintedPixels(canvas));
    if (live) {
        // Eight seconds of data in each second, at the chart's pace, on a value that shows as
        // "100" throughout: the plot moves on to its next page and the curve, wavering by less
        // than the box shows, runs again at the left under the box.
        feedEightfold(*chart, start, 1, [](int t) { return 100 + 0.4 * std::sin(t / 40.0); });
    } else {
        // Something new on the whole canvas, the box's reading again.
        auto* band = new QwtPlotCurve;
        band->setBrush(QColor(0, 160, 0));
        const QwtScaleDiv& x = plot->axisScaleDiv(QwtPlot::xBottom);
        band->setSamples(QVector<QPointF>{{x.lowerBound(), 110}, {x.upperBound(), 110}});
        band->setBaseline(-110);
        band->attach(plot);
        plot->replot();
        chart->vAppendData(0, 100, true, -65000, false, -1, start + 1);
    }
    QCOMPARE(box->oDisplayText(), QStringLiteral("Signal 100"));
    QTRY_COMPARE(shownPixels(canvas), paintedPixels(canvas));
}

// A poll whose value did not change paints nothing on the plot while its curve's end moves by
// less than the held line's step (a few pixels); the sample that moves it that far, or a new
// value, is drawn at once, with the value box in the same paint, and the window shows what the
// plot paints whole.
void TestGenericChart::steadySamplesPaintWhatTheyChange()
{
    auto chart = shownChart(1);
    chart->setScale(0, 0, 100);
    QwtPlot* plot = chart->poPlot(0);
    QWidget* canvas = plot->canvas();
    double t = now();
    // Each append below comes after the chart's drawing pace (20 ms) has passed.
    const auto append = [&chart, &t](double value, double after) {
        QTest::qWait(30);
        t += after;
        chart->vAppendData(0, value, true, -65000, false, -1, t);
    };
    append(50, 0);
    const QwtScaleMap map = plot->canvasMap(QwtPlot::xBottom);
    const double pixel = map.invTransform(map.p1() + 1) - map.invTransform(map.p1());
    QVERIFY(pixel > 0);
    QCoreApplication::processEvents();
    PaintCounter counter;
    canvas->installEventFilter(&counter);
    const double step = Utils::LiveSegmentPainter::kSteadyStepPixels * pixel;
    // The chart draws live once the pause after its showing is over: samples a step and a pixel
    // apart until one is drawn.
    QTRY_VERIFY((append(50, step + pixel), counter.paints > 0));
    QTRY_COMPARE(shownPixels(canvas), paintedPixels(canvas));
    QVERIFY(t + 5 * step < plot->axisScaleDiv(QwtPlot::xBottom).upperBound());

    // Steady samples more than a pixel apart, together short of the step, paint nothing.
    counter.paints = 0;
    double held = 0;
    for (; held + 1.2 * pixel < step; held += 1.2 * pixel)
        append(50, 1.2 * pixel);
    QVERIFY(held > 0);
    QTest::qWait(30);
    QCOMPARE(counter.paints, 0);
    // The sample that reaches the step: the curve runs on to the newest.
    append(50, 1.2 * pixel);
    QTRY_VERIFY(counter.paints > 0);
    QTRY_COMPARE(shownPixels(canvas), paintedPixels(canvas));

    // A new value less than a pixel on: the curve and the box show it in the one paint that
    // follows, before any timer of the box's own.
    counter.paints = 0;
    append(80, 0.2 * pixel);
    QCOMPARE(markers(*chart, 0).last()->s64Value(), 80.0);
    QCoreApplication::processEvents();
    QCOMPARE(counter.paints, 1);
    QCOMPARE(shownPixels(canvas), paintedPixels(canvas));
}

// Live samples of one signal leave a signal whose series did not change alone: its plot paints
// nothing of the live drawing, and the overview shows what it paints whole.
void TestGenericChart::signalWithoutNewSamplesPaintsNothing()
{
    auto chart = shownChart(2);
    chart->setScale(0, 0, 100);
    chart->setScale(1, 0, 100);
    double t = now();
    chart->vAppendData(1, 30, true, -65000, false, -1, t);
    const QwtScaleMap map = chart->poPlot(0)->canvasMap(QwtPlot::xBottom);
    const double pixel = map.invTransform(map.p1() + 1) - map.invTransform(map.p1());
    QVERIFY(pixel > 0);
    QWidget* other = chart->poPlot(1)->canvas();
    QWidget* overview = timelineOf(chart.get())->poPlot().canvas();
    PaintCounter counter;
    // Samples of signal 0, three pixels apart at the chart's pace, after the pause of its showing.
    const auto append = [&chart, &t, pixel]() {
        QTest::qWait(30);
        t += 3 * pixel;
        chart->vAppendData(0, 50, true, -65000, false, -1, t);
    };
    PaintCounter drawn;
    chart->poPlot(0)->canvas()->installEventFilter(&drawn);
    QTRY_VERIFY((append(), drawn.paints > 0));
    // (The overview is replotted whole with its first ten draws.)
    for (int i = 0; i < 12; ++i)
        append();
    QTRY_COMPARE(shownPixels(overview), paintedPixels(overview));
    other->installEventFilter(&counter);
    drawn.paints = 0;
    for (int i = 0; i < 10; ++i)
        append();
    QTRY_VERIFY(drawn.paints >= 5);
    // Nothing of the live drawing (one repaint at most when the shared time axis moves on).
    QVERIFY2(counter.paints <= 1, qPrintable(QString::number(counter.paints)));
    QTRY_COMPARE(shownPixels(overview), paintedPixels(overview));
}

namespace {

// The pixels of a picture that show a curve's line (the fill under it is far paler).
int linePixels(const QImage& picture)
{
    int count = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            count += qRed(picture.pixel(x, y)) > qGreen(picture.pixel(x, y)) + 40 ? 1 : 0;
    return count;
}

} // namespace

// The overview spans far more time than a plot: new samples that reach less than a pixel past
// what it drew paint nothing on it, while the plot draws them; the sample that reaches a whole
// pixel draws them all (at a held value, the held line's step), and the window shows what the
// overview paints whole.
void TestGenericChart::overviewDrawsWhatReachesAPixel()
{
    auto chart = shownChart(1);
    chart->setScale(0, 0, 100);
    QwtPlot& overview = timelineOf(chart.get())->poPlot();
    QWidget* canvas = overview.canvas();
    double t = now();
    double value = 20;
    // Each append below comes after the chart's drawing pace (20 ms) has passed, with a new value.
    const auto append = [&chart, &t, &value](double after) {
        QTest::qWait(30);
        t += after;
        value = value < 60 ? value + 30 : 20;
        chart->vAppendData(0, value, true, -65000, false, -1, t);
    };
    append(0);
    const QwtScaleMap map = overview.canvasMap(QwtPlot::xBottom);
    const double pixel = map.invTransform(map.p1() + 1) - map.invTransform(map.p1());
    QVERIFY(pixel > 0);
    PaintCounter plotPaints;
    chart->poPlot(0)->canvas()->installEventFilter(&plotPaints);
    // The chart draws live once the pause after its showing is over; the overview is replotted
    // whole with its first ten draws.
    for (int i = 0; i < 12; ++i) {
        plotPaints.paints = 0;
        QTRY_VERIFY((append(2 * pixel), plotPaints.paints > 0));
    }
    QTRY_COMPARE(shownPixels(canvas), paintedPixels(canvas));
    QVERIFY(t + 5 * pixel < overview.axisScaleDiv(QwtPlot::xBottom).upperBound());
    const int before = linePixels(paintedPixels(canvas));

    PaintCounter paints;
    canvas->installEventFilter(&paints);
    plotPaints.paints = 0;
    append(0.4 * pixel);
    append(0.4 * pixel);
    QTest::qWait(30);
    QTRY_VERIFY(plotPaints.paints >= 2);
    QCOMPARE(paints.paints, 0);
    QCOMPARE(linePixels(paintedPixels(canvas)), before);
    // Together the samples reach a whole pixel: the overview draws on to the newest.
    append(0.4 * pixel);
    QTRY_VERIFY(paints.paints > 0);
    QTRY_COMPARE(shownPixels(canvas), paintedPixels(canvas));
    QVERIFY(linePixels(paintedPixels(canvas)) > before);

    // At a held value the overview waits for the few pixels a held line grows by.
    const double step = Utils::LiveSegmentPainter::kSteadyStepPixels * pixel;
    const auto hold = [&chart, &t, &value](double after) {
        QTest::qWait(30);
        t += after;
        chart->vAppendData(0, value, true, -65000, false, -1, t);
    };
    paints.paints = 0;
    double held = 0;
    for (; held + 1.2 * pixel < step; held += 1.2 * pixel)
        hold(1.2 * pixel);
    QVERIFY(held > 0);
    QTest::qWait(30);
    QCOMPARE(paints.paints, 0);
    hold(1.2 * pixel);
    QTRY_VERIFY(paints.paints > 0);
    QTRY_COMPARE(shownPixels(canvas), paintedPixels(canvas));
}

// While the view follows the newest sample on one page of the overview, the sample that passes
// the selection's right edge moves the selection on to start at it, and the plots' time axis with
// it; the overview repaints only what the selector's move and the new samples change: no paint of
// the whole overview, none of the navigation buttons, and the window shows what it paints whole.
void TestGenericChart::followingRepaintsOnlyWhatMoves()
{
    auto chart = shownChart(1);
    chart->setScale(0, 0, 100);
    Utils::ChartTimeLine* timeline = timelineOf(chart.get());
    QwtPlot& overview = timeline->poPlot();
    QWidget* canvas = overview.canvas();
    double t = now();
    const auto append = [&chart, &t](double after) {
        QTest::qWait(30);
        t += after;
        chart->vAppendData(0, 50, true, -65000, false, -1, t);
    };
    append(0);
    const QwtScaleMap map = overview.canvasMap(QwtPlot::xBottom);
    const double pixel = map.invTransform(map.p1() + 1) - map.invTransform(map.p1());
    QVERIFY(pixel > 0);
    // A selection 40 pixels wide from the first sample: the samples below run past its right
    // edge, and from then on the view follows them.
    chart->setRangeSelectorMargins(t, t + 40 * pixel);
    PaintCounter plotPaints;
    chart->poPlot(0)->canvas()->installEventFilter(&plotPaints);
    // The chart draws live once the pause after its showing is over; the overview is replotted
    // whole with its first ten draws.
    for (int i = 0; i < 25; ++i) {
        plotPaints.paints = 0;
        QTRY_VERIFY((append(2 * pixel), plotPaints.paints > 0));
    }
    // Until the selection has just moved on.
    double moved = timeline->s64LeftRange();
    for (int i = 0; i < 25 && timeline->s64LeftRange() == moved; ++i)
        append(2 * pixel);
    const double left = timeline->s64LeftRange();
    QVERIFY(t > left);
    QTRY_COMPARE(shownPixels(canvas), paintedPixels(canvas));

    PaintCounter canvasPaints;
    canvas->installEventFilter(&canvasPaints);
    QList<QPushButton*> buttons = timeline->findChildren<QPushButton*>();
    QVERIFY(!buttons.isEmpty());
    PaintCounter buttonPaints;
    for (QPushButton* button : buttons)
        button->installEventFilter(&buttonPaints);
    // Samples until the selection moves on.
    for (int i = 0; i < 25 && timeline->s64LeftRange() == left; ++i)
        append(2 * pixel);
    QTest::qWait(30);
    QVERIFY(timeline->s64LeftRange() > left);
    QVERIFY(qAbs(timeline->s64LeftRange() - t) <= pixel);
    QVERIFY(t + 50 * pixel < overview.axisScaleDiv(QwtPlot::xBottom).upperBound());
    const double shown = chart->poPlot(0)->axisScaleDiv(QwtPlot::xBottom).lowerBound();
    QVERIFY2(qAbs(shown - t) <= pixel, qPrintable(QString::number(shown - t)));
    // (Before the pictures are compared: a widget's picture is made by a paint of its own.)
    QVERIFY(canvasPaints.paints > 0);
    QVERIFY2(canvasPaints.widest < canvas->width() / 2,
             qPrintable(QString("%1 of %2").arg(canvasPaints.widest).arg(canvas->width())));
    QCOMPARE(buttonPaints.paints, 0);
    QTRY_COMPARE(shownPixels(canvas), paintedPixels(canvas));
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

QTEST_MAIN(TestGenericChart)

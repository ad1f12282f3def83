#include "tst_chartvariants.h"

void tst_ChartVariants::initTestCase()
{
    // Numbers in the text forms must not follow the user's locale.
    std::setlocale(LC_ALL, "de_DE.UTF-8");
    QLocale::setDefault(QLocale(QLocale::German));
}

// ---- simple time chart ----------------------------------------------------------------------

void tst_ChartVariants::simpleFirstSampleEnables()
{
    Utils::SimpleTimeChart chart(nullptr);
    showFixed(&chart);
    QVERIFY(!chart.isChartEnabled());
    chart.vAppend(42, 3);
    QVERIFY(chart.isChartEnabled());
    QCOMPARE(chart.poData()->size(), 1);
    QCOMPARE(chart.currentValue(), 42.0);
    QCOMPARE(chart.currentSecondValue(), 3.0);
    chart.vAppend(43);
    QCOMPARE(chart.currentSecondValue(), -1.0);
    // The plot's window holds the newest sample.
    const QwtScaleDiv div = chart.poPlot()->axisScaleDiv(QwtPlot::xBottom);
    QVERIFY(div.lowerBound() <= chart.poData()->oLast().x() && chart.poData()->oLast().x() <= div.upperBound());
}

void tst_ChartVariants::simpleGapInsertsBreakPoints()
{
    Utils::SimpleTimeChart chart(nullptr);
    showFixed(&chart);
    const double last = now() - 10500;
    chart.vSetData(series({{last - 1000, 50}, {last, 60}}));
    const double before = now();
    chart.vAppend(70);
    const QList<QPointF> p = points(chart.poData());
    QCOMPARE(p.size(), 5);
    QCOMPARE(p.at(2), QPointF(last + 1, -1000));
    QCOMPARE(p.at(3).y(), -1000.0);
    QCOMPARE(p.at(3).x(), p.at(4).x() - 1);
    QVERIFY(p.at(4).x() >= before);
    QCOMPARE(p.at(4).y(), 70.0);
}

void tst_ChartVariants::simpleTextFormRoundTrip()
{
    Utils::SimpleTimeChart chart(nullptr);
    chart.vSetData(series({{1700000000000.4, 12.6}, {1700000001000.0, -3.2}}));
    std::string text = "keep|";
    QVERIFY(chart.dataToString(text, ';'));
    QCOMPARE(QString::fromStdString(text), QStringLiteral("keep|1700000000000;13;1700000001000;-3;"));

    Utils::SimpleTimeChart other(nullptr);
    QVERIFY(other.setDataFromString(text.substr(5), ';'));
    QCOMPARE(points(other.poData()),
             (QList<QPointF>{{1700000000000.0, 13}, {1700000001000.0, -3}}));
    std::string again;
    QVERIFY(other.dataToString(again, ';'));
    QCOMPARE(again, text.substr(5));
}

void tst_ChartVariants::simpleReaderRejectsEmptyText()
{
    Utils::SimpleTimeChart chart(nullptr);
    chart.vSetData(series({{1000000, 1}}));
    QVERIFY(!chart.setDataFromString("", ';'));
    QVERIFY(!chart.setDataFromString("5;", ';'));
    QCOMPARE(chart.poData()->size(), 1);
    std::string out;
    Utils::SimpleTimeChart empty(nullptr);
    QVERIFY(!empty.dataToString(out, ';'));
    QVERIFY(out.empty());
}

void tst_ChartVariants::simpleMarkerDragEmits()
{
    Utils::SimpleTimeChart chart(nullptr);
    showFixed(&chart);
    chart.vSetMarkersMoveable(true);
    chart.vSetOnMarker(100);
    chart.vSetOffMarker(50);
    QVERIFY(chart.poOnMarker()->isVisible());
    QSignalSpy onSpy(&chart, &Utils::SimpleTimeChart::vOnMarkerChanged);
    QSignalSpy offSpy(&chart, &Utils::SimpleTimeChart::vOffMarkerChanged);

    QWidget* on = chart.poOnMarker();
    const QPoint grip(on->width() / 2, on->height() / 2);
    sendMouse(on, QEvent::MouseButtonPress, grip, Qt::LeftButton);
    sendMouse(on, QEvent::MouseMove, grip + QPoint(0, -40), Qt::LeftButton);
    sendMouse(on, QEvent::MouseButtonRelease, grip + QPoint(0, -40), Qt::NoButton);
    QCOMPARE(onSpy.count(), 1);
    QCOMPARE(offSpy.count(), 0);
    QCOMPARE(onSpy.at(0).at(0).toDouble(), chart.onMarker());
    QVERIFY(chart.onMarker() > 100);

    QWidget* off = chart.poOffMarker();
    const QPoint offGrip(off->width() / 2, off->height() / 2);
    sendMouse(off, QEvent::MouseButtonPress, offGrip, Qt::LeftButton);
    sendMouse(off, QEvent::MouseMove, offGrip + QPoint(0, 30), Qt::LeftButton);
    sendMouse(off, QEvent::MouseButtonRelease, offGrip + QPoint(0, 30), Qt::NoButton);
    QCOMPARE(offSpy.count(), 1);
    QCOMPARE(offSpy.at(0).at(0).toDouble(), chart.offMarker());
    QVERIFY(chart.offMarker() < 50);
}

void tst_ChartVariants::simpleMarkerVisibility()
{
    Utils::SimpleTimeChart chart(nullptr);
    showFixed(&chart);
    chart.vSetOnMarker(100);
    chart.vSetOffMarker(50);
    chart.setMarkerEnabled(1, false);
    QVERIFY(!chart.poOnMarker()->isVisible());
    QVERIFY(chart.poOffMarker()->isVisible());
    chart.setMarkerEnabled(0, false);
    QVERIFY(!chart.poOffMarker()->isVisible());
    chart.vSetOnMarker(120);
    QVERIFY(chart.poOnMarker()->isVisible());
}

void tst_ChartVariants::simpleEmptyLoadRestoresCursor()
{
    Utils::SimpleTimeChart chart(nullptr);
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    chart.vSetData(ValueOverTime());
    QVERIFY(!QGuiApplication::overrideCursor());
    QCOMPARE(chart.poData()->size(), 0);
}

// A long history handed over or grown live is cut like the generic chart's: past 900,000 samples
// the oldest go in steps of 225,000, and the curves draw what is left.
void tst_ChartVariants::simpleHistoryIsBounded()
{
    Utils::SimpleTimeChart chart(nullptr);
    const double start = now() - 2000000;
    ValueOverTime big;
    for (int i = 0; i < 1000000; ++i)
        big.vAppend(i % 100, start + i);
    chart.vSetData(big);
    QCOMPARE(chart.poData()->size(), 1000000 - 225000);
    QCOMPARE(chart.poData()->oFirst().x(), start + 225000);

    ValueOverTime full;
    for (int i = 0; i < 900000; ++i)
        full.vAppend(i % 100, now() - 900000 + i);
    chart.vSetData(full);
    QCOMPARE(chart.poData()->size(), 900000);
    chart.vAppend(5, 0);
    QCOMPARE(chart.poData()->size(), 900001 - 225000);
    QCOMPARE(chart.poData()->oLast().y(), 5.0);
    verifySeriesCurvesDraw(*chart.poPlot(), chart.poData()->size());
    QVERIFY(chart.drawnCount() <= chart.poData()->size());
}

// Live samples are drawn piece by piece onto the plot's picture: what the plot shows in the
// end is what drawing it whole shows, but for the shading of the pieces' joins.
void tst_ChartVariants::simpleLiveSamplesDrawnAsAWholeDrawing()
{
    Utils::SimpleTimeChart chart(nullptr);
    showFixed(&chart);
    chart.vAppend(40);
    for (int i = 1; i <= 40; ++i) {
        // The samples come at a poll's pace; every value differs from the one before.
        QTest::qWait(25);
        chart.vAppend(40 + 30 * std::sin(i / 4.0));
    }
    QwtPlotCanvas* canvas = qobject_cast<QwtPlotCanvas*>(chart.poPlot()->canvas());
    QVERIFY(canvas);
    QTRY_VERIFY(chart.drawnCount() >= chart.poData()->size() - 1);
    QApplication::processEvents();
    const QImage pieces = canvas->grab().toImage();
    chart.poPlot()->replot();
    const QImage whole = canvas->grab().toImage();
    QCOMPARE(pieces.size(), whole.size());
    // Pieces drawn one after the other shade the anti-aliased edges where they meet a little
    // otherwise than one stroke does: a few pixels of the curve, by a few shades.
    int differing = 0;
    int most = 0;
    for (int y = 0; y < whole.height(); ++y) {
        for (int x = 0; x < whole.width(); ++x) {
            const QRgb a = pieces.pixel(x, y);
            const QRgb b = whole.pixel(x, y);
            const int shades =
                qMax(qMax(qAbs(qRed(a) - qRed(b)), qAbs(qGreen(a) - qGreen(b))), qAbs(qBlue(a) - qBlue(b)));
            differing += shades > 0 ? 1 : 0;
            most = qMax(most, shades);
        }
    }
    QVERIFY2(differing * 1000 <= whole.width() * whole.height() && most <= 96,
             qPrintable(QStringLiteral("%1 pixels differ, by up to %2").arg(differing).arg(most)));
}

void tst_ChartVariants::simpleHistoryViewKeepsPlace()
{
    Utils::SimpleTimeChart chart(nullptr);
    showFixed(&chart);
    chart.vSetData(history(600));
    chart.jumpToPlottingArea();
    QVERIFY(chart.isFollowingLive());

    Utils::ChartTimeLineBase* timeLine = static_cast<Utils::ChartTimeLineBase*>(chart.poTimeLineWidget());
    emit timeLine->vActionPrev();
    QVERIFY(!chart.isFollowingLive());
    const QwtScaleDiv before = chart.poPlot()->axisScaleDiv(QwtPlot::xBottom);
    const int size = chart.poData()->size();
    chart.vAppend(55);
    QCOMPARE(chart.poData()->size(), size + 1);
    const QwtScaleDiv after = chart.poPlot()->axisScaleDiv(QwtPlot::xBottom);
    QCOMPARE(after.lowerBound(), before.lowerBound());
    QCOMPARE(after.upperBound(), before.upperBound());

    emit timeLine->vActionLast();
    QVERIFY(chart.isFollowingLive());
    QVERIFY(chart.drawnCount() >= 0);
    const double t = chart.poData()->oLast().x();
    const QwtScaleDiv live = chart.poPlot()->axisScaleDiv(QwtPlot::xBottom);
    QVERIFY(live.lowerBound() <= t && t <= live.upperBound());
}

// ---- chart without time axis ----------------------------------------------------------------

void tst_ChartVariants::noTimeHexRecords()
{
    GenericChartNoTime chart(1, nullptr, nullptr, false);
    QVERIFY(chart.appendData("0:10;1:11;2:12"));
    const QList<QPointF> p = points(chart.getData(0));
    QCOMPARE(p.size(), 3);
    QCOMPARE(qint64(p.at(0).x()), qint64(0));
    QVERIFY(p.at(0).x() < 1);
    QCOMPARE(p.at(0).y(), 16.0);
    QCOMPARE(p.at(1), QPointF(1, 17));
    QCOMPARE(p.at(2), QPointF(2, 18));

    // A record of the wrong size is skipped.
    GenericChartNoTime two(2, nullptr, nullptr, false);
    QVERIFY(two.appendData("a:1:2;b:3;c:5:6;"));
    QCOMPARE(points(two.getData(0)), (QList<QPointF>{{10, 1}, {22, 5}}));
    QCOMPARE(values(two.getData(1)), (QList<double>{2, 6}));
    QVERIFY(!two.appendData("1:2;"));
    QCOMPARE(two.getData(0)->size(), 2);
}

void tst_ChartVariants::noTimeReadersAndWrongRecords()
{
    GenericChartNoTime chart(2, nullptr, nullptr, false);
    QVERIFY(chart.setDataFromString("100:1:2;5:3:4;", ';'));
    QCOMPARE(points(chart.getData(0)), (QList<QPointF>{{100, 1}, {105, 3}}));
    QCOMPARE(points(chart.getData(1)), (QList<QPointF>{{100, 2}, {105, 4}}));
    // Any other field count rejects the whole text and changes nothing.
    QVERIFY(!chart.setDataFromString("200:1:2;5:3;", ';'));
    QCOMPARE(chart.getData(0)->size(), 2);
    QCOMPARE(chart.getData(0)->oFirst().x(), 100.0);
    QVERIFY(!chart.setDataFromString("", ';'));

    GenericChartNoTime curves(2, nullptr, nullptr, false);
    QVERIFY(curves.setDataFromStringCurves("10:1:2:3;1:4:5:6;", ';', 3));
    QCOMPARE(points(curves.getData(0)), (QList<QPointF>{{10, 1}, {11, 4}}));
    QCOMPARE(curves.getData(1)->size(), 0);
    QVERIFY(!curves.setDataFromStringCurves("7;", ';', 3));
}

void tst_ChartVariants::noTimeGenericRoundTrip()
{
    GenericChartNoTime chart(2, nullptr, nullptr, false);
    chart.vSetData(0, series({{1000.9, 5.7}, {1010.2, -6.9}}));
    chart.vSetData(1, series({{1000.9, 7}}));
    const std::string text = chart.dataToString();
    // The second plot is one sample short: "no value" rather than a read past its end.
    QCOMPARE(QString::fromStdString(text), QStringLiteral("1000:5:7;10:-6:-10000;"));
    GenericChartNoTime other(2, nullptr, nullptr, false);
    QVERIFY(other.setDataFromString(text, ';'));
    QCOMPARE(points(other.getData(0)), (QList<QPointF>{{1000, 5}, {1010, -6}}));
    QCOMPARE(other.dataToString(), text);
}

void tst_ChartVariants::noTimeZeroXStaysZero()
{
    GenericChartNoTime chart(1, nullptr, nullptr, false);
    chart.vAppendDataNoTime(0, 5, 0);
    chart.vAppendDataNoTime(0, 6, 3);
    QVERIFY(chart.getData(0)->oFirst().x() < 1);
    QCOMPARE(chart.currentValue(0), 6.0);
    QVERIFY(chart.setDataFromString("0:9;1:8;", ';'));
    QVERIFY(chart.getData(0)->oFirst().x() < 1);
    QCOMPARE(chart.getData(0)->oLast().x(), 1.0);
    QCOMPARE(QString::fromStdString(chart.dataToString()), QStringLiteral("0:9;1:8;"));
}

void tst_ChartVariants::noTimeLoadsTheNamedPlot()
{
    GenericChartNoTime chart(2, nullptr, nullptr, false);
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    chart.vSetData(1, series({{3, 30}, {4, 40}}));
    QVERIFY(!QGuiApplication::overrideCursor());
    QCOMPARE(chart.getData(0)->size(), 0);
    QCOMPARE(values(chart.getData(1)), (QList<double>{30, 40}));
    chart.vSetData(2, series({{3, 30}}));
    QCOMPARE(chart.getData(0)->size(), 0);
}

void tst_ChartVariants::noTimeValueBoxAndHistory()
{
    GenericChartNoTime chart(1, nullptr, nullptr, false);
    showFixed(&chart);
    chart.vAppendData(0, 12, true, -65000, false, -1);
    QCOMPARE(chart.currentValue(0), 12.0);
    QCOMPARE(chart.currentSecondValue(0), 0.0);
    QCOMPARE(chart.getDataCustomCurve(0)->size(), 0);
    chart.vAppendData(0, 13, true, 4, false, -1);
    QCOMPARE(chart.currentSecondValue(0), 4.0);

    const double before = now();
    chart.vAppendData(0, 14, true, -65000, false, 0);
    QCOMPARE(chart.nExtraLineCount(), 3);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(chart.getDataCustomCurve(i)->size(), 1);
    QCOMPARE(chart.getDataCustomCurve(1)->oLast().y(), 14.0);
    QCOMPARE(chart.getDataCustomCurve(2)->oLast().y(), 0.0);
    QCOMPARE(chart.getDataCustomCurve(0)->oLast().x(), chart.getDataCustomCurve(1)->oLast().x() - 100);
    QVERIFY(chart.getDataCustomCurve(1)->oLast().x() >= before);

    chart.vAppendDataList(0, {1, 2, 3, 4});
    QCOMPARE(chart.getDataCustomCurve(0)->oLast(), QPointF(chart.getDataCustomCurve(1)->oLast().x() - 100, 1));
    QCOMPARE(chart.getDataCustomCurve(1)->oLast().y(), 2.0);
    QCOMPARE(chart.getDataCustomCurve(2)->oLast().y(), 3.0);
    chart.vAppendDataList(3, {7, 8, 9});
    QCOMPARE(chart.getDataCustomCurve(0)->size(), 2);
}

void tst_ChartVariants::noTimeHistoryCut()
{
    GenericChartNoTime chart(1, nullptr, nullptr, false);
    showFixed(&chart);
    ValueOverTime big;
    for (int i = 0; i <= Utils::Charts::ChartVariantBase::maximumHistory; ++i)
        big.vAppend(i % 100, i + 1);
    chart.vSetData(0, big);
    chart.vAppendDataList(0, {1, 2, 3});
    chart.vAppendDataList(0, {1, 2, 3});
    QCOMPARE(chart.getData(0)->size(), 900001 - 225000);
    QCOMPARE(chart.getData(0)->oFirst().x(), 225001.0);
    verifySeriesCurvesDraw(*chart.poChartPlot(0), chart.getData(0)->size());
    QVERIFY(chart.drawnCount(0) >= 0);
}

void tst_ChartVariants::noTimePlottingOffFreezesStrip()
{
    GenericChartNoTime chart(1, nullptr, nullptr, false);
    showFixed(&chart);
    chart.vAppendDataList(0, {1, 2, 3});
    chart.vAppendDataList(0, {2, 3, 4});
    chart.enablePlotting(false);
    QVERIFY(!chart.isPlottingEnabled());
    const QwtScaleDiv before = chart.poTimeLine()->poPlot().axisScaleDiv(QwtPlot::xBottom);
    for (int i = 0; i < 5; ++i)
        chart.vAppendDataList(0, {double(i), 1, 1});
    const QwtScaleDiv after = chart.poTimeLine()->poPlot().axisScaleDiv(QwtPlot::xBottom);
    QCOMPARE(after.lowerBound(), before.lowerBound());
    QCOMPARE(after.upperBound(), before.upperBound());
    QCOMPARE(chart.getDataCustomCurve(0)->size(), 7);
    chart.enablePlotting(true);
    QVERIFY(chart.isPlottingEnabled());
}

void tst_ChartVariants::noTimeIndicesOutOfRange()
{
    GenericChartNoTime chart(1, nullptr, nullptr, false);
    chart.vAppendData(4, 1);
    chart.vAppendData(-1, 1);
    chart.vAppendDataNoTime(2, 1, 1);
    chart.clear(5);
    chart.vSetData(-1, series({{1, 1}}));
    QVERIFY(!chart.setDataFromString(3, "1:2;", ';'));
    QVERIFY(!chart.getData(1));
    QVERIFY(!chart.poPlot(1));
    QVERIFY(!chart.getDockChartItem(0));
    QVERIFY(!chart.isDockVisible(3));
    QCOMPARE(chart.plotTitle(2), QString());
    QVERIFY(!chart.addTimelineComboboxToChart(3, {"a"}));
    chart.UpdateMinimumHeights(500);
    QCOMPARE(chart.getData(0)->size(), 0);
}

void tst_ChartVariants::noTimeDockLayout()
{
    QMainWindow host;
    host.resize(1000, 800);
    GenericChartNoTime chart(2, nullptr, &host, false);
    chart.setPlotTitle(0, "Signal", "mm");
    chart.AddLayoutRow(2);
    chart.UpdateLayout();
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    QCOMPARE(chart.nDockCount(), 1);
    QCOMPARE(chart.getDockChartItem(0)->objectName(), QStringLiteral("DockGraphNo0"));
    QCOMPARE(chart.getDockChartItem(0)->windowTitle(), QStringLiteral("Signal"));
    QVERIFY(host.centralWidget()->isAncestorOf(chart.poPlot(1)));
    QVERIFY(chart.isDockVisible(0));
    chart.setDockVisible(0, false);
    QVERIFY(!chart.isDockVisible(0));
    QComboBox* combo = chart.addTimelineComboboxToChart(0, {"x", "y"});
    QVERIFY(combo);
    QCOMPARE(combo->count(), 2);
}

// ---- multi-curve charts ---------------------------------------------------------------------

void tst_ChartVariants::multiTextFormExample()
{
    GenericChartMulti chart(1, nullptr, nullptr, false, false);
    const std::string example = "5000:10:20:30:;1000:11:21:31:;";
    QVERIFY(chart.setDataFromStringRGB(example, ';'));
    QCOMPARE(points(chart.getData(0)), (QList<QPointF>{{5000, 10}, {6000, 11}}));
    QCOMPARE(points(chart.getData(2)), (QList<QPointF>{{5000, 30}, {6000, 31}}));
    QCOMPARE(values(chart.getData(3)), (QList<double>{0, 0}));
    QCOMPARE(chart.dataToStringCurves(), example);
}

QTEST_MAIN(tst_ChartVariants)

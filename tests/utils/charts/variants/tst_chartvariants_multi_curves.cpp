#include "tst_chartvariants.h"

void tst_ChartVariants::multiWriterTruncates_data()
{
    QTest::addColumn<double>("offset");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("fraction of a second") << 1000.7 << 11.0 << "1000:11:21:31:;";
    QTest::newRow("offset below a second") << 999.9 << 11.0 << "999:11:21:31:;";
    QTest::newRow("negative value") << 2000.0 << -10000.9 << "2000:-10000:21:31:;";
}

void tst_ChartVariants::multiWriterTruncates()
{
    QFETCH(double, offset);
    QFETCH(double, value);
    QFETCH(QString, text);
    GenericChartMulti chart(1, nullptr, nullptr, false, false);
    const double t0 = 1700000000000;
    chart.vAppendDataMultipleCurves(0, {10, 20, 30, 40}, true, t0);
    chart.vAppendDataMultipleCurves(0, {value, 21, 31, 41}, true, t0 + offset);
    QCOMPARE(QString::fromStdString(chart.dataToStringCurves()), QStringLiteral("1700000000000:10:20:30:;") + text);
}

void tst_ChartVariants::multiWriterNoValueForShortCurves()
{
    GenericChartColor chart(1, nullptr, nullptr, false, false, 4);
    chart.vSetData(0, series({{5000, 1}, {6000, 2}}));
    QCOMPARE(QString::fromStdString(chart.dataToStringCurves()),
             QStringLiteral("5000:1:-10000:-10000:-10000;1000:2:-10000:-10000:-10000;"));
    QCOMPARE(QString::fromStdString(chart.dataToStringCurvesRGB()),
             QStringLiteral("5000:1:-10000:-10000:;1000:2:-10000:-10000:;"));
    GenericChartColor empty(1, nullptr, nullptr, false, false, 4);
    QVERIFY(empty.dataToStringCurves().empty());
}

void tst_ChartVariants::multiReadersSkipShortRecords()
{
    GenericChartMulti chart(1, nullptr, nullptr, false, false);
    QVERIFY(!chart.setDataFromStringRGB("", ';'));
    QVERIFY(!chart.setDataFromStringRGB("5000:10:20;", ';'));
    QCOMPARE(chart.getData(0)->size(), 0);
    QVERIFY(chart.setDataFromStringRGB("5000:10:20;5000:1:2:3:4;10:5:6:7:8;", ';'));
    QCOMPARE(points(chart.getData(0)), (QList<QPointF>{{5000, 1}, {5010, 5}}));
    QCOMPARE(values(chart.getData(3)), (QList<double>{4, 8}));

    GenericChartMulti curves(1, nullptr, nullptr, false, false);
    QVERIFY(curves.setDataFromStringCurves("100:1:2;5:3:4;", ';', 2));
    QCOMPARE(points(curves.getData(0)), (QList<QPointF>{{100, 1}, {105, 3}}));
    QCOMPARE(curves.getData(1)->size(), 0);
    QVERIFY(!curves.setDataFromStringCurves(";;", ';', 2));
}

void tst_ChartVariants::multiGenericReaderFieldCount()
{
    GenericChartMulti chart(2, nullptr, nullptr, false, false);
    QVERIFY(chart.setDataFromString("100:1:2;7;5:3:4;", ';'));
    QCOMPARE(points(chart.getData(0)), (QList<QPointF>{{100, 1}, {105, 3}}));
    QCOMPARE(values(chart.getData(1)), (QList<double>{2, 4}));
    GenericChartMulti other(2, nullptr, nullptr, false, false);
    QVERIFY(!other.setDataFromString("100:1:2;5:3:4:5;", ';'));
    QCOMPARE(other.getData(0)->size(), 0);
}

void tst_ChartVariants::multiGapMarkers()
{
    GenericChartMulti chart(1, nullptr, nullptr, false, false);
    const double t = 1700000000000;
    chart.vAppendDataMultipleCurves(0, {1, 2, 3}, true, t);
    chart.vAppendDataMultipleCurves(0, {1, 2, 3}, true, t + 10000);
    QCOMPARE(chart.getData(0)->size(), 2);
    chart.vAppendDataMultipleCurves(0, {4, 5, 6}, true, t + 20001);
    QCOMPARE(points(chart.getData(1)),
             (QList<QPointF>{{t, 2}, {t + 10000, 2}, {t + 10001, -1000}, {t + 20000, -1000}, {t + 20001, 5}}));
    QCOMPARE(points(chart.getData(3)), (QList<QPointF>{{t + 10001, -1000}, {t + 20000, -1000}}));

    // One value at a time: a time of 0 or 1 is now.
    GenericChartMulti single(1, nullptr, nullptr, false, false);
    const double before = now();
    single.vAppendDataRealTime(0, 7, 1);
    QVERIFY(single.getData(0)->oLast().x() >= before);
}

void tst_ChartVariants::multiNoValueAndValueBox()
{
    GenericChartMulti chart(1, nullptr, nullptr, false, false);
    chart.vAppendDataMultipleCurves(0, {5, 6, 7}, false, 1700000000000);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(chart.getData(i)->oLast(), QPointF(1700000000000, -10000));
    QCOMPARE(chart.getData(3)->size(), 0);
    QCOMPARE(chart.poValueMarker(0)->s64Value(), 5.0);
    chart.vAppendDataMultipleCurves(0, {1, 2, 3, 4}, true, 1700000000100);
    QCOMPARE(chart.getData(3)->oLast().y(), 4.0);
}

void tst_ChartVariants::multiSecondPlotCurve()
{
    GenericChartColor chart(2, nullptr, nullptr, false, false, 3);
    QCOMPARE(chart.nCurveCount(), 4);
    chart.poValueMarker(1)->vSetMarkerText(QStringLiteral("kept"));
    chart.vAppendData(1, 77, true, -65000, false, -1, 0);
    QCOMPARE(chart.getData(3)->oLast().y(), 77.0);
    QCOMPARE(chart.poValueMarker(1)->s64Value(), 77.0);
    QCOMPARE(chart.poValueMarker(1)->getSecondValue(), 0.0);
    QCOMPARE(chart.getData(1)->size(), 0);
}

void tst_ChartVariants::multiZoomCentre()
{
    GenericChartColor chart(2, nullptr, nullptr, false, false, 3);
    chart.vAppendDataMultipleCurves(0, {10, 11, 13}, true, 1700000000000);
    chart.vAppendData(1, 42, true, -65000, false, -1, 1700000000000);
    double value = -1;
    emit chart.poChartPlot(0)->zoomCenterSignalEvent(value);
    QCOMPARE(value, 11.0);
    emit chart.poChartPlot(1)->zoomCenterSignalEvent(value);
    QCOMPARE(value, 42.0);
    chart.vAppendDataMultipleCurves(0, {200000, 200000, 200000}, true, 1700000000100);
    emit chart.poChartPlot(0)->zoomCenterSignalEvent(value);
    QCOMPARE(value, 512.0);
    emit chart.poChartPlot(0)->getMouseCoordinate(QPoint(3, 90));
    emit chart.poChartPlot(0)->zoomCenterSignalEvent(value);
    QCOMPARE(value, 90.0);
}

namespace {
enum TextForm { SimpleForm, MultiPlotsForm, MultiCurvesForm, ListForm, NoTimeForm };
}

void tst_ChartVariants::textFormsHoldOnlyUsableNumbers_data()
{
    QTest::addColumn<int>("form");
    QTest::addColumn<int>("written"); // separators in the text
    QTest::newRow("simple chart") << int(SimpleForm) << 4; // two pairs
    QTest::newRow("multi-curve chart, one record per plot") << int(MultiPlotsForm) << 5;
    QTest::newRow("multi-curve chart, curves") << int(MultiCurvesForm) << 5;
    QTest::newRow("list chart") << int(ListForm) << 5;
    QTest::newRow("profile chart") << int(NoTimeForm) << 5;
}

// NaN, infinities and values beyond every exact whole number are left out or written as the
// form's "no value"; a reader of the text gets only usable numbers.
void tst_ChartVariants::textFormsHoldOnlyUsableNumbers()
{
    QFETCH(int, form);
    QFETCH(int, written);
    const double t = 1700000000000;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const ValueOverTime s = series({{t, 5}, {t + 1000, nan}, {t + 2000, 1e300}, {t + 3000, -inf}, {t + 4000, 7}});
    std::string text;
    switch (form) {
    case SimpleForm: {
        Utils::SimpleTimeChart chart(nullptr);
        chart.vSetData(s);
        QVERIFY(chart.dataToString(text, ';'));
        Utils::SimpleTimeChart other(nullptr);
        QVERIFY(other.setDataFromString(text, ';'));
        verifyUsableSeries(other.poData());
        break;
    }
    case MultiPlotsForm:
    case MultiCurvesForm: {
        GenericChartMulti chart(1, nullptr, nullptr, false, false);
        chart.vSetData(0, s);
        text = form == MultiPlotsForm ? chart.dataToString() : chart.dataToStringCurves();
        GenericChartMulti other(1, nullptr, nullptr, false, false);
        QVERIFY(form == MultiPlotsForm ? other.setDataFromString(text, ';') : other.setDataFromStringRGB(text, ';'));
        verifyUsableSeries(other.getData(0));
        QCOMPARE(values(other.getData(0)), (QList<double>{5, -10000, -10000, -10000, 7}));
        break;
    }
    case ListForm: {
        GenericChartMultiList chart(1, nullptr, nullptr, false, false);
        chart.vSetData(0, s);
        text = chart.dataToStringCurves();
        break;
    }
    case NoTimeForm: {
        GenericChartNoTime chart(1, nullptr, nullptr, false);
        chart.vSetData(0, s);
        text = chart.dataToStringCurves();
        break;
    }
    }
    verifyUsableText(text);
    QCOMPARE(int(std::count(text.begin(), text.end(), ';')), written);
}

void tst_ChartVariants::textReadersDropUnusableNumbers_data()
{
    QTest::addColumn<int>("form");
    QTest::addColumn<QString>("text");
    QTest::newRow("simple chart") << int(SimpleForm) << "1000;nan;2000;inf;3000;5;nan;6;1e300;7;4000;-1e300;";
    QTest::newRow("multi-curve plots") << int(MultiPlotsForm) << "1000:nan;nan:5;1000:inf;2000:-1e300;3000:4;";
    QTest::newRow("multi-curve curves") << int(MultiCurvesForm) << "1000:nan:inf:1e300:;inf:1:2:3:;2000:4:5:6:;";
}

void tst_ChartVariants::textReadersDropUnusableNumbers()
{
    QFETCH(int, form);
    QFETCH(QString, text);
    const std::string data = text.toStdString();
    if (form == SimpleForm) {
        Utils::SimpleTimeChart chart(nullptr);
        QVERIFY(chart.setDataFromString(data, ';'));
        verifyUsableSeries(chart.poData());
        QCOMPARE(chart.poData()->size(), 1);
        return;
    }
    GenericChartMulti chart(1, nullptr, nullptr, false, false);
    QVERIFY(form == MultiPlotsForm ? chart.setDataFromString(data, ';') : chart.setDataFromStringRGB(data, ';'));
    for (int i = 0; i < 3; ++i)
        verifyUsableSeries(chart.getData(i));
    QVERIFY(chart.getData(0)->size() > 0);
}

void tst_ChartVariants::multiHistoryCut()
{
    GenericChartMulti chart(1, nullptr, nullptr, false, false);
    ValueOverTime big;
    for (int i = 0; i < Utils::Charts::ChartVariantBase::maximumHistory; ++i)
        big.vAppend(1, 1000.0 + i);
    chart.vSetData(0, big);
    QCOMPARE(chart.getData(0)->size(), 900000);
    big.vAppend(2, 5000000);
    chart.vSetData(0, big);
    QCOMPARE(chart.getData(0)->size(), 900001 - 225000);
    verifySeriesCurvesDraw(*chart.poChartPlot(0), chart.getData(0)->size());
    verifySeriesCurvesDraw(chart.poTimeLine()->poPlot(), chart.getData(0)->size());
    QVERIFY(chart.drawnCount(0) >= 0);
}

void tst_ChartVariants::multiPagingAndLast()
{
    GenericChartMulti chart(1, nullptr, nullptr, false, false);
    chart.AddLayoutRow(1);
    chart.UpdateLayout();
    showFixed(&chart);
    chart.vSetData(0, history(600));
    chart.jumpToPlottingArea();
    QVERIFY(chart.isPlottingEnabled());
    const double last = chart.getData(0)->oLast().x();
    QVERIFY(chart.nGetChartTimeLeftLimits() <= last && last <= chart.nGetChartTimeRightLimits());

    emit chart.poTimeLine()->vActionPrev();
    QVERIFY(!chart.isPlottingEnabled());
    QVERIFY(chart.nGetChartTimeRightLimits() < last);
    emit chart.poTimeLine()->vActionFirst();
    QVERIFY(chart.nGetChartTimeLeftLimits() <= chart.getData(0)->oFirst().x() + 1);
    emit chart.poTimeLine()->vActionLast();
    QVERIFY(chart.isPlottingEnabled());
    QVERIFY(chart.nGetChartTimeLeftLimits() <= last && last <= chart.nGetChartTimeRightLimits());
    QVERIFY(chart.drawnCount(0) >= 0);
}

void tst_ChartVariants::colourNamesAndGaps()
{
    GenericChartColor chart(2, nullptr, nullptr, false, false, 3);
    chart.setPlotColor(0, 1, Qt::green, false, Qt::green, 2);
    QVERIFY(curveTitled(chart.poPlot(0), QStringLiteral("Green")));
    chart.setPlotColor(1, 3, QColor(1, 2, 3), true, Qt::gray, 2);
    const QwtPlotItemList items = chart.poPlot(1)->itemList(QwtPlotItem::Rtti_PlotCurve);
    QCOMPARE(items.size(), 1);
    QCOMPARE(static_cast<QwtPlotCurve*>(items.first())->pen().color(), QColor(1, 2, 3));

    const double t = 1700000000000;
    GenericChartColor only(1, nullptr, nullptr, false, false, 4);
    only.vAppendDataMultipleCurvesRGBOnly(0, {1, 2, 3}, true, t);
    only.vAppendDataMultipleCurvesRGBOnly(0, {1, 2, 3}, true, t + 60000);
    QCOMPARE(values(only.getData(0)), (QList<double>{1, 1}));
    GenericChartColor rgb(1, nullptr, nullptr, false, false, 4);
    rgb.vAppendDataMultipleCurvesRGB(0, {1, 2, 3}, true, t);
    rgb.vAppendDataMultipleCurvesRGB(0, {1, 2, 3}, true, t + 60000);
    QCOMPARE(values(rgb.getData(2)), (QList<double>{3, -1000, -1000, 3}));
    QCOMPARE(rgb.getData(3)->size(), 0);
    // The colour box lists the channels.
    QVERIFY(rgb.poValueMarker(0)->oDisplayText().startsWith(QStringLiteral("R: ")));
}

void tst_ChartVariants::colourFourValueForm()
{
    GenericChartColor chart(2, nullptr, nullptr, false, false, 3);
    const std::string text = "5000:10:20:30:40;1000:11:21:31:41;";
    QVERIFY(chart.setDataFromStringRGB(text, ';'));
    QCOMPARE(points(chart.getData(3)), (QList<QPointF>{{5000, 40}, {6000, 41}}));
    QCOMPARE(chart.dataToStringCurves(), text);
    QCOMPARE(chart.dataToStringCurvesRGB(), std::string("5000:10:20:30:;1000:11:21:31:;"));
}

void tst_ChartVariants::listSamplesAndForm()
{
    GenericChartMultiList chart(1, nullptr, nullptr, false, false);
    QCOMPARE(chart.nCurveCount(), 17);
    const double t = 1700000000000;
    chart.vAppendDataMultipleCurves(0, {1, 2, 3, 4, 5}, {1, 1, 1, 1, 1}, {Qt::red, Qt::green, Qt::blue, Qt::black, Qt::gray},
                                    true, t);
    for (int i = 0; i < 5; ++i)
        QCOMPARE(chart.getData(i)->oLast(), QPointF(t, i + 1));
    QCOMPARE(chart.getData(5)->size(), 0);
    chart.vAppendDataMultipleCurves(0, {9, 9}, {1, 1}, {Qt::red, Qt::green}, false, t + 60000);
    QCOMPARE(values(chart.getData(1)), (QList<double>{2, -10000}));
    QCOMPARE(chart.getData(2)->size(), 1);

    GenericChartMultiList gaps(1, nullptr, nullptr, false, false);
    // Curve 1 (a sub-unit without samples) stays empty.
    gaps.vAppendDataNoTime(2, 3, t);
    gaps.vAppendDataNoTime(2, 4, t + 1000);
    gaps.vAppendDataNoTime(0, 1, t);
    gaps.vAppendDataNoTime(0, 2, t + 1000);
    const std::string text = gaps.dataToStringCurves();
    QCOMPARE(QString::fromStdString(text), QStringLiteral("1700000000000:1:3;1000:2:4;"));
    GenericChartMultiList back(1, nullptr, nullptr, false, false);
    QVERIFY(back.setDataFromStringRGB(text, ';'));
    QCOMPARE(values(back.getData(1)), (QList<double>{3, 4}));
    QCOMPARE(back.getData(2)->size(), 0);
    // A record with more values than curves touches no curve beyond the chart.
    QString wide = QStringLiteral("100");
    for (int i = 0; i < 20; ++i)
        wide += QStringLiteral(":%1").arg(i);
    GenericChartMultiList many(1, nullptr, nullptr, false, false);
    QVERIFY(many.setDataFromStringRGB(wide.toStdString() + ";", ';'));
    QCOMPARE(many.getData(16)->oLast().y(), 16.0);
    QVERIFY(many.setDataFromStringMultiLines("5000:1:2:3:4;", ';', 3));
    QCOMPARE(many.getData(3)->oLast().y(), 4.0);
}

void tst_ChartVariants::multiDockLayouts()
{
    {
        QMainWindow host;
        host.resize(1000, 1000);
        GenericChartMulti chart(3, nullptr, &host, false, true);
        chart.setPlotTitle(1, "Second", false, "", true);
        chart.AddLayoutRow(1);
        chart.AddLayoutRow(2);
        chart.poTimeLine()->setFixedHeight(120);
        chart.UpdateLayout();
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        QVERIFY(host.centralWidget()->isAncestorOf(chart.poPlot(0)));
        QCOMPARE(chart.nDockCount(), 2);
        QCOMPARE(chart.getDockChartItem(0)->objectName(), QStringLiteral("DockGraphNo1"));
        QCOMPARE(chart.getDockChartItem(1)->objectName(), QStringLiteral("DockGraphNo2"));
        QCOMPARE(chart.getDockChartItem(0)->windowTitle(), QStringLiteral("Second"));
        chart.UpdateMinimumHeights(1000);
        QCOMPARE(chart.getDockChartItem(0)->minimumHeight(), 400);
        QCOMPARE(chart.getDockChartItem(1)->minimumHeight(), 400);
        QCOMPARE(chart.getDockChartItem(1)->minimumWidth(), 224);
        QVERIFY(!chart.getDockChartItem(2));
        chart.setFixedDock(0);
        QCOMPARE(chart.getDockChartItem(0)->features(), QDockWidget::NoDockWidgetFeatures);
        chart.setPlotTitle(1, "Renamed", false, "", true);
        chart.translateDockTitleBarTexts();
        QCOMPARE(chart.getDockChartItem(0)->windowTitle(), QStringLiteral("Renamed"));
    }
    {
        QMainWindow host;
        GenericChartMultiList chart(1, nullptr, &host, false, false);
        chart.AddLayoutRow(1);
        chart.UpdateLayout();
        QVERIFY(host.centralWidget()->isAncestorOf(chart.poPlot(0)));
        QVERIFY(!chart.getDockChartItem(0));
    }
    {
        // Without layout rows the dock heights still come out whole.
        QMainWindow host;
        GenericChartMulti chart(2, nullptr, &host, false, false);
        chart.UpdateLayout();
        QCOMPARE(chart.nDockCount(), 1);
        chart.UpdateMinimumHeights(600);
    }
}

void tst_ChartVariants::multiOnePlotBoundsChecks()
{
    GenericChartMulti chart(1, nullptr, nullptr, false, false);
    chart.AddLayoutRow(1);
    chart.AddLayoutRow(3);
    chart.UpdateLayout();
    showFixed(&chart);
    chart.addZoomBarX(0);
    chart.addZoomBarX(4);
    const QwtScaleDiv before = chart.poPlot(0)->axisScaleDiv(QwtPlot::xBottom);
    chart.zoomPlusxButtonClicked();
    chart.zoomMinusXButtonClicked();
    chart.zoomResetxButtonClicked();
    QVERIFY(chart.poZoomInXButton());
    Q_UNUSED(before);
    chart.vAppendData(1, 5);
    chart.vAppendData(0, 5, true, -65000, false, 7, 1700000000000);
    chart.vAppendDataMultipleCurves(0, {1, 2, 3, 4, 5, 6}, true, 1700000000000);
    QCOMPARE(chart.getData(3)->oLast().y(), 4.0);
    chart.vAppendDataMultipleCurves(0, {}, true, 1700000000000);
    chart.setPlotColor(0, 9, Qt::red, true, Qt::red, 1);
    chart.vHideCurve(0, 3, false);
    chart.vHideCurve(0, 3, true);
    chart.vHideCurve(0, 11, true);
    chart.vSetData(3, series({{1, 1}}));
    chart.vHideSignalText(4, true);
    chart.vCreateRectangles(0, 3);
    chart.vCreateRectangles(2, 3);
    QCOMPARE(chart.nGetLinesSize(), 3);
    chart.vUpdateXLines(0, {1, 2, 3, 4}, {5});
    chart.vSetXLinesPen(7, Qt::red);
    chart.vClearXLines();
    QCOMPARE(chart.nGetLinesSize(), 0);
    chart.setLayoutRowVisible(5, false);
    chart.clear(3);
    chart.clear();
    QCOMPARE(chart.getData(0)->size(), 0);
    QVERIFY(!chart.getData(4));
}

// Timeline paging and following, the time signal, the scroll-area and dock layouts and the
// per-plot looks.
#include "tst_genericchart.h"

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

// The plot and its navigation tools and the draggable markers.
#include "tst_chartwidgets.h"

void TestChartWidgets::cleanupTestCase()
{
    // Leave other settings of the folder alone, only the key this test wrote goes.
    QSettings settings(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + "/settings.ini",
                       QSettings::IniFormat);
    settings.remove("plot/xPlotAxisType");
}

void TestChartWidgets::plotStartsWithToolsAndLimits()
{
    Plot plot(nullptr, false);
    QVERIFY(plot.zoomer() && plot.panner() && plot.yMagnifier() && plot.xMagnifier());
    QCOMPARE(plot.axisScaleDiv(QwtPlot::yLeft).lowerBound(), 0.0);
    QCOMPARE(plot.axisScaleDiv(QwtPlot::yLeft).upperBound(), 300.0);
    QCOMPARE(plot.yMagnifier()->getMaxYRange(), 300.0);
    QCOMPARE(plot.yMagnifier()->minimumZoomLevel(), 2.0);
    QCOMPARE(plot.xMagnifier()->minimumZoomLevel(), 2.0);
    QCOMPARE(plot.panner()->maximum(), 300.0);
    QVERIFY(!plot.getPlotContainer());
    plot.setMinimumZoomLevel(3);
    QCOMPARE(plot.yMagnifier()->minimumZoomLevel(), 4.0);
}

void TestChartWidgets::barePlotIgnoresToolOperations()
{
    auto plot = shownPlot(true);
    QVERIFY(!plot->zoomer() && !plot->panner() && !plot->yMagnifier() && !plot->xMagnifier());
    plot->QwtPlot::setAxisScale(QwtPlot::yLeft, 10, 20);
    plot->replot();
    plot->zoomPlusButtonClicked();
    plot->zoomMinusButtonClicked();
    plot->zoomResetButtonClicked();
    plot->zoomResetXButtonClicked();
    plot->zoomPlusXButtonClicked();
    plot->setZoomBase();
    plot->zoomToRect(QRectF(0, 0, 10, 10));
    plot->setEnabled(false);
    QVERIFY(!plot->isPlotEnabled());
    QCOMPARE(plot->zoomReset(5), QRectF(0, 0, 0, 0));
    QCOMPARE(span(*plot, QwtPlot::yLeft), 10.0);
}

void TestChartWidgets::axisScaleMovesToolLimits()
{
    Plot plot(nullptr, false);
    plot.setPanMinOffset(5);
    plot.setPanMaxOffset(7);
    plot.setAxisScale(QwtPlot::yLeft, 10, 90, 0);
    QCOMPARE(plot.yMagnifier()->getMinYRange(), 10.0);
    QCOMPARE(plot.yMagnifier()->getMaxYRange(), 90.0);
    QCOMPARE(plot.zoomer()->maximum(), 90.0);
    QCOMPARE(plot.panner()->minimum(), 5.0);
    QCOMPARE(plot.panner()->maximum(), 97.0);
    plot.setAxisScale(QwtPlot::yRight, -1, 1, 0);
    QCOMPARE(plot.yMagnifier()->getMinYRightRange(), -1.0);
    QCOMPARE(plot.yMagnifier()->getMaxYRightRange(), 1.0);
    // Other axes change only their scale.
    plot.setAxisScale(QwtPlot::xBottom, 1000, 2000, 0);
    QCOMPARE(plot.yMagnifier()->getMaxYRange(), 90.0);
}

void TestChartWidgets::stepTable_data()
{
    QTest::addColumn<double>("span");
    QTest::addColumn<double>("step");
    QTest::addColumn<bool>("ultra");
    QTest::newRow("1.5") << 1.5 << 0.5 << false;
    QTest::newRow("1") << 1.0 << 0.2 << false;
    QTest::newRow("0.1") << 0.1 << 0.02 << false;
    QTest::newRow("0.0999") << 0.0999 << 0.01 << true;
    QTest::newRow("0.018") << 0.018 << 0.005 << true;
    QTest::newRow("0.008") << 0.008 << 0.001 << true;
    QTest::newRow("0.005") << 0.005 << 0.0005 << true;
}

void TestChartWidgets::stepTable()
{
    QFETCH(double, span);
    QFETCH(double, step);
    QFETCH(bool, ultra);
    Plot plot(nullptr, true);
    QSignalSpy spy(&plot, &Plot::plotUltraZoomed);
    QCOMPARE(plot.getStep(span), step);
    QCOMPARE(spy.count(), ultra ? 1 : 0);
}

void TestChartWidgets::recentringKeepsAboveZero()
{
    auto plot = shownPlot();
    plot->QwtPlot::setAxisScale(QwtPlot::yLeft, 200, 300);
    plot->replot();
    connect(plot.get(), &Plot::zoomCenterSignalEvent, this, [](double& centre) { centre = 10; });
    plot->zoomCenter();
    QCOMPARE(plot->axisScaleDiv(QwtPlot::yLeft).lowerBound(), 0.0);
    QCOMPARE(plot->axisScaleDiv(QwtPlot::yLeft).upperBound(), 100.0);

    plot->setEnableNegativeValues(true);
    plot->zoomCenter();
    QCOMPARE(plot->axisScaleDiv(QwtPlot::yLeft).lowerBound(), -40.0);
    QCOMPARE(plot->axisScaleDiv(QwtPlot::yLeft).upperBound(), 60.0);
}

void TestChartWidgets::recentringWithoutAnswerKeepsCentre()
{
    auto plot = shownPlot();
    plot->QwtPlot::setAxisScale(QwtPlot::yLeft, 100, 102);
    plot->replot();
    plot->zoomCenter();
    QCOMPARE(plot->axisScaleDiv(QwtPlot::yLeft).lowerBound(), 100.0);
    QCOMPARE(plot->axisScaleDiv(QwtPlot::yLeft).upperBound(), 102.0);
}

void TestChartWidgets::yZoomAndWheelObeyLimits()
{
    auto plot = shownPlot();
    plot->setAxisScale(QwtPlot::yLeft, 0, 10, 0);
    plot->setEnableNegativeValues(true);
    // A span of exactly the minimum zoom level (2) cannot shrink but can grow.
    plot->QwtPlot::setAxisScale(QwtPlot::yLeft, 4, 6);
    plot->replot();
    plot->zoomPlusButtonClicked();
    QCOMPARE(span(*plot, QwtPlot::yLeft), 2.0);
    plot->zoomMinusButtonClicked();
    QVERIFY(span(*plot, QwtPlot::yLeft) > 2.0);

    // The wheel stops once the span has passed a limit and never goes on from there.
    QWidget* canvas = plot->canvas();
    wheel(canvas, 120, 60);
    const double widest = span(*plot, QwtPlot::yLeft);
    QVERIFY(widest >= 10.0 && widest < 10.0 / 0.9 + 1e-9);
    wheel(canvas, 120, 5);
    QCOMPARE(span(*plot, QwtPlot::yLeft), widest);
    wheel(canvas, -120, 60);
    const double narrowest = span(*plot, QwtPlot::yLeft);
    QVERIFY(narrowest <= 2.0 && narrowest > 2.0 * 0.9 - 1e-9);
    wheel(canvas, -120, 5);
    QCOMPARE(span(*plot, QwtPlot::yLeft), narrowest);
}

void TestChartWidgets::xMagnifierNeedsARange()
{
    auto plot = shownPlot();
    plot->setAxisScale(QwtPlot::xBottom, 0, 100000, 0);
    plot->replot();
    plot->zoomMinusXButtonClicked();
    QCOMPARE(span(*plot, QwtPlot::xBottom), 100000.0);
    plot->zoomPlusXButtonClicked();
    QCOMPARE(span(*plot, QwtPlot::xBottom), 80000.0);
    plot->vSetXAxis(0, 200000);
    plot->zoomMinusXButtonClicked();
    QVERIFY(span(*plot, QwtPlot::xBottom) > 80000.0);
    // The reset returns to the default range.
    plot->zoomResetXButtonClicked();
    QCOMPARE(plot->axisScaleDiv(QwtPlot::xBottom).lowerBound(), 0.0);
    QCOMPARE(plot->axisScaleDiv(QwtPlot::xBottom).upperBound(), 200000.0);
    QVERIFY(!plot->getZoomResetClick());
}

void TestChartWidgets::disabledToolsIgnoreTheWheel()
{
    auto plot = shownPlot();
    plot->setEnabled(false);
    QVERIFY(!plot->zoomer()->isEnabled() && !plot->panner()->isEnabled());
    wheel(plot->canvas(), -120, 3);
    plot->zoomPlusButtonClicked();
    QCOMPARE(span(*plot, QwtPlot::yLeft), 300.0);
    plot->setEnabled(true);
    plot->zoomPlusButtonClicked();
    QVERIFY(span(*plot, QwtPlot::yLeft) < 300.0);
}

void TestChartWidgets::rectangleZoomNeedsHeight()
{
    auto plot = shownPlot();
    plot->setAxisScale(QwtPlot::xBottom, 0, 60000, 0);
    plot->replot();
    plot->zoomToRect(QRectF(1000, 100, 10000, 1.0));
    QCOMPARE(span(*plot, QwtPlot::yLeft), 300.0);
    plot->zoomToRect(QRectF(1000, 100, 10000, 50));
    QCOMPARE(plot->axisScaleDiv(QwtPlot::yLeft).lowerBound(), 100.0);
    QCOMPARE(plot->axisScaleDiv(QwtPlot::yLeft).upperBound(), 150.0);
    QCOMPARE(span(*plot, QwtPlot::xBottom), 10000.0);

    // With a right axis of span 0.5 the rectangle is not applied.
    auto other = shownPlot();
    other->setAxisScale(QwtPlot::xBottom, 0, 60000, 0);
    other->enableRightAxis(true);
    other->setYRightRange(0, 0.5);
    other->replot();
    other->zoomToRect(QRectF(1000, 100, 10000, 50));
    QCOMPARE(span(*other, QwtPlot::yLeft), 300.0);
    QCOMPARE(span(*other, QwtPlot::xBottom), 60000.0);
}

void TestChartWidgets::pannerStopsAtMaximum()
{
    auto plot = shownPlot();
    plot->QwtPlot::setAxisScale(QwtPlot::yLeft, 100, 200);
    plot->replot();
    plot->panner()->moveCanvas(0, 5000);
    const QwtScaleDiv& div = plot->axisScaleDiv(QwtPlot::yLeft);
    const double perPixel = 100.0 / plot->canvas()->height();
    QVERIFY2(std::fabs(div.upperBound() - 300) <= 3 * perPixel, qPrintable(QString::number(div.upperBound())));
    QVERIFY(std::fabs(span(*plot, QwtPlot::yLeft) - 100) < 1e-6);
}

void TestChartWidgets::narrowPlotGetsOneTimeInterval()
{
    QCOMPARE(Utils::PlotSteps::nTimeIntervals(114), 1);
    QCOMPARE(Utils::PlotSteps::nTimeIntervals(0), 1);
    QCOMPARE(Utils::PlotSteps::nTimeIntervals(230), 2);
    auto plot = shownPlot(false, QSize(100, 200));
    plot->setAxisScale(QwtPlot::xBottom, 0, 60000, 0);
    plot->replot();
    plot->zoomer()->zoom(0);
    const QwtScaleDiv& div = plot->axisScaleDiv(QwtPlot::xBottom);
    QCOMPARE(div.upperBound(), 60000.0);
    QVERIFY(!div.ticks(QwtScaleDiv::MajorTick).isEmpty());
}

void TestChartWidgets::zoomResetWithIndexZoomGivesEmptyRect()
{
    auto plot = shownPlot();
    plot->setAxisScale(QwtPlot::xBottom, 0, 60000, 0);
    plot->replot();
    QCOMPARE(plot->zoomReset(0), QRectF(0, 0, 0, 0));
    QCOMPARE(plot->zoomReset(123), QRectF(0, 0, 0, 0));
}

void TestChartWidgets::zoomToolBarDrivesTheYAxis()
{
    auto plot = std::make_unique<Plot>(nullptr, false);
    QWidget* bar = plot->embedZoomToolBar();
    std::unique_ptr<QWidget> holder(bar);
    QVERIFY(plot->getPlotContainer());
    QCOMPARE(plot.release()->parentWidget(), bar);
    bar->resize(700, 400);
    bar->show();
    QVERIFY(QTest::qWaitForWindowExposed(bar));
    Plot* shown = bar->findChild<Plot*>();
    QPushButton* zoomIn = nullptr;
    QPushButton* reset = nullptr;
    for (QPushButton* button : bar->findChildren<QPushButton*>()) {
        if (button->toolTip() == "Zoom In")
            zoomIn = button;
        if (button->toolTip() == "Reset Zoom")
            reset = button;
    }
    QVERIFY(zoomIn && reset);
    QSignalSpy resetSpy(shown, &Plot::zommResetForNoiseLine);
    zoomIn->click();
    QVERIFY(span(*shown, QwtPlot::yLeft) < 300.0);
    reset->click();
    QCOMPARE(span(*shown, QwtPlot::yLeft), 300.0);
    QVERIFY(resetSpy.count() >= 1);
}

void TestChartWidgets::doubleClickResetsAndReports()
{
    auto plot = shownPlot();
    plot->QwtPlot::setAxisScale(QwtPlot::yLeft, 100, 110);
    QSignalSpy resetSpy(plot.get(), &Plot::zommResetForNoiseLine);
    QSignalSpy independentSpy(plot.get(), &Plot::IndependentPlotDoubleClick);
    QTest::mouseDClick(plot.get(), Qt::LeftButton);
    QCOMPARE(span(*plot, QwtPlot::yLeft), 300.0);
    QVERIFY(resetSpy.count() >= 1);
    QCOMPARE(independentSpy.count(), 0);
    plot->setIndependentPlot(true);
    QTest::mouseDClick(plot.get(), Qt::LeftButton);
    QCOMPARE(independentSpy.count(), 1);
}

void TestChartWidgets::timeLabels_data()
{
    QTest::addColumn<double>("range");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("format");
    QTest::newRow("under a minute") << 59999.0 << 0 << "hh:mm:ss";
    QTest::newRow("one minute") << 60000.0 << 0 << "hh:mm:ss";
    QTest::newRow("under ten minutes") << 599999.0 << 0 << "hh:mm:ss";
    QTest::newRow("ten minutes") << 600000.0 << 0 << "hh:mm";
    QTest::newRow("under a day") << 86399999.0 << 0 << "hh:mm";
    QTest::newRow("a day") << 86400000.0 << 0 << "dd.MM.yyyy";
    QTest::newRow("date and seconds") << 1000.0 << 1 << "dd.MM.yyyy \r\nhh:mm:ss";
    QTest::newRow("date and seconds, a minute") << 60000.0 << 1 << "dd.MM.yyyy \r\nhh:mm:ss";
    QTest::newRow("date and minutes") << 3600000.0 << 1 << "dd.MM.yyyy \r\nhh:mm";
    QTest::newRow("a day with date type") << 90000000.0 << 1 << "dd.MM.yyyy";
}

void TestChartWidgets::timeLabels()
{
    QFETCH(double, range);
    QFETCH(int, type);
    QFETCH(QString, format);
    const double value = 1.7e12 + 123456;
    QCOMPARE(Utils::TimeScaleDraw::oLabelText(value, range, type),
             QDateTime::fromMSecsSinceEpoch(qint64(value)).toString(format));
}

void TestChartWidgets::axisMenuStoresDateAndTime()
{
    Utils::PlotAxisSetting* setting = Utils::PlotAxisSetting::instance();
    setting->vSetAxisType(0);
    auto plot = shownPlot();
    auto other = shownPlot();
    other->setAxisScale(QwtPlot::xBottom, 1.7e12, 1.7e12 + 30000, 0);
    other->replot();
    QSignalSpy axisSpy(plot.get(), &Plot::axisChanged);

    bool wasChecked = false;
    QTimer::singleShot(0, this, [&]() {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu);
        const QList<QAction*> actions = menu->actions();
        QCOMPARE(actions.size(), 2);
        QCOMPARE(actions.at(0)->text(), QString("Time"));
        QCOMPARE(actions.at(1)->text(), QString("Date + Time"));
        wasChecked = actions.at(0)->isChecked() && !actions.at(1)->isCheckable();
        actions.at(1)->trigger();
        menu->close();
    });
    QWidget* axis = plot->axisWidget(QwtPlot::xBottom);
    QTest::mousePress(axis, Qt::RightButton, Qt::NoModifier, QPoint(axis->width() / 2, axis->height() / 2));
    QVERIFY(wasChecked);
    QCOMPARE(axisSpy.count(), 1);
    QCOMPARE(setting->nAxisType(), 1);
    // The program's settings.ini in the user's configuration folder.
    QSettings settings(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + "/settings.ini",
                       QSettings::IniFormat);
    QCOMPARE(settings.value("plot/xPlotAxisType").toInt(), 1);
    // Every time axis follows at once, without reading the file per label.
    const double tick = 1.7e12 + 10000;
    QCOMPARE(other->axisScaleDraw(QwtPlot::xBottom)->label(tick).text(),
             QDateTime::fromMSecsSinceEpoch(qint64(tick)).toString("dd.MM.yyyy \r\nhh:mm:ss"));
    setting->vSetAxisType(0);
}

void TestChartWidgets::noAxisMenuOffTheAxisOrOnIndependentPlots()
{
    auto plot = shownPlot();
    bool menuSeen = false;
    const auto watch = [&]() {
        QTimer::singleShot(0, this, [&]() {
            if (QWidget* popup = QApplication::activePopupWidget()) {
                menuSeen = true;
                popup->close();
            }
        });
    };
    watch();
    QTest::mousePress(plot->canvas(), Qt::RightButton, Qt::NoModifier, QPoint(50, 50));
    QTest::mouseRelease(plot->canvas(), Qt::RightButton, Qt::NoModifier, QPoint(50, 50));
    QCoreApplication::processEvents();
    plot->setIndependentPlot(true);
    QWidget* axis = plot->axisWidget(QwtPlot::xBottom);
    watch();
    QTest::mousePress(axis, Qt::RightButton, Qt::NoModifier, QPoint(axis->width() / 2, axis->height() / 2));
    QCoreApplication::processEvents();
    QVERIFY(!menuSeen);
}

void TestChartWidgets::markerShowsOnPositiveValues()
{
    auto plot = shownPlot();
    Utils::PlotMarker marker(plot.get(), Utils::PlotMarker::ModeThreshold);
    QCOMPARE(marker.parentWidget(), plot->canvas());
    QVERIFY(!marker.isVisible());
    marker.setValue(0.0);
    QVERIFY(!marker.isVisible());
    marker.setValue(5.0);
    QVERIFY(marker.isVisible());
    Utils::PlotMarker disabled(plot.get(), Utils::PlotMarker::ModeThreshold);
    disabled.enablePlotMarker(false);
    disabled.setValue(5.0);
    QVERIFY(!disabled.isVisible());
    QCOMPARE(disabled.value(), 5.0);
    QCOMPARE(disabled.valueText(), std::string("5"));
}

void TestChartWidgets::lowerMarkEmitsOnceAtDragEnd()
{
    auto plot = shownPlot();
    Utils::PlotMarker marker(plot.get(), Utils::PlotMarker::ModeThreshold);
    marker.setMoveable(true);
    marker.setValue(100.0);
    CountingObserver observer;
    marker.attach(&observer);
    QSignalSpy spy(&marker, &Utils::PlotMarker::valueChanged);

    const QPoint grip(100, 1);
    drag(&marker, grip, grip + QPoint(0, 40));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(observer.m_count, 1);
    const double expected = plot->invTransform(QwtPlot::yLeft, marker.geometry().bottom());
    QCOMPARE(spy.first().first().toDouble(), expected);
    QVERIFY(expected < 100 && expected > 50);
    QVERIFY(!marker.isDragging());
}

void TestChartWidgets::markerRestrictionBoundsTheDrag()
{
    auto plot = shownPlot();
    const int bottomLimit = int(std::ceil(plot->transform(QwtPlot::yLeft, 0)));
    // The default restriction holds at the bound as well: the mark never passes it.
    Utils::PlotMarker loose(plot.get(), Utils::PlotMarker::ModeThreshold);
    loose.setMoveable(true);
    loose.setValue(150.0);
    drag(&loose, QPoint(10, 1), QPoint(10, 2000));
    QCOMPARE(loose.y() + loose.height(), bottomLimit);
    QVERIFY(loose.value() >= 0);

    Utils::PlotMarker strict(plot.get(), Utils::PlotMarker::ModeThreshold);
    strict.setMoveable(true);
    strict.vSetRestrictionCustom(0);
    strict.setValue(150.0);
    drag(&strict, QPoint(10, 1), QPoint(10, 2000));
    QCOMPARE(strict.y() + strict.height(), bottomLimit);
    QVERIFY(strict.value() >= 0);

    // Upwards the top bound holds.
    drag(&strict, QPoint(10, 1), QPoint(10, -2000));
    QCOMPARE(strict.y(), int(plot->transform(QwtPlot::yLeft, 300)) + 1);
}

void TestChartWidgets::fixedMarkerReportsNothing()
{
    auto plot = shownPlot();
    Utils::PlotMarker marker(plot.get(), Utils::PlotMarker::ModeThreshold);
    marker.setValue(100.0);
    CountingObserver observer;
    marker.attach(&observer);
    QSignalSpy spy(&marker, &Utils::PlotMarker::valueChanged);
    const int top = marker.y();
    drag(&marker, QPoint(10, 1), QPoint(10, 40));
    QCOMPARE(spy.count(), 0);
    QCOMPARE(observer.m_count, 0);
    QCOMPARE(marker.y(), top);
    QCOMPARE(marker.value(), 100.0);
}

// A plot that gives way to what lies beside it gets no narrower than its least width and its
// title's longest word above the canvas, also after a new title; without a least width it keeps
// the minimum of its axes (read once the plot is laid out: a narrow plot's time axis has fewer
// labels).
void TestChartWidgets::narrowPlotKeepsItsTitleWords()
{
    QWidget row;
    auto* layout = new QHBoxLayout(&row);
    auto* plot = new Utils::Plot(&row, true);
    layout->addWidget(plot);
    row.resize(40, 300);
    row.show();
    QVERIFY(QTest::qWaitForWindowExposed(&row));
    const int axes = plot->minimumSizeHint().width();
    QwtText title(QStringLiteral("Temperature measured"));
    title.setRenderFlags(Qt::AlignCenter | Qt::TextWordWrap);
    plot->setTitle(title);
    plot->vSetNarrowestWidth(60);
    const auto whole = [plot](const QString& word) {
        const QFontMetrics metrics(plot->titleLabel()->text().usedFont(plot->titleLabel()->font()));
        return plot->titleLabel()->width() >= metrics.horizontalAdvance(word);
    };
    QTRY_VERIFY2(whole(QStringLiteral("Temperature")), qPrintable(QString::number(plot->titleLabel()->width())));
    QVERIFY(plot->width() >= 60);
    title.setText(QStringLiteral("Extraordinarily long"));
    plot->setTitle(title);
    QTRY_VERIFY2(whole(QStringLiteral("Extraordinarily")), qPrintable(QString::number(plot->titleLabel()->width())));
    plot->vSetNarrowestWidth(0);
    QCOMPARE(plot->minimumSizeHint().width(), axes);
}

// A bottom axis with steps of its own (a line's pixels 0 to 1024 in steps of 256) keeps every
// step's tick; a plot too narrow for every label labels every other step or only the range's
// ends, and labels them all again once it is wide enough.
void TestChartWidgets::steppedAxisLabelsWhatItsWidthAllows()
{
    auto plot = shownPlot(false, QSize(140, 300));
    plot->enableXAxisDisplayValue(true);
    plot->setAxisScale(QwtPlot::xBottom, 0, 1024, 256);
    plot->replot();
    const auto ticks = [&plot](QwtScaleDiv::TickType type) {
        QList<double> list = plot->axisWidget(QwtPlot::xBottom)->scaleDraw()->scaleDiv().ticks(type);
        std::sort(list.begin(), list.end());
        return list;
    };
    const auto apart = [&plot, &ticks] {
        const QwtScaleDraw* draw = plot->axisWidget(QwtPlot::xBottom)->scaleDraw();
        const QFont font = plot->axisWidget(QwtPlot::xBottom)->font();
        const QList<double> labelled = ticks(QwtScaleDiv::MajorTick);
        for (int i = 1; i < labelled.size(); ++i) {
            const double room = draw->scaleMap().transform(labelled.at(i)) - draw->scaleMap().transform(labelled.at(i - 1));
            if (room < draw->labelSize(font, labelled.at(i)).width())
                return false;
        }
        return true;
    };
    const QList<double> steps{0, 256, 512, 768, 1024};
    const QList<double> drawn = ticks(QwtScaleDiv::MajorTick) + ticks(QwtScaleDiv::MediumTick);
    for (double step : steps)
        QVERIFY2(drawn.contains(step), qPrintable(QString::number(step)));
    QVERIFY(ticks(QwtScaleDiv::MajorTick).size() < steps.size());
    QCOMPARE(ticks(QwtScaleDiv::MajorTick).first(), 0.0);
    QCOMPARE(ticks(QwtScaleDiv::MajorTick).last(), 1024.0);
    QVERIFY(apart());

    plot->resize(700, 300);
    QTRY_COMPARE(ticks(QwtScaleDiv::MajorTick), steps);
    for (double step : steps)
        QVERIFY(!ticks(QwtScaleDiv::MediumTick).contains(step));
    QVERIFY(apart());
}

// The canvas stays where it is while live samples move the time axis along: the labels at the
// axes' ends reach beyond them by as much as the steps next to an end allow, and a layout that
// followed them moved the canvas by a pixel or more as the steps went by. A mark then slipped
// from under the pointer reaching for it.
void TestChartWidgets::canvasHoldsStillAsTimeGoesBy_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<double>("top");  // of the value axis, its steps 200 apart
    QTest::newRow("wide, a step close below the top") << QSize(850, 736) << 1002.0;
    QTest::newRow("narrow, a step at the top") << QSize(300, 400) << 1000.0;
}

void TestChartWidgets::canvasHoldsStillAsTimeGoesBy()
{
    QFETCH(QSize, size);
    QFETCH(double, top);
    auto plot = shownPlot(false, size);
    plot->setAxisScale(QwtPlot::yLeft, -2, top, 200);
    const double start = QDateTime(QDate(2026, 12, 31), QTime(19, 58, 0)).toMSecsSinceEpoch();
    plot->setAxisScale(QwtPlot::xBottom, start, start + 60000);
    plot->replot();
    QApplication::processEvents();
    const QRect first = plot->canvas()->geometry();
    QStringList moved;
    // Two minutes of a live minute's window, a quarter second at a time.
    for (int step = 1; step <= 480; ++step) {
        const double left = start + 250.0 * step;
        plot->setAxisScale(QwtPlot::xBottom, left, left + 60000);
        plot->replot();
        QApplication::processEvents();
        const QRect now = plot->canvas()->geometry();
        if (now != first && moved.size() < 5)
            moved << QStringLiteral("%1 s: %2,%3 %4x%5").arg(step / 4.0).arg(now.x()).arg(now.y()).arg(now.width()).arg(now.height());
    }
    QVERIFY2(moved.isEmpty(), qPrintable(QStringLiteral("first %1,%2 %3x%4; ").arg(first.x()).arg(first.y())
                                             .arg(first.width()).arg(first.height()) + moved.join(QLatin1String("; "))));
}

void TestChartWidgets::hoverWidensThePenOnce()
{
    auto plot = shownPlot();
    Utils::PlotMarker marker(plot.get(), Utils::PlotMarker::ModeThreshold);
    marker.setMoveable(true);
    marker.setValue(100.0);
    for (int i = 0; i < 3; ++i) {
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(&marker, &enter);
        QApplication::sendEvent(&marker, &enter);
        QCOMPARE(marker.pen().width(), 3);
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(&marker, &leave);
        QCOMPARE(marker.pen().width(), 2);
    }
}

void TestChartWidgets::nonNegativeMarkerReportsZero()
{
    auto plot = shownPlot();
    plot->QwtPlot::setAxisScale(QwtPlot::yLeft, -100, 300);
    plot->replot();
    Utils::PlotMarker marker(plot.get(), Utils::PlotMarker::ModeThreshold);
    marker.setRange(-100, 300);
    marker.setMoveable(true);
    marker.vAllowedNegativeValMarkers(true);
    marker.setValue(20.0);
    QSignalSpy spy(&marker, &Utils::PlotMarker::valueChanged);
    drag(&marker, QPoint(10, 1), QPoint(10, 150));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.first().first().toDouble(), 0.0);
}

void TestChartWidgets::hintKeepsItsPrefix()
{
    auto plot = shownPlot();
    Utils::PlotMarker marker(plot.get(), Utils::PlotMarker::ModeThreshold);
    marker.setMoveable(true);
    marker.setLowerValue(100, "Off: ");
    marker.setUpperValue(200, "On: ");
    marker.setValue(100.0);
    QTest::mousePress(&marker, Qt::LeftButton, Qt::NoModifier, QPoint(10, 1));
    QCOMPARE(marker.hintText(), QString("Off: 100.00"));
    QTest::mouseRelease(&marker, Qt::LeftButton, Qt::NoModifier, QPoint(10, 1));
    marker.setValue(150.0);
    marker.setText(true);
    QTest::mousePress(&marker, Qt::LeftButton, Qt::NoModifier, QPoint(10, 1));
    QCOMPARE(marker.hintText(), QString("Off: 150.0"));
    QTest::mouseRelease(&marker, Qt::LeftButton, Qt::NoModifier, QPoint(10, 1));
}

void TestChartWidgets::noTimeMarkerReportsEveryIndex()
{
    auto plot = shownPlot();
    plot->setAxisScale(QwtPlot::xBottom, 0, 1000, 0);
    plot->replot();
    Utils::PlotMarkerNoTime marker(plot.get(), Utils::PlotMarkerNoTime::ModeThreshold);
    marker.setMoveable(true);
    marker.setValue(500.0);
    QCOMPARE(marker.width(), 4);
    QSignalSpy moving(&marker, &Utils::PlotMarkerNoTime::valueChanged);
    QSignalSpy released(&marker, &Utils::PlotMarkerNoTime::valueChangedIndex);
    drag(&marker, QPoint(1, 10), QPoint(-99, 10));
    QCOMPARE(moving.count(), 4);
    QCOMPARE(released.count(), 2);
    QCOMPARE(released.at(0).at(0).toInt(), 0);
    QCOMPARE(released.at(1).at(0).toInt(), 1);
    QVERIFY(marker.value() < 500);
    QCOMPARE(released.at(1).at(1).toDouble(), marker.value());
    marker.vSetMaxMarkers(5);
    QCOMPARE(marker.maxMarkers(), 2);
}

void TestChartWidgets::universalMarkerReportsWhileDragging()
{
    auto plot = shownPlot();
    plot->setObjectName("0");
    Utils::PlotMarkerUniversal marker(plot.get(), Utils::PlotMarkerUniversal::ModeLine);
    marker.setNoiseOrientation(Utils::PlotMarkerUniversal::Above);
    marker.setMoveable(true);
    marker.setValue(100.0);
    QCOMPARE(marker.width(), plot->width());
    QSignalSpy spy(&marker, &Utils::PlotMarkerUniversal::valueChanged);
    drag(&marker, QPoint(10, 1), QPoint(10, 41));
    QCOMPARE(spy.count(), 5);
    QVERIFY(marker.value() < 100);

    auto sideways = shownPlot();
    sideways->setObjectName("1");
    sideways->setAxisScale(QwtPlot::xBottom, 0, 1000, 0);
    sideways->replot();
    Utils::PlotMarkerUniversal vertical(sideways.get(), Utils::PlotMarkerUniversal::ModeLine);
    vertical.setMoveable(true);
    vertical.setValue(500.0);
    QCOMPARE(vertical.width(), 2);
    drag(&vertical, QPoint(0, 10), QPoint(100, 10));
    QVERIFY(vertical.value() > 500);
    Utils::PlotMarkerUniversal lower(sideways.get(), Utils::PlotMarkerUniversal::ModeLine);
    lower.setValue(100);
    QVERIFY(lower < vertical && vertical > lower && lower != vertical);
}

void TestChartWidgets::markerWithoutUsableScaleStaysPut_data()
{
    QTest::addColumn<QString>("plotName"); // "0": a horizontal mark, "1": a vertical one
    QTest::addColumn<bool>("logarithmic");
    QTest::addColumn<double>("value");
    QTest::newRow("vertical, huge value") << "1" << false << 1e300;
    QTest::newRow("vertical, zero on a log axis") << "1" << true << 0.0;
    QTest::newRow("horizontal, huge value") << "0" << false << -1e300;
    QTest::newRow("horizontal, zero on a log axis") << "0" << true << 0.0;
}

// A mark whose value the axis cannot place (a logarithm of zero, a value millions of canvases
// away) keeps a geometry the window system can hold; no pixel arithmetic overflows.
void TestChartWidgets::markerWithoutUsableScaleStaysPut()
{
    QFETCH(QString, plotName);
    QFETCH(bool, logarithmic);
    QFETCH(double, value);
    auto plot = shownPlot();
    plot->setObjectName(plotName);
    const int axis = plotName == "1" ? QwtPlot::xBottom : QwtPlot::yLeft;
    if (logarithmic)
        plot->setAxisScaleEngine(axis, new QwtLogScaleEngine);
    plot->setAxisScale(axis, 1, 1000);
    plot->replot();
    Utils::PlotMarkerUniversal marker(plot.get(), Utils::PlotMarkerUniversal::ModeLine);
    marker.setThickness(5);
    marker.setValue(value);
    marker.vItemChanged();
    const int far = 1 << 21;
    QVERIFY2(qAbs(marker.x()) < far && qAbs(marker.y()) < far,
             qPrintable(QStringLiteral("%1, %2").arg(marker.x()).arg(marker.y())));
}

QTEST_MAIN(TestChartWidgets)

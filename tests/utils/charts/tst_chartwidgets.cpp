// The plot with its navigation tools, the draggable markers, value boxes, the range selector
// and the timeline navigators, driven offscreen with scripted mouse and wheel events.
#include "PaintCounter.h"
#include "utils/charts/CurveFactory.h"
#include "utils/Observer.h"
#include "utils/charts/ChartTimeLine.h"
#include "utils/charts/ChartTimeLineIndependent.h"
#include "utils/charts/KPlotMagnifier.h"
#include "utils/charts/KPlotMagnifierXAxis.h"
#include "utils/charts/KPlotPanner.h"
#include "utils/charts/KSelectionZoomer.h"
#include "utils/charts/Plot.h"
#include "utils/charts/PlotAxisSetting.h"
#include "utils/charts/PlotMagnifier.h"
#include "utils/charts/PlotMarker.h"
#include "utils/charts/PlotMarkerNoTime.h"
#include "utils/charts/PlotMarkerUniversal.h"
#include "utils/charts/PlotSteps.h"
#include "utils/charts/RangeSelector.h"
#include "utils/charts/TimeScaleDraw.h"
#include "utils/charts/ValueMarker.h"
#include "utils/charts/ValueMarkerColor.h"
#include "utils/charts/ValueMarkerMultiList.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDateTime>
#include <QHBoxLayout>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <qwt_text.h>
#include <qwt_text_label.h>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <QWheelEvent>

#include <cmath>
#include <memory>

#include <qwt_plot_canvas.h>
#include <qwt_scale_div.h>
#include <qwt_scale_engine.h>
#include <qwt_scale_widget.h>

using Utils::Plot;

namespace {

double span(const QwtPlot& plot, int axis)
{
    const QwtScaleDiv& div = plot.axisScaleDiv(axis);
    return div.upperBound() - div.lowerBound();
}

// A shown plot of a fixed size whose scales are laid out.
std::unique_ptr<Plot> shownPlot(bool bare = false, QSize size = QSize(800, 400))
{
    auto plot = std::make_unique<Plot>(nullptr, bare);
    plot->resize(size);
    plot->show();
    if (!QTest::qWaitForWindowExposed(plot.get()))
        qWarning("plot not exposed");
    plot->replot();
    return plot;
}

void wheel(QWidget* canvas, int delta, int times = 1)
{
    for (int i = 0; i < times; ++i) {
        const QPoint pos(canvas->width() / 2, canvas->height() / 2);
        QWheelEvent event(pos, canvas->mapToGlobal(pos), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(canvas, &event);
    }
}

void mouseMove(QWidget* widget, const QPoint& pos, Qt::MouseButtons buttons)
{
    QMouseEvent event(QEvent::MouseMove, pos, widget->mapToGlobal(pos), Qt::NoButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// Drags a widget with the left button from one point to another, through a few moves; the
// positions follow the widget when it moves, as a real mouse's would.
void drag(QWidget* widget, const QPoint& from, const QPoint& to)
{
    const QPoint start = widget->mapToGlobal(from);
    QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, from);
    QPoint local = from;
    for (int i = 1; i <= 4; ++i) {
        local = widget->mapFromGlobal(start + (to - from) * i / 4);
        mouseMove(widget, local, Qt::LeftButton);
    }
    QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, widget->mapFromGlobal(start + (to - from)));
}

class CountingObserver : public Utils::Observer
{
public:
    void update(void*) override { ++m_count; }
    int m_count = 0;
};

} // namespace

class TestChartWidgets : public QObject
{
    Q_OBJECT

private slots:
    void cleanupTestCase();

    // Plot
    void plotStartsWithToolsAndLimits();
    void barePlotIgnoresToolOperations();
    void axisScaleMovesToolLimits();
    void stepTable_data();
    void stepTable();
    void recentringKeepsAboveZero();
    void recentringWithoutAnswerKeepsCentre();
    void yZoomAndWheelObeyLimits();
    void xMagnifierNeedsARange();
    void disabledToolsIgnoreTheWheel();
    void rectangleZoomNeedsHeight();
    void pannerStopsAtMaximum();
    void narrowPlotGetsOneTimeInterval();
    void zoomResetWithIndexZoomGivesEmptyRect();
    void zoomToolBarDrivesTheYAxis();
    void doubleClickResetsAndReports();
    void timeLabels_data();
    void timeLabels();
    void axisMenuStoresDateAndTime();
    void noAxisMenuOffTheAxisOrOnIndependentPlots();

    // Markers
    void markerShowsOnPositiveValues();
    void lowerMarkEmitsOnceAtDragEnd();
    void markerRestrictionBoundsTheDrag();
    void fixedMarkerReportsNothing();
    void hoverWidensThePenOnce();
    void narrowPlotKeepsItsTitleWords();
    void nonNegativeMarkerReportsZero();
    void hintKeepsItsPrefix();
    void noTimeMarkerReportsEveryIndex();
    void universalMarkerReportsWhileDragging();
    void markerWithoutUsableScaleStaysPut_data();
    void markerWithoutUsableScaleStaysPut();

    // Value boxes
    void valueBoxText_data();
    void valueBoxText();
    void listBoxTexts();
    void boxTextsFollowTheLanguage();
    void numbersInTheProgramsLanguage_data();
    void numbersInTheProgramsLanguage();
    void boxesFitTheirText_data();
    void boxesFitTheirText();
    void valueBoxPaintsItsTextOnce_data();
    void valueBoxPaintsItsTextOnce();
    void valueBoxRepaintsAlone();
    void valueBoxGrabIsNoShowing();

    // Range selector
    void selectorRefusesNarrowRanges();
    void selectorEnableWidth_data();
    void selectorEnableWidth();
    void selectorEdgeGrip();
    void selectorKeepsMinimumWidth();
    void selectorReportsWhileMovingOnlyWhenAsked();
    void selectorBandStaysInside();

    // Timeline navigators
    void timelineStartsOverThirtySeconds();
    void timelineReset_data();
    void timelineReset();
    void timelineRefusesNarrowSelection();
    void timelineSelectorRange();
    void timelineYScaleNeedsTheFlag();
    void timelineZoomStopsAtTenSeconds();
    void timelineButtonsReport();
};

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
// the minimum of its axes.
void TestChartWidgets::narrowPlotKeepsItsTitleWords()
{
    QWidget row;
    auto* layout = new QHBoxLayout(&row);
    auto* plot = new Utils::Plot(&row, true);
    layout->addWidget(plot);
    const int axes = plot->minimumSizeHint().width();
    QwtText title(QStringLiteral("Temperature measured"));
    title.setRenderFlags(Qt::AlignCenter | Qt::TextWordWrap);
    plot->setTitle(title);
    plot->vSetNarrowestWidth(60);
    row.resize(40, 300);
    row.show();
    QVERIFY(QTest::qWaitForWindowExposed(&row));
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

void TestChartWidgets::valueBoxText_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("precision");
    QTest::addColumn<bool>("hideSignal");
    QTest::addColumn<QString>("markerText");
    QTest::addColumn<QString>("expected");
    QTest::newRow("two decimals") << 3.14159 << 2 << false << QString() << "Signal 3.14";
    QTest::newRow("padded to three") << 5.0 << 0 << false << QString() << "Signal   5";
    QTest::newRow("signal hidden") << 3.14159 << 1 << true << QString() << " 3.1";
    QTest::newRow("marker text wins") << 7.0 << 0 << true << QString("Teach") << "Teach";
}

void TestChartWidgets::valueBoxText()
{
    QFETCH(double, value);
    QFETCH(int, precision);
    QFETCH(bool, hideSignal);
    QFETCH(QString, markerText);
    QFETCH(QString, expected);
    Plot plot(nullptr, true);
    Utils::ValueMarker box(&plot);
    QCOMPARE(box.parentWidget(), plot.canvas());
    QCOMPARE(box.geometry(), QRect(0, 3, 100, 30));
    box.vSetValuePrecision(precision);
    box.vHideSignal(hideSignal);
    box.vSetMarkerText(markerText);
    box.vSetValue(value, 0);
    QCOMPARE(box.oDisplayText(), expected);
}

void TestChartWidgets::valueBoxPaintsItsTextOnce_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("precision");
    QTest::addColumn<double>("next");
    QTest::newRow("integer") << 97.0 << 0 << -100.0;
    QTest::newRow("three decimals") << 1234.567 << 3 << 1234.568;
    QTest::newRow("padded") << 5.0 << 0 << 6.0;
}

// A box shown at a chart's pace paints a new text, not the one it shows already, and draws it
// as the text layout would.
void TestChartWidgets::valueBoxPaintsItsTextOnce()
{
    QFETCH(double, value);
    QFETCH(int, precision);
    QFETCH(double, next);
    auto plot = shownPlot();
    auto* box = new Utils::ValueMarker(plot.get());
    box->vSetValuePrecision(precision);
    box->show();
    PaintCounter counter;
    box->installEventFilter(&counter);
    box->vStoreValue(value, 0);
    box->vShowChangedValue();
    QTRY_VERIFY(counter.paints > 0);

    // The box as the text layout draws it: the canvas under it, its background, then the
    // text left aligned.
    QImage expected(box->size(), QImage::Format_ARGB32_Premultiplied);
    // At the box's resolution, so that the font is as large in both.
    expected.setDotsPerMeterX(qRound(box->logicalDpiX() / 0.0254));
    expected.setDotsPerMeterY(qRound(box->logicalDpiY() / 0.0254));
    expected.fill(Qt::transparent);
    plot->canvas()->render(&expected, QPoint(), QRegion(box->geometry()), QWidget::DrawWindowBackground);
    {
        QPainter painter(&expected);
        painter.setFont(box->font());
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(QColor(0, 97, 158), 2));
        const QRect area = box->geometry().translated(2, -2);
        painter.fillRect(area, QColor(255, 255, 255, 150));
        painter.drawText(area, Qt::AlignLeft, box->oDisplayText());
    }
    QImage painted(box->size(), QImage::Format_ARGB32_Premultiplied);
    painted.fill(Qt::transparent);
    box->render(&painted, QPoint(), QRegion(), QWidget::RenderFlags());
    QCOMPARE(painted, expected);

    counter.paints = 0;
    box->vStoreValue(value, 0);
    box->vShowChangedValue();
    QCoreApplication::processEvents();
    QCOMPARE(counter.paints, 0);
    box->vStoreValue(next, 0);
    box->vShowChangedValue();
    QTRY_COMPARE(counter.paints, 1);
}

// A new value repaints the box alone: it paints the canvas's picture under its half-transparent
// background itself, so the canvas under it is not painted for it.
void TestChartWidgets::valueBoxRepaintsAlone()
{
    auto plot = shownPlot();
    // A style sheet on the plot reaches the box as well.
    plot->setStyleSheet(QStringLiteral("QwtPlotCanvas { background-color: white; }"));
    auto* box = new Utils::ValueMarker(plot.get());
    box->show();
    PaintCounter boxPaints;
    box->installEventFilter(&boxPaints);
    PaintCounter canvasPaints;
    plot->canvas()->installEventFilter(&canvasPaints);
    QTRY_VERIFY(boxPaints.paints > 0);
    for (double value : {12.0, 13.0, 14.0}) {
        boxPaints.paints = 0;
        canvasPaints.paints = 0;
        box->vSetValue(value, 0);
        QTRY_COMPARE(boxPaints.paints, 1);
        QCOMPARE(canvasPaints.paints, 0);
    }
}

// A grab of the box (a screenshot, a print) paints its new text elsewhere: the window has not
// shown it yet, so the next showing still paints it there.
void TestChartWidgets::valueBoxGrabIsNoShowing()
{
    auto plot = shownPlot();
    auto* box = new Utils::ValueMarker(plot.get());
    box->show();
    PaintCounter counter;
    box->installEventFilter(&counter);
    box->vStoreValue(1, 0);
    box->vShowChangedValue();
    QTRY_VERIFY(counter.paints > 0);
    box->vStoreValue(2, 0);
    box->grab();
    counter.paints = 0;
    box->vShowChangedValue();
    QTRY_COMPARE(counter.paints, 1);
}

void TestChartWidgets::boxesFitTheirText_data()
{
    QTest::addColumn<bool>("colour");
    QTest::addColumn<QList<double>>("values");
    QTest::addColumn<int>("precision");
    QTest::newRow("value box, 101.4") << false << QList<double>{101.4} << 1;
    QTest::newRow("value box, six digits and three decimals") << false << QList<double>{-123456.789} << 3;
    QTest::newRow("colour box, three channels") << true << QList<double>{255, 255, 255} << 0;
    QTest::newRow("colour box, large channels") << true << QList<double>{-99999.5, 88888.25, 77777.75} << 0;
}

// However wide the installed font draws the text, the box holds all of it, and it keeps its
// nominal width for short texts.
void TestChartWidgets::boxesFitTheirText()
{
    QFETCH(bool, colour);
    QFETCH(QList<double>, values);
    QFETCH(int, precision);
    Plot plot(nullptr, true);
    std::unique_ptr<Utils::ValueMarkerBase> box;
    QString text;
    int nominal = 0;
    if (colour) {
        auto* c = new Utils::ValueMarkerColor(&plot);
        box.reset(c);
        nominal = c->width();
        c->vSetValueColor(values, QStringLiteral("Signal"));
        text = c->oDisplayText();
        QVERIFY(text.contains(QLatin1String("B: ")));
    } else {
        auto* v = new Utils::ValueMarker(&plot);
        box.reset(v);
        nominal = v->width();
        v->vSetValuePrecision(precision);
        v->vSetValue(values.first(), 0);
        text = v->oDisplayText();
    }
    QVERIFY(box->width() >= nominal);
    QVERIFY2(box->width() >= QFontMetrics(box->font()).horizontalAdvance(text),
             qPrintable(QStringLiteral("%1: %2 pixels").arg(text).arg(box->width())));
}

void TestChartWidgets::listBoxTexts()
{
    Plot plot(nullptr, true);
    Utils::ValueMarkerColor colour(&plot);
    QCOMPARE(colour.width(), 140);
    QCOMPARE(colour.oDisplayText(), QString("Signal 0"));
    colour.vSetValueList({1, 2, 3, 4, 5}, {0, 0, 0, 2, 0});
    QCOMPARE(colour.oDisplayText(), QString("Signal: 1 S1: 4"));
    colour.vSetValueList({1, 2}, {2, 2});
    QCOMPARE(colour.oDisplayText(), QString());
    colour.vSetValueColor({7}, "Red");
    QCOMPARE(colour.oDisplayText(), QString("Red  7"));
    colour.vSetValueColor({1, 2.5, 3, 4}, "x");
    QCOMPARE(colour.oDisplayText(), QString("R: 1  G: 2.5  B: 3"));
    colour.vSetValue(1.234567, 0);
    QCOMPARE(colour.oDisplayText(), QString("Signal: 1.23457"));
    Utils::ValueMarkerMultiList list(&plot);
    QCOMPARE(list.width(), 770);
    list.vSetValueList({1, 2, 3, 4}, {0, 0, 0, 2}, {});
    QCOMPARE(list.oDisplayText(), QString("Signal: 1 S1: 4"));
}

namespace {
// The value boxes' texts in upper case, as a language switch changes them.
class UpperCaseBoxTexts : public QTranslator
{
public:
    QString translate(const char* context, const char* sourceText, const char*, int) const override
    {
        return QByteArray(context) == "Utils::ValueMarkerBase" ? QString::fromLatin1(sourceText).toUpper() : QString();
    }
    bool isEmpty() const override { return false; }
};
} // namespace

// The boxes name the signal in the language installed, at once, before the next value comes.
void TestChartWidgets::boxTextsFollowTheLanguage()
{
    Plot plot(nullptr, true);
    Utils::ValueMarker box(&plot);
    box.vSetValuePrecision(1);
    box.vSetValue(12.5, 0);
    Utils::ValueMarkerColor colour(&plot);
    colour.vSetValue(3.0, 0);
    Utils::ValueMarkerMultiList list(&plot);
    list.vSetValueList({1, 2, 3, 4}, {0, 0, 0, 2}, {});
    QCOMPARE(box.oDisplayText(), QStringLiteral("Signal 12.5"));
    UpperCaseBoxTexts translator;
    QCoreApplication::installTranslator(&translator);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QCOMPARE(box.oDisplayText(), QStringLiteral("SIGNAL 12.5"));
    QCOMPARE(colour.oDisplayText(), QStringLiteral("SIGNAL: 3"));
    QCOMPARE(list.oDisplayText(), QStringLiteral("SIGNAL: 1 S1: 4"));
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(colour.oDisplayText(), QStringLiteral("Signal: 3"));
}

// The numbers of the value boxes and of a dragged mark's hint show the decimal mark of the
// program's language and no group separators, as the parameter tree shows its numbers.
void TestChartWidgets::numbersInTheProgramsLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("colour");
    QTest::addColumn<QString>("hint");
    QTest::newRow("English") << "en_US" << "Signal 7962.5" << "Signal: 12345.7" << "Off: 1500.0";
    QTest::newRow("German") << "de_DE" << "Signal 7962,5" << "Signal: 12345,7" << "Off: 1500,0";
}

void TestChartWidgets::numbersInTheProgramsLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, box);
    QFETCH(QString, colour);
    QFETCH(QString, hint);
    QLocale::setDefault(QLocale(language));
    Plot plot(nullptr, true);
    Utils::ValueMarker valueBox(&plot);
    valueBox.vSetValuePrecision(1);
    valueBox.vSetValue(7962.5, 0);
    Utils::ValueMarkerColor colourBox(&plot);
    colourBox.vSetValue(12345.67, 0);
    const QString boxText = valueBox.oDisplayText();
    const QString colourText = colourBox.oDisplayText();
    auto shown = shownPlot();
    Utils::PlotMarker marker(shown.get(), Utils::PlotMarker::ModeThreshold);
    marker.setMoveable(true);
    marker.setLowerValue(1500, "Off: ");
    marker.setValue(1500.0);
    marker.setText(true);
    QTest::mousePress(&marker, Qt::LeftButton, Qt::NoModifier, QPoint(10, 1));
    const QString hintText = marker.hintText();
    QTest::mouseRelease(&marker, Qt::LeftButton, Qt::NoModifier, QPoint(10, 1));
    QLocale::setDefault(QLocale::c());
    QCOMPARE(boxText, box);
    QCOMPARE(colourText, colour);
    QCOMPARE(hintText, hint);
}

void TestChartWidgets::selectorRefusesNarrowRanges()
{
    QWidget parent;
    parent.resize(800, 60);
    Utils::RangeSelector selector(&parent);
    QSignalSpy spy(&selector, &Utils::RangeSelector::vRange);
    const QRect before = selector.geometry();
    selector.vSetRange(10, 39, true);
    QCOMPARE(spy.count(), 0);
    QCOMPARE(selector.geometry(), before);
    selector.vSetRange(10, 40, true);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.first().at(0).toDouble(), 10.0);
    QCOMPARE(spy.first().at(1).toDouble(), 40.0);
    QCOMPARE(selector.geometry().left(), 10);
    QCOMPARE(selector.geometry().right(), 40);
    QCOMPARE(selector.height(), 60);
}

void TestChartWidgets::selectorEnableWidth_data()
{
    QTest::addColumn<int>("parentWidth");
    QTest::addColumn<int>("right");
    QTest::newRow("699") << 699 << 200;
    QTest::newRow("700") << 700 << 480;
}

void TestChartWidgets::selectorEnableWidth()
{
    QFETCH(int, parentWidth);
    QFETCH(int, right);
    QWidget parent;
    parent.resize(parentWidth, 60);
    Utils::RangeSelector selector(&parent);
    QSignalSpy spy(&selector, &Utils::RangeSelector::vRange);
    selector.vSetEnabled(true);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.first().at(0).toDouble(), 0.0);
    QCOMPARE(spy.first().at(1).toDouble(), double(right));
    QVERIFY(!selector.isHidden());
    selector.vSetEnabled(false);
    QVERIFY(selector.isHidden());
}

void TestChartWidgets::selectorEdgeGrip()
{
    QWidget parent;
    parent.resize(800, 60);
    Utils::RangeSelector selector(&parent);
    selector.vSetRange(100, 300, false);
    // Five pixels off the edge grips nothing: the press goes on to the parent's own tools.
    drag(&parent, QPoint(95, 30), QPoint(55, 30));
    QCOMPARE(selector.geometry().left(), 100);
    drag(&parent, QPoint(96, 30), QPoint(56, 30));
    QCOMPARE(selector.geometry().left(), 56);
    QCOMPARE(selector.geometry().right(), 300);
}

void TestChartWidgets::selectorKeepsMinimumWidth()
{
    QWidget parent;
    parent.resize(800, 60);
    Utils::RangeSelector selector(&parent);
    selector.vSetRange(100, 300, false);
    drag(&parent, QPoint(100, 30), QPoint(700, 30));
    QCOMPARE(selector.geometry().right(), 300);
    QCOMPARE(selector.width(), 30);
    drag(&parent, QPoint(300, 30), QPoint(0, 30));
    QVERIFY(selector.width() >= 30);
    QCOMPARE(selector.geometry().left(), 271);
}

void TestChartWidgets::selectorReportsWhileMovingOnlyWhenAsked()
{
    QWidget parent;
    parent.resize(800, 60);
    Utils::RangeSelector selector(&parent);
    selector.vSetRange(100, 300, false);
    QSignalSpy spy(&selector, &Utils::RangeSelector::vRange);
    drag(&parent, QPoint(200, 30), QPoint(240, 30));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.last().at(0).toDouble(), 140.0);
    QCOMPARE(spy.last().at(1).toDouble(), 340.0);
    spy.clear();
    selector.vUpdateWhileMoving(true);
    QVERIFY(selector.bUpdateWhileMoving());
    drag(&parent, QPoint(200, 30), QPoint(240, 30));
    QCOMPARE(spy.count(), 5);

    QSignalSpy doubleClicks(&selector, &Utils::RangeSelector::rangeSelectorDoubleClicked);
    QTest::mouseDClick(&selector, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    QCOMPARE(doubleClicks.count(), 1);
}

void TestChartWidgets::selectorBandStaysInside()
{
    QWidget parent;
    parent.resize(800, 60);
    Utils::RangeSelector selector(&parent);
    selector.vSetRange(100, 300, false);
    drag(&parent, QPoint(200, 30), QPoint(2000, 30));
    QCOMPARE(selector.geometry().right(), 799);
    QCOMPARE(selector.width(), 201);
    drag(&parent, QPoint(700, 30), QPoint(-2000, 30));
    QCOMPARE(selector.geometry().left(), 0);
}

namespace {

template <typename T>
std::unique_ptr<T> shownTimeline()
{
    auto timeline = std::make_unique<T>();
    timeline->resize(900, 126);
    timeline->show();
    if (!QTest::qWaitForWindowExposed(timeline.get()))
        qWarning("timeline not exposed");
    QCoreApplication::processEvents();
    return timeline;
}

// Time of one pixel on the overview.
double pixelTime(Utils::ChartTimeLineBase& timeline)
{
    const QwtScaleDiv& div = timeline.poPlot().axisScaleDiv(QwtPlot::xBottom);
    return div.range() / timeline.poPlot().canvas()->width();
}

} // namespace

void TestChartWidgets::timelineStartsOverThirtySeconds()
{
    const double before = double(QDateTime::currentMSecsSinceEpoch());
    auto timeline = shownTimeline<Utils::ChartTimeLine>();
    const double after = double(QDateTime::currentMSecsSinceEpoch());
    const double pixel = pixelTime(*timeline);
    QVERIFY(timeline->s64LeftRange() >= before - 2 * pixel && timeline->s64LeftRange() <= after + 2 * pixel);
    QVERIFY(std::fabs(timeline->s64RightRange() - timeline->s64LeftRange() - 30000) <= 2 * pixel);
    for (const char* name : {"PB_First", "PB_Prev", "PB_Next", "PB_Last"})
        QVERIFY(!timeline->findChild<QPushButton*>(name)->isEnabled());
    QVERIFY(timeline->poCurveFactory());
    QCOMPARE(timeline->poCurveFactory()->poPlotter(), &timeline->poPlot());
}

void TestChartWidgets::timelineReset_data()
{
    QTest::addColumn<bool>("independent");
    QTest::newRow("time charts") << false;
    QTest::newRow("independent plots") << true;
}

void TestChartWidgets::timelineReset()
{
    QFETCH(bool, independent);
    std::unique_ptr<Utils::ChartTimeLineBase> timeline;
    if (independent)
        timeline = shownTimeline<Utils::ChartTimeLineIndependent>();
    else
        timeline = shownTimeline<Utils::ChartTimeLine>();
    QSignalSpy jump(timeline.get(), &Utils::ChartTimeLineBase::jumpToPlottingArea);
    QSignalSpy range(timeline.get(), &Utils::ChartTimeLineBase::vRangeChanged);
    const double before = double(QDateTime::currentMSecsSinceEpoch());
    timeline->zoomResetButtonClicked();
    QCOMPARE(span(timeline->poPlot(), QwtPlot::xBottom), 60000.0);
    const double pixel = pixelTime(*timeline);
    QVERIFY(std::fabs(timeline->s64LeftRange() - before) <= 2 * pixel + 1000);
    QVERIFY(std::fabs(timeline->s64RightRange() - timeline->s64LeftRange() - 10000) <= 2 * pixel);
    QVERIFY(range.count() >= 1);
    QCOMPARE(jump.count(), independent ? 0 : 1);
}

void TestChartWidgets::timelineRefusesNarrowSelection()
{
    auto timeline = shownTimeline<Utils::ChartTimeLine>();
    const double left = timeline->s64LeftRange();
    QSignalSpy range(timeline.get(), &Utils::ChartTimeLineBase::vRangeChanged);
    timeline->vSetRange(left + 1000, left + 1000 + 20 * pixelTime(*timeline), true);
    QCOMPARE(range.count(), 0);
    QCOMPARE(timeline->s64LeftRange(), left);
    timeline->vSetRange(left + 1000, left + 11000, true);
    QCOMPARE(range.count(), 1);
    QVERIFY(std::fabs(range.first().at(0).toDouble() - (left + 1000)) <= 2 * pixelTime(*timeline));
}

void TestChartWidgets::timelineSelectorRange()
{
    auto timeline = shownTimeline<Utils::ChartTimeLineIndependent>();
    const QwtScaleDiv before = timeline->poPlot().axisScaleDiv(QwtPlot::xBottom);
    const double left = timeline->s64LeftRange();
    timeline->setSelectorRange(left + 5000, left + 15000, false);
    QCOMPARE(timeline->poPlot().axisScaleDiv(QwtPlot::xBottom), before);
    QVERIFY(std::fabs(timeline->s64LeftRange() - (left + 5000)) <= 2 * pixelTime(*timeline));

    timeline->setSelectorRange(left - 50000, left + 100000, true);
    QCOMPARE(timeline->poPlot().axisScaleDiv(QwtPlot::xBottom).lowerBound(), left - 50000);
    QCOMPARE(timeline->poPlot().axisScaleDiv(QwtPlot::xBottom).upperBound(), left + 100000);
}

void TestChartWidgets::timelineYScaleNeedsTheFlag()
{
    auto timeline = shownTimeline<Utils::ChartTimeLine>();
    const double before = span(timeline->poPlot(), QwtPlot::yLeft);
    timeline->vSetYAxisScale(10, 5);
    QCOMPARE(span(timeline->poPlot(), QwtPlot::yLeft), before);
    timeline->updateYscaleRange(true);
    timeline->vSetYAxisScale(10, 5);
    QCOMPARE(timeline->poPlot().axisScaleDiv(QwtPlot::yLeft).lowerBound(), 5.0);
    QCOMPARE(timeline->poPlot().axisScaleDiv(QwtPlot::yLeft).upperBound(), 10.0);
}

void TestChartWidgets::timelineZoomStopsAtTenSeconds()
{
    auto timeline = shownTimeline<Utils::ChartTimeLine>();
    QSignalSpy scale(timeline.get(), &Utils::ChartTimeLineBase::vScaleUpdated);
    auto* zoomIn = timeline->findChild<QPushButton*>("zoomPlusButton");
    for (int i = 0; i < 20; ++i)
        zoomIn->click();
    const double narrowest = span(timeline->poPlot(), QwtPlot::xBottom);
    QVERIFY(narrowest >= 10000);
    QVERIFY(narrowest < 10000 / 0.8);
    QVERIFY(scale.count() >= 1);
    // The zoom keeps the overview where it was (no mouse over the canvas yet).
    const double middle = timeline->poPlot().axisScaleDiv(QwtPlot::xBottom).lowerBound() + narrowest / 2;
    QVERIFY(std::fabs(middle - double(QDateTime::currentMSecsSinceEpoch())) < 60000);
    timeline->findChild<QPushButton*>("zoomMinusButton")->click();
    QVERIFY(span(timeline->poPlot(), QwtPlot::xBottom) > narrowest);
}

void TestChartWidgets::timelineButtonsReport()
{
    auto timeline = shownTimeline<Utils::ChartTimeLine>();
    QSignalSpy first(timeline.get(), &Utils::ChartTimeLineBase::vActionFirst);
    QSignalSpy prev(timeline.get(), &Utils::ChartTimeLineBase::vActionPrev);
    QSignalSpy next(timeline.get(), &Utils::ChartTimeLineBase::vActionNext);
    QSignalSpy last(timeline.get(), &Utils::ChartTimeLineBase::vActionLast);
    timeline->vEnableFirst(true);
    timeline->vEnablePrev(true);
    timeline->vEnableNext(true);
    timeline->vEnableLast(true);
    for (const char* name : {"PB_First", "PB_Prev", "PB_Next", "PB_Last", "PB_Next"})
        timeline->findChild<QPushButton*>(name)->click();
    QCOMPARE(first.count(), 1);
    QCOMPARE(prev.count(), 1);
    QCOMPARE(next.count(), 2);
    QCOMPARE(last.count(), 1);
    timeline->vSetCursorUpdate(true);
    QVERIFY(timeline->bCursorUpdate());
}

QTEST_MAIN(TestChartWidgets)
#include "tst_chartwidgets.moc"

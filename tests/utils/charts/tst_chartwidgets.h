// The plot with its navigation tools, the draggable markers, value boxes, the range selector
// and the timeline navigators, driven offscreen with scripted mouse and wheel events.

#pragma once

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

namespace TstChartWidgetsSupport {

inline double span(const QwtPlot& plot, int axis)
{
    const QwtScaleDiv& div = plot.axisScaleDiv(axis);
    return div.upperBound() - div.lowerBound();
}

// A shown plot of a fixed size whose scales are laid out.
inline std::unique_ptr<Plot> shownPlot(bool bare = false, QSize size = QSize(800, 400))
{
    auto plot = std::make_unique<Plot>(nullptr, bare);
    plot->resize(size);
    plot->show();
    if (!QTest::qWaitForWindowExposed(plot.get()))
        qWarning("plot not exposed");
    plot->replot();
    return plot;
}

inline void wheel(QWidget* canvas, int delta, int times = 1)
{
    for (int i = 0; i < times; ++i) {
        const QPoint pos(canvas->width() / 2, canvas->height() / 2);
        QWheelEvent event(pos, canvas->mapToGlobal(pos), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(canvas, &event);
    }
}

inline void mouseMove(QWidget* widget, const QPoint& pos, Qt::MouseButtons buttons)
{
    QMouseEvent event(QEvent::MouseMove, pos, widget->mapToGlobal(pos), Qt::NoButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// Drags a widget with the left button from one point to another, through a few moves; the
// positions follow the widget when it moves, as a real mouse's would.
inline void drag(QWidget* widget, const QPoint& from, const QPoint& to)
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

} // namespace TstChartWidgetsSupport

using namespace TstChartWidgetsSupport;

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
    void steppedAxisLabelsWhatItsWidthAllows();
    void canvasHoldsStillAsTimeGoesBy_data();
    void canvasHoldsStillAsTimeGoesBy();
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
    void shownBoxFollowsWhatItsTextIsMadeOf_data();
    void shownBoxFollowsWhatItsTextIsMadeOf();
    void boxesFitTheirText_data();
    void boxesFitTheirText();
    void valueBoxPaintsItsTextOnce_data();
    void valueBoxPaintsItsTextOnce();
    void valueBoxDrawsAReadingAgainAsTheTextLayout();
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

// The live multi-signal time chart: appending with gap and invalid markers, the history cut,
// the text forms, timeline paging, the scroll-area and dock layouts and the per-plot looks,
// driven offscreen at a fixed size.

#pragma once

#include "PaintCounter.h"
#include "utils/charts/CustomCurve.h"
#include "utils/charts/LiveSegmentPainter.h"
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
#include <qwt_scale_map.h>

using Utils::Charts::GenericChart;
using Utils::ValueOverTime;

namespace TstGenericChartSupport {

inline double now()
{
    return double(QDateTime::currentMSecsSinceEpoch());
}

// A chart in the scroll-area layout, one plot per row, shown at a fixed size.
inline std::unique_ptr<GenericChart> shownChart(int count, bool rightMarkers = false)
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

inline Utils::ChartTimeLine* timelineOf(QWidget* host)
{
    return host->findChild<Utils::ChartTimeLine*>();
}

inline QPushButton* timelineButton(QWidget* host, const char* name)
{
    Utils::ChartTimeLine* timeline = timelineOf(host);
    return timeline ? timeline->findChild<QPushButton*>(name) : nullptr;
}

// The value markers of a plot in creation order: with right markers the right one comes first.
inline QList<Utils::ValueMarker*> markers(GenericChart& chart, int plot)
{
    // The value marker has no meta-object of its own: find it by its C++ type.
    QList<Utils::ValueMarker*> out;
    for (QObject* child : chart.poPlot(plot)->canvas()->children())
        if (auto* marker = dynamic_cast<Utils::ValueMarker*>(child))
            out << marker;
    return out;
}

inline QwtPlotCurve* firstCurve(const QwtPlot& plot)
{
    const QwtPlotItemList items = plot.itemList(QwtPlotItem::Rtti_PlotCurve);
    return items.isEmpty() ? nullptr : static_cast<QwtPlotCurve*>(items.first());
}

inline QList<QPointF> samples(const ValueOverTime* s)
{
    QList<QPointF> out;
    for (int i = 0; i < s->size(); ++i)
        out << QPointF(s->pxData()[i], s->pyData()[i]);
    return out;
}

inline ValueOverTime series(const QList<QPointF>& points)
{
    ValueOverTime s;
    for (const QPointF& p : points)
        s.vAppend(p.y(), p.x());
    return s;
}

inline ValueOverTime ramp(int n, double from, double step)
{
    ValueOverTime s;
    for (int i = 0; i < n; ++i)
        s.vAppend(i % 100, from + i * step);
    return s;
}

} // namespace TstGenericChartSupport

using namespace TstGenericChartSupport;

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
    void steadyBoxShowsTheCanvasUnderIt_data();
    void steadyBoxShowsTheCanvasUnderIt();
    void steadySamplesPaintWhatTheyChange();
    void signalWithoutNewSamplesPaintsNothing();
    void overviewDrawsWhatReachesAPixel();
    void followingRepaintsOnlyWhatMoves();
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

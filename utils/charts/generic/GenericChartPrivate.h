// What the parts of GenericChart share: its private data and the limits and helpers its
// sections use. Only the chart's own sources include it.
#pragma once


#include "utils/ComboEntriesWhole.h"
#include "utils/charts/ChartHistory.h"

#include "utils/charts/CurveFactory.h"
#include "utils/charts/CustomCurve.h"
#include "utils/charts/ValueOverTime.h"
#include "utils/charts/ChartTimeLine.h"
#include "utils/charts/KPlotMagnifierXAxis.h"
#include "utils/charts/LiveSegmentPainter.h"
#include "utils/charts/Plot.h"
#include "utils/charts/PlotRowLayout.h"
#include "utils/charts/TimelinePager.h"
#include "utils/charts/ValueMarker.h"
#include "utils/charts/generic/ChartTextForm.h"
#include "utils/charts/generic/IndependentTimeLineForm.h"
#include "utils/charts/ZoomButtons.h"

#include <QComboBox>
#include <QDateTime>
#include <QDebug>
#include <QDockWidget>
#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMainWindow>
#include <QPointer>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QVBoxLayout>

#include <memory>
#include <vector>

#include <qwt_plot_curve.h>
#include <qwt_scale_div.h>
#include <qwt_scale_draw.h>
#include <qwt_scale_widget.h>
#include <qwt_text.h>

namespace Utils {
namespace Charts {

namespace {

const int historyLimit = ChartHistory::limit;
const int historyCut = ChartHistory::cut;
const double gapMarker = -1500;
const double noMeasurement = -15000;
const double keepSecondValue = -65000;
const double gapLimit = 15000;
const double jumpLimit = 1500;
// Milliseconds between two drawings of the newest samples.
const int drawInterval = 20;
const double timelineBaseline = -35000;

// A series read from a text keeps at most the chart's history: the newest samples.
inline void vKeepHistory(ValueOverTime& series)
{
    if (series.size() > historyLimit)
        series.vEraseFirstValues(series.size() - historyLimit);
}

// No min-width: the shown list keeps the width its entries need (ComboEntriesWhole).
const char* const comboBordered =
    "QComboBox { border: 1px solid gray; border-radius: 3px; padding: 0px 0px 0px 0px; }";
const char* const comboBorderless =
    "QComboBox { border: 0px solid gray; border-radius: 0px; padding: 0px 0px 0px 0px; min-width: 0px; }";

inline double dNow()
{
    return double(QDateTime::currentMSecsSinceEpoch());
}

} // namespace

class GenericChartPrivate
{
public:
    QList<QPointer<Plot>> plots;
    QList<QScrollArea*> rowScrollAreas;
    QList<CurveFactory*> curveFactories;
    QPointer<ChartTimeLine> timeline;
    QList<ValueOverTime*> series;
    QList<ValueOverTime*> extraSeries;
    QList<ValueMarker*> valueMarkers;
    QList<ValueMarker*> rightValueMarkers;
    // Plot containers, their header widgets and the docks belong to the dock host when there is
    // one, and go with it.
    QList<QPointer<QVBoxLayout>> plotContainerLayouts;
    QList<QPointer<QComboBox>> timelineComboBoxes;
    QList<QPointer<QWidget>> timelineButtonBoxes;
    std::vector<std::unique_ptr<IndependentTimeLineForm>> timelineButtonForms;
    QList<QPointer<QPushButton>> statusIconButtons;
    QList<QPointer<QLabel>> statusTextLabels;
    QList<QPointer<QLabel>> chartLabels;
    QList<QwtPlotCurve*> xLines;
    bool plotting = true;
    bool following = false;
    double rangeLeft = 0;
    double rangeRight = 0;
    QList<double> drawnFrom;
    // Per plot the samples its series keeps at most.
    QList<int> historyLimits;
    // A curve that waits with its newest samples (they would change nothing it shows yet): the
    // last sample it drew and that sample's time; a series changed otherwise since ends the wait.
    struct HeldDraw
    {
        int from = -1;
        double time = 0;

        // The sample the curve waits at, -1 when it does not wait (any more).
        int nWaitingAt(const ValueOverTime& s) const
        {
            return from >= 0 && from < s.size() && s.pxData()[from] == time ? from : -1;
        }
        // Waits at sample `index` of s; -1 ends the wait.
        void vHold(const ValueOverTime& s, int index)
        {
            from = index;
            if (index >= 0)
                time = s.pxData()[index];
        }
        // The first `count` samples were cut off the series.
        void vCut(int count) { from = from >= count ? from - count : -1; }
    };
    // Per plot its own curve, which waits behind the overview while its samples move neither its
    // value nor, at a held value, its end by a held line's step (they are drawn with the next
    // that does).
    QList<HeldDraw> plotHeld;
    // Per signal its overview curve, which waits while its newest samples reach less than a
    // pixel past those it drew, or at a held value less than a held line's step (they are drawn
    // with the first sample that reaches it).
    QList<HeldDraw> overviewHeld;
    // Per signal, its series' revision when the live drawing last saw it: a series without a
    // change since draws nothing (a signal whose samples come another way, a profile, a pause).
    QList<quint64> drawnRevision;
    QList<double> drawnFromExtra;
    bool filling = true;
    QList<int> layoutRows;
    bool enabled = true;
    int timelineReplots = 0;
    int rightAxisPlot = 0;
    bool docksFixedSize = false;
    bool replotAfterDrawing = false;
    bool centralFirst = false;
    // The signal whose samples set the time frame (setTimeSignal).
    int timeSignal = 0;
    int zoomBarPlot = 1;
    QList<QPointer<QDockWidget>> docks;
    bool hostLost = false;
    QList<int> dockPlots; // the plot each dock holds
    QPointer<QPushButton> zoomInButton;
    LiveSegmentPainter* livePainter = nullptr;
    // The value boxes whose values changed since they were last shown; they are shown at the
    // chart's drawing pace, not once per sample: with the drawing of the newest samples, so
    // that curves and boxes reach the screen in one paint, or by this timer when nothing is
    // drawn meanwhile (paused, paged back).
    QTimer* markerTimer = nullptr;
    QVector<bool> markersPending;
    std::unique_ptr<TimelinePager> pager;
    // An open batch of appends: its depth, whether the stream asked for drawing, and per plot the
    // marker values the last append of the batch left.
    struct PendingMarker
    {
        bool set = false;
        double value = 0;
        double second = 0;
    };
    int batchDepth = 0;
    bool batchDrawWanted = false;
    QVector<PendingMarker> batchMarkers;

    GenericChartPrivate()
        : timeline(new ChartTimeLine(nullptr))
    {
    }

    // Signal k's curves draw on from its drawn-from index.
    void vEndWaits(int k)
    {
        plotHeld[k].from = -1;
        overviewHeld[k].from = -1;
    }
    // The overview is drawn whole, waiting samples with it: its curves draw on from their
    // drawn-from indexes.
    void vEndOverviewWaits()
    {
        for (HeldDraw& held : overviewHeld)
            held.from = -1;
    }
    CustomCurve* poPlotCurve(int k) const { return curveFactories[k]->poCurve(series[k]); }
    ValueOverTime* timeSeries() const { return series[timeSignal]; }
    CustomCurve* poTimelineCurve(int k) const { return timeline->poCurveFactory()->poCurve(series[k]); }
};

} // namespace Charts
} // namespace Utils

#include "utils/charts/generic/GenericChart.h"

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
void vKeepHistory(ValueOverTime& series)
{
    if (series.size() > historyLimit)
        series.vEraseFirstValues(series.size() - historyLimit);
}

// No min-width: the shown list keeps the width its entries need (ComboEntriesWhole).
const char* const comboBordered =
    "QComboBox { border: 1px solid gray; border-radius: 3px; padding: 0px 0px 0px 0px; }";
const char* const comboBorderless =
    "QComboBox { border: 0px solid gray; border-radius: 0px; padding: 0px 0px 0px 0px; min-width: 0px; }";

double dNow()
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

    CustomCurve* poPlotCurve(int k) const { return curveFactories[k]->poCurve(series[k]); }
    ValueOverTime* timeSeries() const { return series[timeSignal]; }
    CustomCurve* poTimelineCurve(int k) const { return timeline->poCurveFactory()->poCurve(series[k]); }
};

GenericChart::GenericChart(int count, QWidget* parent, QMainWindow* dockHost, bool rightMarkers, bool centralFirst)
    : QWidget(parent)
    , d(new GenericChartPrivate)
{
    TimelinePager::Hooks hooks;
    hooks.source = [this] { return d->timeSeries(); };
    hooks.apply = [this](double left, double right) { timeLineRangeUpdated(left, right); };
    hooks.setPlotting = [this](bool on) { d->plotting = on; };
    hooks.resetDrawn = [this] {
        for (int k = 0; k < this->count(); ++k)
            d->drawnFrom[k] = d->series[k]->size() - 1;
    };
    d->pager.reset(new TimelinePager(d->timeline, hooks));
    // The chart works on signal 0 from the start: it always has at least one.
    if (count < 1)
        count = 1;
    m_poDockHost = dockHost;
    if (m_poDockHost) {
        m_poDockHost->setDockNestingEnabled(false);
        // A widget announces its end before its children go: the plots are taken out in time
        // (unless the chart itself goes with the host).
        connect(m_poDockHost, &QObject::destroyed, this, [this, dockHost] {
            if (!dockHost->isAncestorOf(this))
                vKeepPlotsFromHost();
        });
    }
    m_bLabels = false;
    d->centralFirst = centralFirst;
    d->livePainter = new LiveSegmentPainter(this);
    d->markerTimer = new QTimer(this);
    d->markerTimer->setSingleShot(true);
    d->markerTimer->setInterval(2 * drawInterval);
    connect(d->markerTimer, &QTimer::timeout, this, &GenericChart::vShowPendingMarkers);

    for (int k = 0; k < count; ++k) {
        Plot* plot = new Plot(this, false);
        plot->setStyleSheet("QwtPlotCanvas {background-color: white;} ");
        d->plots.append(plot);
        d->drawnFrom.append(0);
        d->drawnFromExtra.append(0);
        d->curveFactories.append(new CurveFactory(plot));
        d->series.append(new ValueOverTime);
        if (rightMarkers)
            d->rightValueMarkers.append(new ValueMarker(plot));
        d->valueMarkers.append(new ValueMarker(plot));
        if (m_poDockHost) {
            plot->setMinimumHeight(170);
            plot->setMinimumWidth(100);
        } else {
            plot->setMinimumHeight(100);
            plot->setMinimumWidth(460);
        }
        plot->axisWidget(QwtPlot::yLeft)->setMargin(0);
        plot->axisScaleDraw(QwtPlot::yLeft)->setSpacing(0);
        plot->setMinimumWidth(200);

        connect(plot, &Plot::axisChanged, this, &GenericChart::axisChanged);
        connect(plot, &Plot::getMouseCoordinate, this, &GenericChart::slotGetMouseCoordinate);
        connect(plot, &Plot::zoomRectangle, this, &GenericChart::zoomRectangleSet);
        connect(plot, qOverload<int>(&Plot::SignalsetBaselineTo), this, &GenericChart::setBaselineTo);
        connect(plot, &Plot::zoomCenterSignalEvent, this, &GenericChart::zoomCenterSlotEvent);
        connect(plot, qOverload<double, int>(&Plot::zoomCenterRightSignalEvent), this,
                &GenericChart::zoomCenterRightSlotEvent);
        connect(plot, &Plot::changeXSignal, this, &GenericChart::SetXTimeline);
        connect(plot, &Plot::plotUltraZoomed, this, &GenericChart::slotUltraZoom);
        connect(plot, &Plot::IndependentPlotDoubleClick, this, &GenericChart::IndependentPlotDoubleClickSlot);
        connect(plot, &Plot::zommResetForNoiseLine, this, &GenericChart::vSlotZommResetForNoiseLine);
    }

    d->docksFixedSize = false;
    if (m_poDockHost) {
        d->timeline->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        m_poDockHost->setCorner(Qt::TopLeftCorner, Qt::LeftDockWidgetArea);
        m_poDockHost->setCorner(Qt::BottomLeftCorner, Qt::LeftDockWidgetArea);
        m_poDockHost->setCorner(Qt::TopRightCorner, Qt::RightDockWidgetArea);
        m_poDockHost->setCorner(Qt::BottomRightCorner, Qt::RightDockWidgetArea);
    }

    vInitMembers();

    m_oRedrawPause.setInterval(500);
    m_oRedrawPause.setSingleShot(true);
    connect(&m_oRedrawPause, &QTimer::timeout, this, &GenericChart::sendDelayValue);
    m_bDrawingPaused = false;
    m_bChartUpdate = true;
}

GenericChart::~GenericChart()
{
    qDeleteAll(d->curveFactories);
    d->curveFactories.clear();
    for (const QPointer<Plot>& plot : d->plots)
        delete plot.data();
    delete d->timeline.data();
    // Nothing draws from the series any more: free them.
    qDeleteAll(d->series);
    qDeleteAll(d->extraSeries);
    for (const QPointer<QComboBox>& box : d->timelineComboBoxes)
        if (box && !box->parent())
            delete box.data();
    for (const QPointer<QWidget>& box : d->timelineButtonBoxes)
        if (box && !box->parent())
            delete box.data();
    delete d;
}

void GenericChart::vKeepPlotsFromHost()
{
    d->hostLost = true;
    for (const QPointer<Plot>& plot : d->plots) {
        if (plot) {
            plot->hide();
            plot->setParent(this);
        }
    }
    if (d->timeline) {
        d->timeline->hide();
        d->timeline->setParent(this);
    }
}

void GenericChart::vInitMembers()
{
    clear();
    for (int k = 0; k < count(); ++k) {
        d->plots[k]->setAutoReplot(false);
        QPen pen;
        pen.setCosmetic(true);
        pen.setWidth(1);
        pen.setJoinStyle(Qt::RoundJoin);
        pen.setColor(d->filling ? QColor(188, 0, 0) : QColor(Qt::black));
        QColor fill(188, 0, 0);
        fill.setAlpha(20);
        const QBrush brush(fill, Qt::SolidPattern);
        CustomCurve* curve = d->curveFactories[k]->poAttachData(d->series[k]);
        curve->setPen(pen);
        // A pause in the data breaks the curve; its markers are not drawn.
        curve->vSetBreakValue(gapMarker);
        if (d->filling)
            curve->setBrush(brush);
        CustomCurve* overview = d->timeline->poCurveFactory()->poAttachData(d->series[k]);
        overview->vSetBreakValue(gapMarker);
        overview->setPen(pen);
        if (d->filling)
            overview->setBrush(brush);
        overview->setBaseline(timelineBaseline);
    }
    ChartTimeLine* t = d->timeline;
    connect(t, &ChartTimeLine::vRangeChanged, this, &GenericChart::timeLineRangeUpdated);
    connect(t, &ChartTimeLine::vScaleUpdated, this, &GenericChart::timeLineScaleUpdated);
    connect(t, &ChartTimeLine::vActionNext, this, &GenericChart::actionNext);
    connect(t, &ChartTimeLine::vActionPrev, this, &GenericChart::actionPrev);
    connect(t, &ChartTimeLine::vActionFirst, this, &GenericChart::actionFirst);
    connect(t, &ChartTimeLine::vActionLast, this, &GenericChart::actionLast);
    connect(t, &ChartTimeLine::jumpToPlottingArea, this, &GenericChart::jumpToPlottingArea);
    connect(d->timeSeries(), &ValueOverTime::vDataUpdated, this, &GenericChart::dataUpdated);
    axisChanged();
}

void GenericChart::setTimeSignal(const int& plot)
{
    if (!bValid(plot) || plot == d->timeSignal)
        return;
    disconnect(d->timeSeries(), &ValueOverTime::vDataUpdated, this, &GenericChart::dataUpdated);
    d->timeSignal = plot;
    connect(d->timeSeries(), &ValueOverTime::vDataUpdated, this, &GenericChart::dataUpdated);
    axisChanged();
}

int GenericChart::timeSignal() const
{
    return d->timeSignal;
}

bool GenericChart::bValid(int plot) const
{
    return plot >= 0 && plot < d->plots.size();
}

int GenericChart::count() const
{
    return d->plots.size();
}

// ---------------------------------------------------------------- appending and showing data

void GenericChart::vAppendData(int plot, const double& data, bool update, const double& data1, bool,
                               const double& dataExtra, double timeValue)
{
    vAppend(plot, data, update, data1, dataExtra, timeValue, true);
}

void GenericChart::vAppendDataRealTime(int plot, const double& data, double timeValue, bool update,
                                       const double& data1, bool, const double& dataExtra)
{
    vAppend(plot, data, update, data1, dataExtra, timeValue, true);
}

void GenericChart::vAppendMultiFake(int plot, const double& data, bool update, const double& data1, bool,
                                    const double& dataExtra, double timeValue)
{
    vAppend(plot, data, update, data1, dataExtra, timeValue, data != -999999);
}

void GenericChart::plotToZero(const int& plot, const int& value)
{
    vAppendData(plot, value, true, keepSecondValue, false, -1, -1);
}

void GenericChart::vAppend(int plot, const double& data, bool update, const double& data1,
                           const double& dataExtra, double timeValue, bool bMarkers)
{
    if (!bValid(plot))
        return;
    // The arguments may refer to chart data that the appends below change.
    const double value = data;
    const double second = data1;
    const double extraValue = dataExtra;
    setEnabled(true);
    ValueOverTime* s = d->series[plot];
    const double last = s->size() ? s->oLast().x() : 0;
    if (timeValue <= 1)
        timeValue = dNow();
    const double t = timeValue;
    ValueOverTime* extra = d->extraSeries.isEmpty() ? nullptr : d->extraSeries[0];
    const bool withExtra = extraValue > -1 && extra;

    if (t - last > gapLimit && last != 0) {
        s->vAppend(gapMarker, last + 1);
        timeValue -= 1;
        s->vAppend(gapMarker, timeValue);
        if (withExtra) {
            extra->vAppend(gapMarker, last + 1);
            extra->vAppend(gapMarker, t - 1);
        }
    }
    s->vAppend(update ? value : noMeasurement, t);
    if (withExtra)
        extra->vAppend(update ? extraValue : noMeasurement, t);

    if (bMarkers)
        vUpdateValueMarker(plot, value, second);

    // A gap (more than gapLimit) is a jump too; jumping twice to the newest samples would
    // only lay out every plot once more.
    const double step = t - last;
    if (step > jumpLimit)
        jumpToPlottingArea();

    // The history stays bounded even while nothing is drawn (paused, paged back).
    if (s->size() > historyLimit)
        vTrimHistory(plot);
    else if (withExtra)
        vTrimExtraHistory();
}

void GenericChart::vUpdateValueMarker(int plot, const double& data, const double& data1)
{
    if (d->batchDepth > 0) {
        if (d->batchMarkers.size() <= plot)
            d->batchMarkers.resize(count());
        GenericChartPrivate::PendingMarker& pending = d->batchMarkers[plot];
        pending.set = true;
        pending.value = data;
        pending.second = data1;
        return;
    }
    ValueMarker* marker = d->valueMarkers[plot];
    if (data1 == keepSecondValue) {
        marker->vStoreValue(data, 0);
    } else {
        vSetCurrentValue(plot, data, data1);
        marker->vStoreValue(data, data1);
    }
    if (d->markersPending.size() <= plot)
        d->markersPending.resize(count());
    d->markersPending[plot] = true;
    if (!d->markerTimer->isActive())
        d->markerTimer->start();
}

void GenericChart::vShowPendingMarkers()
{
    // A batch shows its boxes at its end (the values of its last appends), not on the way.
    if (bInBatch())
        return;
    for (int plot = 0; plot < d->markersPending.size() && plot < d->valueMarkers.size(); ++plot) {
        if (d->markersPending[plot]) {
            d->markersPending[plot] = false;
            d->valueMarkers[plot]->vShowChangedValue();
        }
    }
}

void GenericChart::vAppendDataNoTime(int plot, const double& data, const double& x)
{
    if (!bValid(plot))
        return;
    const double value = data;
    d->series[plot]->vAppend(value, x);
    d->valueMarkers[plot]->vSetValue(value, 0);
    d->valueMarkers[plot]->update();
}

void GenericChart::vSetCurrentValue(const int& plot, const double& val)
{
    if (!bValid(plot))
        return;
    d->valueMarkers[plot]->vSetValue(val, 0);
    d->valueMarkers[plot]->update();
}

void GenericChart::vSetCurrentValue(const int& plot, const double& val, const double& val2)
{
    if (d->rightValueMarkers.isEmpty() || !bValid(plot))
        return;
    d->rightValueMarkers[plot]->vSetValue(val, val2);
    d->rightValueMarkers[plot]->update();
}

void GenericChart::setCurrentValuePrecision(const int& plot, const int& p)
{
    if (bValid(plot))
        d->valueMarkers[plot]->vSetValuePrecision(p);
}

void GenericChart::vSetCustom(const int& plot, bool)
{
    if (bValid(plot))
        d->valueMarkers[plot]->vSetCustom(true);
}

void GenericChart::vSetData(const int& plot, const ValueOverTime& val)
{
    if (!bValid(plot))
        return;
    if (val.size() > 0) {
        *d->series[plot] = val;
        setEnabled(true);
        const ValueOverTime* s = d->series[plot];
        const double last = s->oLast().x();
        d->timeline->vUpdateXAxisScale(last - 60000, last);
        d->timeline->poPlot().replot();
        if (last > 0 && last - s->oFirst().x() > 60000)
            d->timeline->vEnablePrev(true);
    }
    QGuiApplication::restoreOverrideCursor();
}

void GenericChart::vSetMyData(const int& plot, const ValueOverTime& val)
{
    if (!bValid(plot))
        return;
    if (val.size() > 0) {
        *d->series[plot] = val;
        d->plots[plot]->replot();
    }
    QGuiApplication::restoreOverrideCursor();
}

void GenericChart::vSetMyDataTEST(QwtPlot*, const ValueOverTime&)
{
}

const ValueOverTime* GenericChart::getData(const int& graph) const
{
    return bValid(graph) ? d->series[graph] : nullptr;
}

const ValueOverTime* GenericChart::getDataCustomCurve(const int&) const
{
    return d->extraSeries.isEmpty() ? nullptr : d->extraSeries[0];
}

double GenericChart::oGetLastDataTimeUpdated(int plot)
{
    return getLastXAxisValue(plot);
}

double GenericChart::getLastXAxisValue(const int& plot) const
{
    if (!bValid(plot) || d->series[plot]->size() == 0)
        return 0;
    return d->series[plot]->oLast().x();
}

void GenericChart::clear()
{
    for (int k = 0; k < count(); ++k) {
        d->series[k]->vClear();
        d->drawnFrom[k] = 0;
        if (d->plots[k]->checkIndependentPlot())
            d->plots[k]->replot();
    }
    for (int i = 0; i < d->extraSeries.size(); ++i) {
        d->extraSeries[i]->vClear();
        if (i < d->drawnFromExtra.size())
            d->drawnFromExtra[i] = 0;
    }
    jumpToPlottingArea();
    d->timeline->zoomResetButtonClicked();
    d->timeline->vEnableFirst(false);
    d->timeline->vEnablePrev(false);
    jumpToPlottingArea();
}

void GenericChart::clear(const int& plot)
{
    if (!bValid(plot))
        return;
    d->series[plot]->vClear();
    d->drawnFrom[plot] = 0;
    d->drawnFromExtra[0] = 0;
}

int GenericChart::getMaximumHistoryValues() const
{
    return historyLimit;
}

void GenericChart::vAddExtraCurveLines(int count, int plot)
{
    if (!bValid(plot) || count <= 0)
        return;
    for (int i = 0; i < count; ++i) {
        d->curveFactories.append(new CurveFactory(d->plots[plot]));
        d->extraSeries.append(new ValueOverTime);
    }
    // Extra series j draws through the j-th factory after the signals' own factories
    // (on a one-signal chart: factory i takes extra series i - 1).
    const int first = this->count();
    for (int j = 0; j < d->extraSeries.size() && first + j < d->curveFactories.size(); ++j) {
        CustomCurve* curve = d->curveFactories[first + j]->poAttachData(d->extraSeries[j]);
        if (curve)
            curve->setPen(QPen(QBrush(QColor(255, 175, 175)), 3, Qt::SolidLine));
    }
}

void GenericChart::vSetExtraCurveLinePen(bool bTransparent)
{
    if (d->extraSeries.isEmpty() || d->curveFactories.size() <= count())
        return;
    CustomCurve* curve = d->curveFactories[count()]->poCurve(d->extraSeries[0]);
    if (curve)
        curve->setPen(QPen(QBrush(QColor(255, 175, 175, bTransparent ? 0 : 220)), 3, Qt::SolidLine));
}

void GenericChart::setBaselineTo(int)
{
    for (int k = 0; k < count(); ++k) {
        Plot* plot = d->plots[k];
        CustomCurve* curve = d->poPlotCurve(k);
        if (!curve)
            continue;
        if (plot->axisEnabled(QwtPlot::yRight)) {
            const QwtScaleDiv& left = plot->axisScaleDiv(QwtPlot::yLeft);
            curve->setBaseline(left.lowerBound() > left.upperBound() ? -gapMarker : gapMarker);
            plot->replot();
        } else {
            curve->setBaseline(gapMarker);
        }
    }
}

void GenericChart::vDoReplot(bool on)
{
    d->replotAfterDrawing = on;
    d->timeline->vTimelineUpdate(on);
}

void GenericChart::vBeginBatch()
{
    ++d->batchDepth;
}

void GenericChart::vEndBatch()
{
    if (d->batchDepth == 0 || --d->batchDepth > 0)
        return;
    const QVector<GenericChartPrivate::PendingMarker> pending = d->batchMarkers;
    d->batchMarkers.clear();
    for (int plot = 0; plot < pending.size() && plot < count(); ++plot)
        if (pending[plot].set)
            vUpdateValueMarker(plot, pending[plot].value, pending[plot].second);
    // Boxes whose values came before the batch and were held back by it.
    if (d->markersPending.contains(true) && !d->markerTimer->isActive())
        d->markerTimer->start();
    if (d->batchDrawWanted) {
        d->batchDrawWanted = false;
        dataUpdated();
    }
}

bool GenericChart::bInBatch() const
{
    return d->batchDepth > 0;
}

void GenericChart::doUpdate()
{
    for (Plot* plot : d->plots)
        plot->setZoomBase();
}

void GenericChart::updateChart(bool on)
{
    m_bChartUpdate = on;
}

bool GenericChart::getChartUpdate() const
{
    return m_bChartUpdate;
}

void GenericChart::refreshThresholds(bool on)
{
    m_bRefreshThresholds = on;
}

bool GenericChart::getRefreshThresholds() const
{
    return m_bRefreshThresholds;
}

void GenericChart::resizeEvent(QResizeEvent* event)
{
    for (ValueMarker* marker : d->valueMarkers)
        marker->labelUpdate();
    m_bDrawingPaused = true;
    m_oRedrawPause.start();
    event->accept();
}

void GenericChart::sendDelayValue()
{
    m_bDrawingPaused = false;
}

void GenericChart::vResetDrawnFrom()
{
    for (int k = 0; k < count(); ++k)
        d->drawnFrom[k] = d->series[k]->size() - 1;
    if (!d->extraSeries.isEmpty())
        for (double& from : d->drawnFromExtra)
            from = d->extraSeries[0]->size() - 1;
}

void GenericChart::vTrimHistory(int k)
{
    ValueOverTime* s = d->series[k];
    s->vEraseFirstValues(historyCut);
    d->drawnFrom[k] = qMax(0.0, d->drawnFrom[k] - historyCut);
    vTrimExtraHistory();
}

void GenericChart::vTrimExtraHistory()
{
    // The extra line is cut by its own length, so it stays aligned in time with the signal it
    // accompanies however many signals are cut.
    if (d->extraSeries.isEmpty())
        return;
    ValueOverTime* extra = d->extraSeries[0];
    if (extra->size() <= historyLimit)
        return;
    extra->vEraseFirstValues(historyCut);
    d->drawnFromExtra[0] = qMax(0.0, d->drawnFromExtra[0] - historyCut);
}

void GenericChart::dataUpdated()
{
    if (d->batchDepth > 0) {
        d->batchDrawWanted = true;
        return;
    }
    if (!d->plotting)
        return;
    const ValueOverTime* s0 = d->timeSeries();
    ChartTimeLine* timeline = d->timeline;
    QwtPlot& overview = timeline->poPlot();
    if (s0->size() < 2) {
        const double now = dNow();
        timeline->vUpdateXAxisScale(now, now + 60000);
        vResetDrawnFrom();
        m_dLastDirectDraw = now;
        return;
    }
    double upper = overview.axisScaleDiv(QwtPlot::xBottom).upperBound();
    const double range = overview.axisScaleDiv(QwtPlot::xBottom).range();
    const double newest = s0->oLast().x();
    if (d->following && newest > d->rangeRight) {
        const double v = newest + (d->rangeRight - d->rangeLeft);
        if (v > upper) {
            timeline->vUpdateXAxisScale(newest, newest + range);
            vResetDrawnFrom();
        }
        timeline->vSetRange(newest, v, true);
        overview.replot();
        timeline->redraw();
        // The page may have moved: compare with the bounds now shown.
        upper = overview.axisScaleDiv(QwtPlot::xBottom).upperBound();
    }
    if (newest > upper) {
        if (!d->following) {
            d->plotting = false;
            timeline->vEnableNext(true);
            return;
        }
        timeline->vUpdateXAxisScale(upper, upper + range);
        vResetDrawnFrom();
        m_dLastDirectDraw = dNow();
        timeline->vEnablePrev(true);
        return;
    }
    const double now = dNow();
    if (now - m_dLastDirectDraw <= drawInterval || m_bDrawingPaused)
        return;

    // The overview's curves share its canvas: one painter and one repaint for all of them.
    QVector<LiveSegmentPainter::Segment> overviewSegments;
    for (int k = 0; k < count(); ++k) {
        const ValueOverTime* s = d->series[k];
        CustomCurve* curve = d->poTimelineCurve(k);
        if (curve && s->size() > 0)
            overviewSegments.append({curve, qBound(0, int(d->drawnFrom[k]), s->size() - 1), s->size() - 1});
    }
    d->livePainter->vDraw(overviewSegments);
    if (d->timelineReplots < 10) {
        overview.replot();
        ++d->timelineReplots;
    }

    for (int k = 0; k < count(); ++k) {
        ValueOverTime* s = d->series[k];
        Plot* plot = d->plots[k];
        if (s->size() > 0) {
            const QwtScaleDiv& x = plot->axisScaleDiv(QwtPlot::xBottom);
            const double last = s->oLast().x();
            CustomCurve* curve = d->poPlotCurve(k);
            if (curve && last > x.lowerBound() && last < x.upperBound()) {
                d->livePainter->vDraw(curve, qBound(0, int(d->drawnFrom[k]), s->size() - 1), s->size() - 1);
                if (d->replotAfterDrawing)
                    plot->replot();
            }
        }
        if (s->size() > historyLimit)
            vTrimHistory(k);
        d->drawnFrom[k] = s->size() - 1;
        if (!d->extraSeries.isEmpty())
            d->drawnFromExtra[0] = d->extraSeries[0]->size() - 1;
    }
    if (d->markerTimer->isActive()) {
        d->markerTimer->stop();
        vShowPendingMarkers();
    }
    m_dLastDirectDraw = dNow();
}

// ---------------------------------------------------------------- text forms

std::string GenericChart::dataToString() const
{
    std::vector<const ValueOverTime*> columns(d->series.begin(), d->series.end());
    return ChartTextForm::sWriteRelative(columns);
}

std::string GenericChart::dataToString(const int& plot) const
{
    if (!bValid(plot))
        return std::string();
    return ChartTextForm::sWriteAbsolute(*d->series[plot]);
}

std::string GenericChart::dataToStringCurves() const
{
    // Per signal its value and the value of the extra series of the same index; a signal
    // without such an extra series leaves nothing to write.
    std::vector<const ValueOverTime*> columns;
    for (int k = 0; k < count(); ++k) {
        columns.push_back(d->series[k]);
        columns.push_back(k < d->extraSeries.size() ? d->extraSeries[k] : nullptr);
    }
    return ChartTextForm::sWriteRelative(columns);
}

bool GenericChart::setDataFromString(const std::string& data, char seaparator)
{
    ChartTextForm::Records records;
    if (!ChartTextForm::bReadRelative(data, seaparator, count(), true, records))
        return false;
    for (int k = 0; k < count(); ++k) {
        ValueOverTime series;
        ChartTextForm::vFill(records, k, series);
        vKeepHistory(series);
        vSetData(k, series);
    }
    return true;
}

bool GenericChart::setDataFromString(const int& plot, const std::string& data, char separator)
{
    ChartTextForm::Records records;
    if (!ChartTextForm::bReadAbsolute(data, separator, records))
        return false;
    ValueOverTime series;
    ChartTextForm::vFill(records, 0, series);
    vKeepHistory(series);
    vSetMyData(plot, series);
    return true;
}

bool GenericChart::setDataFromStringCurves(const std::string& data, char seaparator, const int& nrCurves)
{
    if (nrCurves < 1)
        return true;
    ChartTextForm::Records records;
    // Records of another length than nrCurves + 1 fields are skipped.
    ChartTextForm::bReadRelative(data, seaparator, nrCurves, false, records);
    ValueOverTime series;
    ChartTextForm::vFill(records, 0, series);
    for (int c = 1; c < nrCurves && c - 1 < d->extraSeries.size(); ++c)
        ChartTextForm::vFill(records, c, *d->extraSeries[c - 1]);
    vSetData(0, series);
    return true;
}

void GenericChart::appendData(const std::string& data)
{
    setEnabled(true);
    ChartTextForm::Records records;
    ChartTextForm::vReadHexadecimal(data, count(), records);
    if (records.size() == 0)
        return;
    for (int k = 0; k < count(); ++k) {
        ValueOverTime series;
        ChartTextForm::vFill(records, k, series);
        *d->series[k] = series;
    }
    const ValueOverTime* s0 = d->timeSeries();
    d->timeline->setSelectorRange(s0->oFirst().x(), s0->oLast().x(), true);
}

// ---------------------------------------------------------------- layout and docks

void GenericChart::AddLayoutRow(const int& columns)
{
    d->layoutRows.append(columns);
}

void GenericChart::vSetLabels(bool bSetVisible)
{
    m_bLabels = bSetVisible;
}

void GenericChart::UpdateLayout()
{
    if (d->hostLost)
        return;
    if (m_poDockHost) {
        updateLayoutUsingDockableItems();
        return;
    }
    QList<Plot*> plots;
    for (const QPointer<Plot>& plot : d->plots)
        plots << plot.data();
    const auto header = [this](int row, int) -> QWidget* {
        if (!m_bLabels)
            return nullptr;
        QWidget* labels = new QWidget;
        QHBoxLayout* labelLayout = new QHBoxLayout(labels);
        labelLayout->setContentsMargins(0, 0, 0, 0);
        while (d->chartLabels.size() <= row)
            d->chartLabels.append(new QLabel(QString()));
        while (d->statusTextLabels.size() <= row)
            d->statusTextLabels.append(new QLabel);
        setCustomLabelsFont(row, "Segoe UI", 12, false);
        labelLayout->addWidget(d->chartLabels[row], 0, Qt::AlignLeft);
        labelLayout->addWidget(d->statusTextLabels[row], 0, Qt::AlignRight);
        d->chartLabels[row]->hide();
        d->statusTextLabels[row]->hide();
        return labels;
    };
    d->rowScrollAreas =
        PlotRowLayout::build(this, d->layoutRows, plots, d->timeline, header, PlotRowLayout::StopWithoutTimeline);
}

void GenericChart::updateLayoutUsingDockableItems()
{
    if (!m_poDockHost)
        return;
    if (d->centralFirst)
        vSetCentralWidget();
    else
        vBuildDockLayout(false);
}

void GenericChart::vSetCentralWidget()
{
    vBuildDockLayout(true);
}

QWidget* GenericChart::poPlotContainer(int k, QWidget* containerParent)
{
    Plot* plot = d->plots[k];
    QWidget* plotWidget = plot->embedZoomToolBar();
    QHBoxLayout* own = plot->getPlotContainer();
    if (!own)
        return plotWidget;
    own->setContentsMargins(1, 0, 10, 0);
    QWidget* header = new QWidget;
    QHBoxLayout* headerLayout = new QHBoxLayout(header);
    headerLayout->setContentsMargins(25, 10, 20, 0);
    while (d->statusIconButtons.size() <= k) {
        QPushButton* button = new QPushButton(header);
        button->setFixedSize(18, 18);
        button->setFlat(true);
        button->hide();
        d->statusIconButtons.append(button);
    }
    while (d->chartLabels.size() <= k)
        d->chartLabels.append(new QLabel(QString()));
    while (d->statusTextLabels.size() <= k)
        d->statusTextLabels.append(new QLabel);
    QLabel* status = d->statusTextLabels[k];
    QSizePolicy policy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    policy.setHeightForWidth(status->sizePolicy().hasHeightForWidth());
    status->setSizePolicy(policy);
    headerLayout->addWidget(d->statusIconButtons[k], 0);
    setCustomLabelsFont(k, "Segoe UI", 10, true);
    headerLayout->addWidget(d->chartLabels[k], 0, Qt::AlignLeft);
    headerLayout->addWidget(status, 0, Qt::AlignRight);
    status->hide();
    d->chartLabels[k]->hide();

    QWidget* container = new QWidget(containerParent);
    QVBoxLayout* containerLayout = new QVBoxLayout(container);
    while (d->plotContainerLayouts.size() <= k)
        d->plotContainerLayouts.append(nullptr);
    d->plotContainerLayouts[k] = containerLayout;
    containerLayout->setContentsMargins(1, 1, 0, 0);
    containerLayout->addWidget(header);
    containerLayout->addWidget(plotWidget);

    while (d->timelineComboBoxes.size() <= k)
        d->timelineComboBoxes.append(new QComboBox);
    while (d->timelineButtonBoxes.size() <= k) {
        QWidget* box = new QWidget;
        box->hide();
        d->timelineButtonBoxes.append(box);
    }
    while (int(d->timelineButtonForms.size()) <= k)
        d->timelineButtonForms.emplace_back(new IndependentTimeLineForm);
    return container;
}

void GenericChart::vBuildDockLayout(bool centralFirst)
{
    // Without declared rows every plot counts as one row.
    int row = 0;
    int left = d->layoutRows.value(0, count());
    const int central = centralFirst ? 0 : count() - 1;
    for (int k = 0; k < count(); ++k) {
        QWidget* container = poPlotContainer(k, centralFirst ? nullptr : m_poDockHost);
        if (k == central) {
            m_poDockHost->setCentralWidget(container);
            if (!centralFirst)
                break;
            continue;
        }
        d->plots[k]->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        QDockWidget* dock = new QDockWidget(m_poDockHost);
        dock->setWindowTitle(plotTitle(k));
        if (d->docksFixedSize)
            dock->setFixedHeight(300);
        dock->setObjectName(QString("DockGraphNo%1").arg(k, 0, 10, QLatin1Char(' ')));
        dock->setMinimumWidth(185);
        dock->setWidget(container);
        d->docks.append(dock);
        d->dockPlots.append(k);
        if (left != 0) {
            --left;
            m_poDockHost->addDockWidget(Qt::TopDockWidgetArea, dock);
        } else {
            left = d->layoutRows.value(++row, 0);
            m_poDockHost->addDockWidget(Qt::TopDockWidgetArea, dock, Qt::Horizontal);
        }
    }
    QDockWidget* timelineDock = new QDockWidget(m_poDockHost);
    // Named, so that a window keeping its layout keeps the timeline's place too.
    timelineDock->setObjectName(QStringLiteral("DockTimeline"));
    timelineDock->setTitleBarWidget(new QWidget);
    timelineDock->setAllowedAreas(Qt::BottomDockWidgetArea);
    timelineDock->setWidget(d->timeline);
    m_poDockHost->addDockWidget(Qt::BottomDockWidgetArea, timelineDock);
    UpdateMinimumHeights(m_poDockHost->height());
}

void GenericChart::setLayoutRowVisible(const int& row, bool visible)
{
    if (row >= 0 && row < d->layoutRows.size() && row < d->rowScrollAreas.size())
        d->rowScrollAreas[row]->setVisible(visible);
}

void GenericChart::UpdateMinimumHeights(int mainWindowHeight)
{
    const int rows = qMax(1, d->layoutRows.size());
    const int h = (mainWindowHeight - d->timeline->height()) / rows;
    for (QDockWidget* dock : d->docks)
        if (dock)
            dock->setMinimumHeight(qMax(0, h - 40));
}

void GenericChart::vUpdateMinimumHeightsCustom(int mainWindowHeight, int minWidth, int visibleDocks, int nFaktor,
                                               int nWide)
{
    if (d->docks.isEmpty())
        return;
    const int rows = qMax(1, d->layoutRows.size());
    const int h = (mainWindowHeight - d->timeline->height()) / rows;
    const int n = visibleDocks > 1 ? visibleDocks : d->docks.size();
    const int f = visibleDocks > 1 ? nWide : nFaktor;
    const int w = minWidth / n - f;
    for (QDockWidget* dock : d->docks) {
        if (!dock)
            continue;
        dock->setMinimumHeight(qMax(0, h - 40));
        dock->setMinimumWidth(qMax(0, w));
    }
}

void GenericChart::UpdateMinimumHeightsCustomDocks(int mainWindowHeight, int minWidth, int visibleDocks, int nFaktor)
{
    vUpdateMinimumHeightsCustom(mainWindowHeight, minWidth, visibleDocks, nFaktor, 260);
}

void GenericChart::UpdateMinimumHeightsCustomDocksTervik(int mainWindowHeight, int minWidth, int visibleDocks,
                                                         int nFaktor)
{
    vUpdateMinimumHeightsCustom(mainWindowHeight, minWidth, visibleDocks, nFaktor, 360);
}

void GenericChart::UpdateMinimumHeightsWidthsCustomDocks(int mainWindowHeight, int minWidth, int visibleDocks,
                                                         int nFaktor)
{
    UpdateMinimumHeightsCustomDocksTervik(mainWindowHeight, minWidth, visibleDocks, nFaktor);
}

void GenericChart::setDockVisible(int dock, bool visible)
{
    if (QDockWidget* item = getDockChartItem(dock))
        item->setVisible(visible);
}

bool GenericChart::isDockVisible(int dock) const
{
    QDockWidget* item = getDockChartItem(dock);
    return item && item->isVisible();
}

QDockWidget* GenericChart::getDockChartItem(int dock) const
{
    return d->docks.value(dock).data();
}

void GenericChart::setFixedDock(int dock)
{
    QDockWidget* item = getDockChartItem(dock);
    if (!item)
        return;
    item->setFeatures(QDockWidget::NoDockWidgetFeatures);
    item->setTitleBarWidget(new QWidget(this));
}

void GenericChart::setDockFixedSize(bool on)
{
    d->docksFixedSize = on;
}

bool GenericChart::getIsDockFixedSize() const
{
    return d->docksFixedSize;
}

void GenericChart::translateDockTitleBarTexts()
{
    for (int i = 0; i < d->docks.size(); ++i)
        if (d->docks[i])
            d->docks[i]->setWindowTitle(plotTitle(d->dockPlots[i]));
}

// ---------------------------------------------------------------- titles, status and labels

void GenericChart::setPlotTitle(const int& plot, const std::string& title, bool small, const std::string& axisTitle,
                                bool sized)
{
    if (!bValid(plot))
        return;
    Plot* p = d->plots[plot];
    QwtText titleText(QString::fromStdString(title));
    QwtText axisText(QString::fromStdString(axisTitle));
    QFont font("Segoe UI");
    font.setPointSize(small ? 10 : 12);
    if (sized) {
        font.setWeight(small ? 75 : 50);
    } else {
        font.setPixelSize(16);
        font.setWeight(50);
    }
    titleText.setFont(font);
    // A plot narrower than its title (a chart giving way to the docks beside it) shows the title
    // on more lines, never cut.
    titleText.setRenderFlags(Qt::AlignCenter | Qt::TextWordWrap);
    p->setTitle(titleText);
    if (!axisTitle.empty()) {
        font.setWeight(50);
        font.setPixelSize(16);
        axisText.setFont(font);
        axisText.setRenderFlags(Qt::AlignRight | Qt::AlignVCenter);
        p->setAxisTitle(QwtPlot::xBottom, axisText);
        titleText.setFont(font);
        p->setTitle(titleText);
    }
}

QString GenericChart::plotTitle(const int& plot) const
{
    return bValid(plot) ? d->plots[plot]->title().text() : QString();
}

QString GenericChart::getChartName(const int& plot) const
{
    return plotTitle(plot);
}

void GenericChart::setStatusText(const int& plot, const QString& text)
{
    if (QLabel* label = bValid(plot) ? d->statusTextLabels.value(plot).data() : nullptr)
        label->setText(text);
}

void GenericChart::setStatusIcon(const int& plot, const QIcon& icon)
{
    if (QPushButton* button = bValid(plot) ? d->statusIconButtons.value(plot).data() : nullptr)
        button->setIcon(icon);
}

void GenericChart::setStatusMessageVisible(const int& plot, bool visible)
{
    if (!bValid(plot))
        return;
    if (QLabel* label = d->statusTextLabels.value(plot).data())
        label->setVisible(visible);
    if (QPushButton* button = d->statusIconButtons.value(plot).data())
        button->setVisible(visible);
}

void GenericChart::setCustomLabelsText(const int& plot, QString chartText, QString statusText)
{
    QLabel* chart = d->chartLabels.value(plot).data();
    QLabel* status = d->statusTextLabels.value(plot).data();
    if (chart && status) {
        chart->setText(chartText);
        status->setText(statusText);
    }
}

void GenericChart::setCustomLabelsVisible(const int& plot, bool statusVisible, bool chartVisible)
{
    QLabel* chart = d->chartLabels.value(plot).data();
    QLabel* status = d->statusTextLabels.value(plot).data();
    if (chart && status) {
        status->setVisible(statusVisible);
        chart->setVisible(chartVisible);
    }
}

void GenericChart::setCustomLabelsFont(const int& plot, QString family, int pointSize, bool bold)
{
    QLabel* chart = d->chartLabels.value(plot).data();
    QLabel* status = d->statusTextLabels.value(plot).data();
    if (!chart || !status)
        return;
    const QFont font(family, pointSize, bold ? 75 : 50, false);
    chart->setFont(font);
    status->setFont(font);
}

// ---------------------------------------------------------------- timeline navigation

void GenericChart::timeLineRangeUpdated(const double& left, const double& right)
{
    const double l = left;
    const double r = right;
    d->following = d->pager->bFollows(r);
    for (Plot* plot : d->plots) {
        if (plot->checkIndependentPlot())
            continue;
        const QRectF zoom = plot->zoomReset(l);
        plot->vShowTimeRange(l, r);
        if (zoom.x() != 0 || !plot->getZoomResetClick())
            plot->zoomToRect(zoom);
    }
    d->rangeLeft = l;
    d->rangeRight = r;
}

void GenericChart::timeLineScaleUpdated()
{
    d->pager->vUpdateButtons();
}

void GenericChart::actionNext()
{
    d->pager->vNext();
}

void GenericChart::actionPrev()
{
    d->pager->vPrev();
}

void GenericChart::actionFirst()
{
    d->pager->vFirst();
}

void GenericChart::actionLast()
{
    d->pager->vLast();
}

void GenericChart::jumpToPlottingArea()
{
    d->pager->vJumpToNewest();
    d->timelineReplots = 0;
}

void GenericChart::resetView()
{
    ChartTimeLine* timeline = d->timeline;
    d->pager->vResetTo(dNow(), d->rangeRight - d->rangeLeft);
    timeline->poPlot().replot();
    timeline->redraw();
}

void GenericChart::enablePlotting(bool on)
{
    d->plotting = on;
    if (on)
        resetView();
}

bool GenericChart::isPlottingEnabled() const
{
    return d->plotting;
}

void GenericChart::slotUltraZoom()
{
    if (d->following)
        resetView();
}

void GenericChart::SetXTimeline(const QRectF& rect)
{
    Plot* plot = qobject_cast<Plot*>(sender());
    if (!plot)
        return;
    const int index = d->plots.indexOf(plot);
    if (index >= 0 && plot->checkIndependentPlot()) {
        emit independentPlotZoomed(index);
        return;
    }
    d->pager->vSelect(rect.x(), rect.x() + rect.width());
    d->pager->vDisableButtonsWhenEmpty();
}

void GenericChart::zoomRectangleSet()
{
    d->pager->vApplySelection();
    emit vZoomRectangle(0);
}

void GenericChart::axisChanged()
{
    if (d->timeSeries()->size() >= 2) {
        const double left = d->rangeLeft;
        const double right = d->rangeRight;
        timeLineRangeUpdated(left, right + 1);
        timeLineRangeUpdated(left, right);
        return;
    }
    const double now = dNow();
    d->timeline->vUpdateXAxisScale(now, now + 60000);
    for (int k = 0; k < count(); ++k)
        d->drawnFrom[k] = d->series[k]->size() - 1;
    m_dLastDirectDraw = now;
}

void GenericChart::setRangeScale(const double& left, const double& right)
{
    d->timeline->vUpdateXAxisScale(left, right);
}

void GenericChart::setRangeSelectorMargins(const double& left, const double& right)
{
    d->pager->vSelect(left, right);
}

void GenericChart::setTimelineScale(const double& low, const double& high)
{
    d->timeline->updateYscaleRange(true);
    d->timeline->vSetYAxisScale(low, high);
    d->timeline->poPlot().replot();
}

void GenericChart::vResetTimelineZoom()
{
    d->timeline->zoomResetButtonClicked();
}

void GenericChart::vSetWidthRangeSelector(int width)
{
    d->timeline->vSetNewWithRangeSelector(width);
}

void GenericChart::vHideCurveFromTimeLine(int index)
{
    if (!bValid(index))
        return;
    if (CustomCurve* curve = d->poTimelineCurve(index)) {
        curve->setPen(QPen(QColor(Qt::white), 0));
        curve->setVisible(false);
    }
}

double GenericChart::nGetChartTimeLeftLimits() const
{
    return d->rangeLeft;
}

double GenericChart::nGetChartTimeRightLimits() const
{
    return d->rangeRight;
}

double GenericChart::oGetLeftValueBottomAxis(int plot)
{
    return plotUpperBound(plot);
}

void GenericChart::setEnabled(bool b)
{
    if (b == d->enabled)
        return;
    d->timeline->setEnabled(b);
    for (Plot* plot : d->plots)
        plot->setEnabled(b);
    d->enabled = b;
}

void GenericChart::slotGetMouseCoordinate(QPoint)
{
}

// ---------------------------------------------------------------- scales, zoom bar, markers

void GenericChart::setScale(const int& chart, const double& low, const double& high)
{
    if (!bValid(chart))
        return;
    Plot* plot = d->plots[chart];
    plot->setAxisScale(QwtPlot::yLeft, low, high, 0);
    plot->setZoomBase();
    plot->replot();
}

void GenericChart::vSetYScale(const int& plot, const double& low, const double& high)
{
    setScale(plot, low, high);
    d->timeline->poPlot().replot();
}

void GenericChart::setPlotAxisScale(const int& plot, double min, double max, double step)
{
    if (!bValid(plot))
        return;
    Plot* p = d->plots[plot];
    p->setAxisScale(QwtPlot::xBottom, min, max, step);
    p->setZoomBase();
    p->replot();
    p->setZoomBase();
}

void GenericChart::vSetXMax(const int& plot, double x)
{
    if (!bValid(plot))
        return;
    d->plots[plot]->setAxisScale(QwtPlot::xBottom, 0, x, 0);
    d->plots[plot]->setZoomBase();
}

void GenericChart::setMaxPanOffset(const int& plot, const int& v)
{
    if (bValid(plot))
        d->plots[plot]->setPanMaxOffset(v);
}

void GenericChart::setMinPanOffset(const int& plot, const int& v)
{
    if (bValid(plot))
        d->plots[plot]->setPanMinOffset(v);
}

void GenericChart::setPlotMinimumWidth(const int& plot, int width)
{
    if (bValid(plot))
        d->plots[plot]->setMinimumWidth(width);
}

void GenericChart::setMinimumZoomLevel(const int& plot, double x)
{
    if (bValid(plot))
        d->plots[plot]->setMinimumZoomLevel(x);
}

void GenericChart::setAllowNegativeValues(const int& plot, bool on)
{
    if (bValid(plot))
        d->plots[plot]->setEnableNegativeValues(on);
}

void GenericChart::setIndependentPlot(const int& plot, bool on)
{
    if (bValid(plot))
        d->plots[plot]->setIndependentPlot(on);
}

bool GenericChart::checkIndependentPlot(const int& plot) const
{
    return bValid(plot) && d->plots[plot]->checkIndependentPlot();
}

void GenericChart::enableXAxisDisplayValue(const int& plot, bool on)
{
    if (bValid(plot))
        d->plots[plot]->enableXAxisDisplayValue(on);
}

void GenericChart::vResetZooming()
{
    for (Plot* plot : d->plots)
        plot->zoomResetButtonClicked();
}

void GenericChart::replotChart(const int& plot)
{
    if (bValid(plot))
        d->plots[plot]->replot();
}

double GenericChart::dAxisBound(int plot, int axis, bool upper) const
{
    if (!bValid(plot))
        return 0;
    const QwtScaleDiv& div = d->plots[plot]->axisScaleDiv(axis);
    return upper ? div.upperBound() : div.lowerBound();
}

double GenericChart::plotLowerBound(const int& plot) const
{
    return dAxisBound(plot, QwtPlot::xBottom, false);
}

double GenericChart::plotUpperBound(const int& plot) const
{
    return dAxisBound(plot, QwtPlot::xBottom, true);
}

double GenericChart::getXMax(const int& plot) const
{
    return plotUpperBound(plot);
}

int GenericChart::plotWidth(const int& plot) const
{
    return bValid(plot) ? d->plots[plot]->width() : 0;
}

QwtPlot* GenericChart::poPlot(const int& plot) const
{
    return bValid(plot) ? d->plots[plot].data() : nullptr;
}

void GenericChart::setPlotObjectName(const int& plot, const QString& name)
{
    if (bValid(plot))
        d->plots[plot]->setObjectName(name);
}

void GenericChart::IndependentPlotDoubleClickSlot()
{
    const int index = d->plots.indexOf(qobject_cast<Plot*>(sender()));
    if (index >= 0)
        emit IndependentPlotDoubleClick(index);
}

void GenericChart::zoomCenterSlotEvent(double& value)
{
    const int index = d->plots.indexOf(qobject_cast<Plot*>(sender()));
    if (index < 0)
        return;
    const ValueOverTime* s = d->series[index];
    value = s->size() ? s->oLast().y() : 0;
}

void GenericChart::vSlotZommResetForNoiseLine()
{
    emit vSignalZommResetForNoiseLine();
}

void GenericChart::addZoomBarX(const int& plot, bool)
{
    // The bar sits in the plot's container of the dock layouts.
    if (!bValid(plot) || plot >= d->plotContainerLayouts.size() || !d->plotContainerLayouts[plot])
        return;
    QWidget* bar = new QWidget;
    bar->setStyleSheet("QWidget {border: 0px margin: 0px; padding:0px;}");
    QHBoxLayout* layout = new QHBoxLayout(bar);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    // As large as its three buttons.
    bar->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    QPushButton* in = ZoomButtons::poAdd(layout, "zoomInButton",
                                         ":/newPrefix/icons/Zoom_in_new-01.svg", tr("Zoom In"));
    QPushButton* reset = ZoomButtons::poAdd(layout, "zoomResetButton",
                                            ":/newPrefix/icons/Zoom_reset_Ver.svg", tr("Reset Zoom"));
    QPushButton* out = ZoomButtons::poAdd(layout, "zoomOutButton",
                                          ":/newPrefix/icons/Zoom_out_new-01.svg", tr("Zoom Out"));
    d->zoomInButton = in;
    d->plotContainerLayouts[plot]->addWidget(bar, 0, Qt::AlignRight);
    connect(in, &QPushButton::clicked, this, &GenericChart::zoomPlusxButtonClicked);
    connect(reset, &QPushButton::clicked, this, &GenericChart::zoomResetxButtonClicked);
    connect(out, &QPushButton::clicked, this, &GenericChart::zoomMinusXButtonClicked);
}

void GenericChart::vSetXDefaultRange(int plot, double first, double second)
{
    if (!bValid(plot) || !d->plots[plot]->xMagnifier())
        return;
    d->plots[plot]->vSetXAxis(first, second);
    d->zoomBarPlot = plot;
}

void GenericChart::zoomPlusxButtonClicked()
{
    if (!bValid(d->zoomBarPlot))
        return;
    d->plots[d->zoomBarPlot]->zoomPlusXButtonClicked();
    emit IndependentPlotZoomPlusClick();
}

void GenericChart::zoomMinusXButtonClicked()
{
    if (!bValid(d->zoomBarPlot))
        return;
    d->plots[d->zoomBarPlot]->zoomMinusXButtonClicked();
    emit IndependentPlotZoomMinusClick();
}

void GenericChart::zoomResetxButtonClicked()
{
    if (!bValid(d->zoomBarPlot))
        return;
    d->plots[d->zoomBarPlot]->zoomResetXButtonClicked();
    emit IndependentPlotZoomResetClick();
}

void GenericChart::changeEvent(QEvent* e)
{
    if (e->type() == QEvent::LanguageChange && d->zoomInButton)
        ZoomButtons::vRetranslate(d->zoomInButton->parentWidget(), staticMetaObject.className());
    QWidget::changeEvent(e);
}

void GenericChart::vSetMarkerVisible(int plot, bool visible)
{
    if (bValid(plot))
        d->valueMarkers[plot]->setVisible(visible);
}

void GenericChart::setValueMarkerVisible(const int& plot, bool visible)
{
    vSetMarkerVisible(plot, visible);
}

void GenericChart::vHideSignalText(int plot, bool hide)
{
    if (bValid(plot))
        d->valueMarkers[plot]->vHideSignal(hide);
}

void GenericChart::vSetGraphNoText(int plot, bool on)
{
    if (bValid(plot))
        d->valueMarkers[plot]->vSetMarkerText(on);
}

void GenericChart::vSetValueMarkerCustomTextGraph(int plot, QString text)
{
    if (bValid(plot))
        d->valueMarkers[plot]->vSetMarkerText(text);
}

void GenericChart::vSetValueMarkerCustomText(QString text)
{
    d->valueMarkers[0]->vSetMarkerText(text);
}

void GenericChart::translateChartLabels(const int& plot, QString str)
{
    qDebug() << str;
    if (bValid(plot))
        d->valueMarkers[plot]->translateElements(str);
}

void GenericChart::vEnableYRightAxis(const int& plot, bool b)
{
    if (!bValid(plot))
        return;
    d->plots[plot]->enableRightAxis(b);
    d->rightAxisPlot = plot;
}

bool GenericChart::isRightAxisEnabled(const int& plot) const
{
    return bValid(plot) && d->plots[plot]->axisEnabled(QwtPlot::yRight);
}

void GenericChart::setYRightAxisScale(const int& plot, double min, double max, double step)
{
    if (!bValid(plot))
        return;
    d->plots[plot]->setAxisScale(QwtPlot::yRight, min, max, step);
    d->plots[plot]->setZoomBase();
}

double GenericChart::getYRightMax(const int& plot) const
{
    return dAxisBound(plot, QwtPlot::yRight, true);
}

double GenericChart::getYRightMin(const int& plot) const
{
    return dAxisBound(plot, QwtPlot::yRight, false);
}

double GenericChart::getYLeftMax(const int& plot) const
{
    return dAxisBound(plot, QwtPlot::yLeft, true);
}

void GenericChart::setRightMarkerVisible(const int& plot, bool b)
{
    if (d->rightValueMarkers.isEmpty() || !bValid(plot))
        return;
    d->rightValueMarkers[plot]->vSetCustom(b);
    d->rightValueMarkers[plot]->vSetTamsaFCustom(!b);
}

void GenericChart::vSetMarkerRightVisible(const int& plot, bool b)
{
    if (d->rightValueMarkers.isEmpty() || !bValid(plot))
        return;
    d->rightValueMarkers[plot]->setVisible(b);
}

void GenericChart::zoomCenterRightSlotEvent(double value, int)
{
    const int plot = d->rightAxisPlot;
    if (!bValid(plot))
        return;
    const double v = d->rightValueMarkers.isEmpty() ? value : d->rightValueMarkers[plot]->getSecondValue();
    d->plots[plot]->setSecondValue(v);
}

void GenericChart::vSetZoomingRightAxes(const int&, bool)
{
}

// ---------------------------------------------------------------- timeline combo box

QComboBox* GenericChart::addTimelineComboboxToChart(const int& plot, QStringList items, bool hidden)
{
    // The bar needs the plot container of the dock layouts.
    if (!bValid(plot) || plot >= d->plotContainerLayouts.size() || !d->plotContainerLayouts[plot])
        return nullptr;
    QWidget* bar = new QWidget;
    QVBoxLayout* layout = new QVBoxLayout(bar);
    layout->setContentsMargins(0, 0, 20, 0);
    QComboBox* combo = d->timelineComboBoxes[plot];
    QSizePolicy policy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    policy.setHeightForWidth(combo->sizePolicy().hasHeightForWidth());
    combo->setSizePolicy(policy);
    combo->setMinimumSize(0, 0);
    if (hidden) {
        combo->setStyleSheet(comboBorderless);
        combo->setMaximumSize(0, 20);
    } else {
        combo->setStyleSheet(comboBordered);
        // As wide as its longest entry, in every language.
        combo->setMaximumSize(QWIDGETSIZE_MAX, 20);
        combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        ComboEntriesWhole::vApply(combo);
    }
    QWidget* box = d->timelineButtonBoxes[plot];
    IndependentTimeLineForm* form = d->timelineButtonForms[size_t(plot)].get();
    if (!form->isSetUp()) {
        form->setupUi(box);
        connect(form->PB_Prev, &QPushButton::clicked, this, &GenericChart::independentActionPrev);
        connect(form->PB_Next, &QPushButton::clicked, this, &GenericChart::independentActionNext);
    }
    layout->addWidget(box, 0);
    layout->addWidget(combo, 0, Qt::AlignRight);
    d->plotContainerLayouts[plot]->addWidget(bar, 0);
    combo->addItems(items);
    return combo;
}

void GenericChart::translateTimelineComboboxToChart(const int& plot, QStringList items)
{
    if (!bValid(plot) || plot >= d->timelineComboBoxes.size())
        return;
    QComboBox* combo = d->timelineComboBoxes[plot];
    const int index = combo->currentIndex();
    combo->clear();
    combo->addItems(items);
    combo->setCurrentIndex(index);
}

void GenericChart::setTimelineButtonsVisible(const int& plot, bool visible)
{
    if (plot >= 0 && plot < d->timelineButtonBoxes.size())
        d->timelineButtonBoxes[plot]->setVisible(visible);
}

void GenericChart::vTimelineButtonsEnableNext(const int& plot, bool enabled)
{
    if (plot >= 0 && plot < int(d->timelineButtonForms.size()) && d->timelineButtonForms[size_t(plot)]->isSetUp())
        d->timelineButtonForms[size_t(plot)]->PB_Next->setEnabled(enabled);
}

void GenericChart::vTimelineButtonsEnablePrev(const int& plot, bool enabled)
{
    if (plot >= 0 && plot < int(d->timelineButtonForms.size()) && d->timelineButtonForms[size_t(plot)]->isSetUp())
        d->timelineButtonForms[size_t(plot)]->PB_Prev->setEnabled(enabled);
}

// ---------------------------------------------------------------- x-lines, colours, fonts

void GenericChart::vCreateRectangles(int plot, int count)
{
    if (!bValid(plot))
        return;
    for (int i = 0; i < count; ++i) {
        QwtPlotCurve* line = new QwtPlotCurve(QString());
        line->setStyle(QwtPlotCurve::Lines);
        line->setOrientation(Qt::Vertical);
        line->setPen(QPen(QBrush(Qt::darkGray), 4, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        d->xLines.append(line);
        line->attach(d->plots[plot]);
    }
}

void GenericChart::vUpdateXLines(int plot, QList<double> x, QList<double> h)
{
    const int n = qMin(d->xLines.size(), qMin(x.size(), h.size()));
    for (int i = 0; i < n; ++i)
        d->xLines[i]->setSamples(QVector<QPointF>{QPointF(x[i], 0), QPointF(x[i], h[i])});
    if (bValid(plot))
        d->plots[plot]->replot();
}

void GenericChart::vSetXLinesPen(int index, QColor color)
{
    for (QwtPlotCurve* line : d->xLines)
        line->setPen(QPen(QBrush(Qt::gray), 3, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    if (index >= 0 && index < d->xLines.size())
        d->xLines[index]->setPen(QPen(QBrush(color), 4, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
}

void GenericChart::vClearXLines()
{
    for (QwtPlotCurve* line : d->xLines) {
        line->detach();
        delete line;
    }
    d->xLines.clear();
}

int GenericChart::nGetLinesSize() const
{
    return d->xLines.size();
}

void GenericChart::setPlotColor(const int& plot, const QColor& penColor, bool filling, const QColor& brushColor,
                                const int& plotWidth)
{
    if (!bValid(plot))
        return;
    d->filling = filling;
    QPen pen(penColor);
    pen.setWidth(plotWidth);
    const QBrush brush = filling ? QBrush(brushColor, Qt::SolidPattern) : QBrush(Qt::NoBrush);
    for (CustomCurve* curve : {d->poPlotCurve(plot), d->poTimelineCurve(plot)}) {
        if (!curve)
            continue;
        curve->setPen(pen);
        curve->setBrush(brush);
    }
}

void GenericChart::setFilling(bool filling)
{
    d->filling = filling;
    for (int k = 0; k < count(); ++k) {
        for (CustomCurve* curve : {d->poPlotCurve(k), d->poTimelineCurve(k)}) {
            if (!curve)
                continue;
            curve->setPen(QPen(QBrush(Qt::black), 1, Qt::SolidLine));
            curve->setBrush(QBrush(Qt::NoBrush));
        }
    }
}

void GenericChart::setPlotFont(const int& plot, const QFont& font)
{
    if (!bValid(plot))
        return;
    d->plots[plot]->setAxisFont(QwtPlot::yLeft, font);
    d->plots[plot]->setAxisFont(QwtPlot::xBottom, font);
}

void GenericChart::setPlotStyleSheet(const int& plot, const QString& styleSheet)
{
    if (bValid(plot))
        d->plots[plot]->setStyleSheet(d->plots[plot]->styleSheet() + styleSheet);
}

} // namespace Charts
} // namespace Utils

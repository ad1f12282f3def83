// The generic live chart: its construction, its members and its text forms.
#include "utils/charts/generic/GenericChart.h"
#include "utils/charts/generic/GenericChartPrivate.h"

namespace Utils {
namespace Charts {


GenericChart::GenericChart(int count, QWidget* parent, QMainWindow* dockHost, bool rightMarkers, bool centralFirst)
    : QWidget(parent)
    , d(new GenericChartPrivate)
{
    TimelinePager::Hooks hooks;
    hooks.source = [this] { return d->timeSeries(); };
    hooks.apply = [this](double left, double right) { timeLineRangeUpdated(left, right); };
    hooks.setPlotting = [this](bool on) { d->plotting = on; };
    hooks.resetDrawn = [this] {
        for (int k = 0; k < this->count(); ++k) {
            d->drawnFrom[k] = d->series[k]->size() - 1;
            d->vEndWaits(k);
        }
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
        d->historyLimits.append(historyLimit);
        d->plotHeld.append(GenericChartPrivate::HeldDraw());
        d->overviewHeld.append(GenericChartPrivate::HeldDraw());
        d->drawnRevision.append(~quint64(0));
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

} // namespace Charts
} // namespace Utils

#include "utils/charts/variants/SimpleTimeChart.h"

#include "utils/charts/ChartHistory.h"
#include "utils/charts/SampleNumber.h"
#include "utils/charts/CurveFactory.h"
#include "utils/charts/CustomCurve.h"
#include "utils/charts/LiveSegmentPainter.h"
#include "utils/charts/ValueOverTime.h"
#include "utils/charts/ChartTimeLine.h"
#include "utils/charts/PlotMarker.h"
#include "utils/charts/Plot.h"
#include "utils/charts/RangeSelector.h"
#include "utils/charts/TimelinePager.h"
#include "utils/charts/ValueMarker.h"
#include "utils/charts/variants/ChartVariantBase.h"

#include <QDateTime>
#include <QDebug>
#include <QGuiApplication>
#include <QResizeEvent>
#include <QStringList>
#include <QVBoxLayout>

#include <qwt_scale_div.h>
#include <qwt_scale_map.h>
#include <qwt_text.h>

#include <cmath>
#include <memory>

namespace Utils {

namespace {

double s_dLastPaintTime = 0;

double dNow()
{
    return double(QDateTime::currentMSecsSinceEpoch());
}

} // namespace

class SimpleTimeChartPrivate
{
public:
    CurveFactory* m_poCurveFactory = nullptr;
    Plot* m_poPlot = nullptr;
    ChartTimeLine* m_poTimeLine = nullptr;
    ValueOverTime* m_poData = nullptr;
    PlotMarker* m_poOffMarker = nullptr;
    PlotMarker* m_poOnMarker = nullptr;
    ValueMarker* m_poValueMarker = nullptr;
    double m_dRangeLeft = 0;
    double m_dRangeRight = 0;
    double m_dDrawnCount = 0;
    // The samples the overview (the time line's plot) has drawn, as m_dDrawnCount for the plot.
    int m_nOverviewDrawn = 0;
    bool m_bFollowLive = true;
    bool m_bLiveView = false;
    CustomCurve* m_poCurve = nullptr;
    bool m_bEnabled = false;
    int m_nRangeWidth = 0;
    std::unique_ptr<TimelinePager> m_poPager;
    LiveSegmentPainter* m_poLivePainter = nullptr;

    int count() const { return m_poData->size(); }
    double first() const { return count() > 0 ? m_poData->oFirst().x() : 0; }
    double last() const { return count() > 0 ? m_poData->oLast().x() : 0; }
    const QwtScaleDiv& timelineDiv() const { return m_poTimeLine->poPlot().axisScaleDiv(QwtPlot::xBottom); }
    void resetDrawn()
    {
        m_dDrawnCount = qMax(0, count() - 1);
        m_nOverviewDrawn = qMax(0, count() - 1);
    }
    // Whether the samples after the first `drawn` change what plot shows (see
    // LiveSegmentPainter::bChangesCurve).
    bool bChangesCurve(const QwtPlot& plot, int drawn) const
    {
        return LiveSegmentPainter::bChangesCurve(plot, QwtPlot::xBottom, m_poData->pxData(), m_poData->pyData(),
                                                 count(), drawn);
    }
};

SimpleTimeChart::SimpleTimeChart(QWidget* parent)
    : QWidget(parent)
    , d(new SimpleTimeChartPrivate)
{
    d->m_poPlot = new Plot(this, false);
    d->m_poPlot->setAxisAutoScale(QwtPlot::xBottom, false);
    d->m_poCurveFactory = new CurveFactory(d->m_poPlot);
    d->m_poTimeLine = new ChartTimeLine(this);
    d->m_poTimeLine->vSetCursorUpdate(false);
    d->m_poData = new ValueOverTime;
    d->m_poCurve = d->m_poCurveFactory->poAttachData(d->m_poData);
    d->m_poTimeLine->poCurveFactory()->poAttachData(d->m_poData);
    d->m_poOffMarker = new PlotMarker(d->m_poPlot, PlotMarker::ModeLine);
    d->m_poOnMarker = new PlotMarker(d->m_poPlot, PlotMarker::ModeLine);
    d->m_poValueMarker = new ValueMarker(d->m_poPlot);
    d->m_poLivePainter = new LiveSegmentPainter(this);

    QVBoxLayout* layout = new QVBoxLayout(this);
    // The plot and the timeline span the chart's width: at the chart's least width the timeline's
    // own least width fills it, none of it outside.
    const QMargins margins = layout->contentsMargins();
    layout->setContentsMargins(0, margins.top(), 0, margins.bottom());
    layout->addWidget(d->m_poPlot->embedZoomToolBar(), 1);
    layout->addWidget(d->m_poTimeLine);

    ChartTimeLine* timeLine = d->m_poTimeLine;
    TimelinePager::Hooks hooks;
    hooks.source = [this] { return d->m_poData; };
    hooks.apply = [this](double left, double right) { vRangeScaleUpdated(left, right); };
    hooks.setPlotting = [this](bool on) { d->m_bFollowLive = on; };
    hooks.resetDrawn = [this] { d->resetDrawn(); };
    // Paging back also re-enables Last, and reaching the start disables First with Previous.
    TimelinePager::Options options;
    options.lastWithNext = true;
    options.firstWithPrev = true;
    d->m_poPager.reset(new TimelinePager(timeLine, hooks, options));
    Plot* plot = d->m_poPlot;
    connect(timeLine, &ChartTimeLine::vRangeChanged, this, &SimpleTimeChart::vRangeScaleUpdated);
    connect(timeLine, &ChartTimeLine::vScaleUpdated, this, &SimpleTimeChart::vTimelineScaleUpdated);
    connect(d->m_poData, &ValueOverTime::vDataUpdated, this, &SimpleTimeChart::vDataUpdated);
    connect(plot, &Plot::axisChanged, this, &SimpleTimeChart::axisChanged);
    connect(plot, &Plot::zoomRectangle, this, &SimpleTimeChart::zoomRectangleSet);
    connect(plot, QOverload<double&>::of(&Plot::zoomCenterSignalEvent), this, &SimpleTimeChart::zoomCenterSlotEvent);
    connect(plot, QOverload<int>::of(&Plot::SignalsetBaselineTo), this, &SimpleTimeChart::setBaselineTo);
    connect(plot, QOverload<double, int>::of(&Plot::zoomCenterRightSignalEvent), this,
            &SimpleTimeChart::zoomCenterRightSlotEvent);
    connect(plot, &Plot::changeXSignal, this, &SimpleTimeChart::SetXTimeline);
    connect(plot, &Plot::plotPanned, this, &SimpleTimeChart::plotPanned);
    connect(plot, &Plot::plotZoomed, this, &SimpleTimeChart::plotZoomed);
    connect(plot, &Plot::plotZoomed, this, &SimpleTimeChart::plotZoomed1);
    connect(plot, &Plot::PlotScrollMagnified, this, &SimpleTimeChart::PlotScrollMagnified);
    connect(timeLine, &ChartTimeLine::vActionNext, this, &SimpleTimeChart::vActionNext);
    connect(timeLine, &ChartTimeLine::vActionPrev, this, &SimpleTimeChart::vActionPrev);
    connect(timeLine, &ChartTimeLine::vActionFirst, this, &SimpleTimeChart::actionFirst);
    connect(timeLine, &ChartTimeLine::vActionLast, this, &SimpleTimeChart::actionLast);
    connect(timeLine, &ChartTimeLine::jumpToPlottingArea, this, &SimpleTimeChart::jumpToPlottingArea);

    if (d->m_poCurve) {
        QPen pen(QColor(0, 97, 158), 2);
        pen.setCosmetic(true);
        pen.setJoinStyle(Qt::RoundJoin);
        d->m_poCurve->setPen(pen);
        d->m_poCurve->setBrush(QBrush(QColor(140, 165, 205, 40)));
        d->m_poCurve->setBaseline(-500);
        d->m_poCurve->setStyle(QwtPlotCurve::Lines);
        d->m_poCurve->setRenderHint(QwtPlotItem::RenderAntialiased, true);
    }
    if (CustomCurve* overview = timeLine->poCurveFactory()->poCurve(d->m_poData)) {
        QPen pen(QColor(188, 188, 188), 1);
        pen.setCosmetic(true);
        pen.setJoinStyle(Qt::RoundJoin);
        overview->setPen(pen);
        overview->setBrush(QBrush(QColor(200, 200, 200, 50)));
    }
    vInitSettings();
    m_bTimelineScaleChanged = false;
    setMinimumWidth(400);
    d->m_poPlot->setStyleSheet(QStringLiteral("QwtPlotCanvas {background-color: white;} "));
    m_oDelayTimer.setInterval(500);
    m_oDelayTimer.setSingleShot(true);
    connect(&m_oDelayTimer, &QTimer::timeout, this, &SimpleTimeChart::sendDelayValue);
    m_bResizeDelay = false;
}

SimpleTimeChart::~SimpleTimeChart()
{
    delete d->m_poCurveFactory;
    delete d->m_poPlot;
    delete d->m_poTimeLine;
    delete d->m_poData;
    delete d;
}

void SimpleTimeChart::vInitSettings()
{
    vSetYScale(0, 270);
    setEnabled(false);
    const double now = dNow();
    d->m_poTimeLine->vUpdateXAxisScale(now, now + 60000);
    d->m_poPlot->setAxisScale(QwtPlot::xBottom, now, now + 60000);
    d->m_poPlot->setZoomBase();
    d->m_poPlot->replot();
    QPen pen(QBrush(QColor(255, 188, 188)), 2, Qt::DotLine, Qt::SquareCap, Qt::BevelJoin);
    for (PlotMarker* marker : {d->m_poOffMarker, d->m_poOnMarker}) {
        marker->setRange(0, 255);
        marker->vSetPen(pen);
        marker->vItemChanged();
    }
    d->m_poValueMarker->vSetValue(0, -1);
    d->m_poValueMarker->update();
    connect(d->m_poOnMarker, &PlotMarker::valueChanged, this, &SimpleTimeChart::vOnTresholdChanged);
    connect(d->m_poOffMarker, &PlotMarker::valueChanged, this, &SimpleTimeChart::vOffTresholdChanged);
}

const ValueOverTime* SimpleTimeChart::poData() const
{
    return d->m_poData;
}

Plot* SimpleTimeChart::poPlot() const
{
    return d->m_poPlot;
}

CurveFactory* SimpleTimeChart::poCurveFactory() const
{
    return d->m_poCurveFactory;
}

QWidget* SimpleTimeChart::poTimeLineWidget() const
{
    return d->m_poTimeLine;
}

void SimpleTimeChart::show()
{
    QWidget::show();
}

double SimpleTimeChart::lastPaintTime()
{
    return s_dLastPaintTime;
}

bool SimpleTimeChart::isFollowingLive() const
{
    return d->m_bFollowLive;
}

bool SimpleTimeChart::isLiveView() const
{
    return d->m_bLiveView;
}

double SimpleTimeChart::drawnCount() const
{
    return d->m_dDrawnCount;
}

bool SimpleTimeChart::isChartEnabled() const
{
    return d->m_bEnabled;
}

// ---- data -----------------------------------------------------------------------------------

void SimpleTimeChart::vAppend(const double& value, const double& val1)
{
    const double last = d->last();
    const double now = dNow();
    if (now - last > 10000 && last != 0) {
        d->m_poData->vAppend(-1000, last + 1);
        d->m_poData->vAppend(-1000, now - 1);
    }
    d->m_poData->vAppend(value, now);
    // The live history is bounded like every chart's.
    const int dropped = Charts::ChartHistory::nTrim(*d->m_poData);
    d->m_dDrawnCount = qMax(0.0, d->m_dDrawnCount - dropped);
    d->m_nOverviewDrawn = qMax(0, d->m_nOverviewDrawn - dropped);
    if (d->count() < 2) {
        const double w = d->timelineDiv().range();
        d->m_poTimeLine->vUpdateXAxisScale(now - 10, now - 10 + w);
    }
    if (!d->m_bEnabled)
        setEnabled(true);
    vSetCurrentValue(value, val1);
    if (now - last > 10000)
        jumpToPlottingArea();
}

void SimpleTimeChart::vDataUpdated()
{
    if (!d->m_bFollowLive)
        return;
    const int n = d->count();
    const double now = dNow();
    if (n <= 1) {
        d->m_poTimeLine->vUpdateXAxisScale(now, now + 60000);
        d->m_poTimeLine->poPlot().replot();
        d->m_dDrawnCount = 0;
        d->m_nOverviewDrawn = 0;
        s_dLastPaintTime = now;
        return;
    }
    const double t = d->last();
    const QwtScaleDiv& div = d->timelineDiv();
    const double u = div.upperBound();
    const double w = div.range();
    if (d->m_bLiveView && t > d->m_dRangeRight) {
        const double right = t + (d->m_dRangeRight - d->m_dRangeLeft);
        if (right > u) {
            d->m_poTimeLine->vUpdateXAxisScale(t, t + w);
            d->resetDrawn();
            d->m_poTimeLine->vEnablePrev(true);
        }
        d->m_poTimeLine->vSetRange(t, right, true);
        d->m_poTimeLine->update();
    }
    if (t > u) {
        if (!d->m_bLiveView) {
            d->m_bFollowLive = false;
            d->m_poTimeLine->vEnableNext(true);
            d->m_poTimeLine->vEnableLast(true);
        } else {
            d->m_poTimeLine->vUpdateXAxisScale(u, u + w);
            d->resetDrawn();
            s_dLastPaintTime = now;
            d->m_poTimeLine->vEnablePrev(true);
        }
        return;
    }
    if (now - s_dLastPaintTime <= 20 || m_bResizeDelay)
        return;
    // The newest samples are drawn onto each plot's picture, and only the strip they cover is
    // shown anew with the window's next paint: no plot is drawn whole for a sample. Samples that
    // change neither the value nor, at a held value, the curve's end by a held line's step (a few
    // pixels) paint nothing yet: they are drawn with the first sample that does.
    bool drawn = false;
    CustomCurve* overview = d->m_poTimeLine->poCurveFactory()->poCurve(d->m_poData);
    if (overview && d->bChangesCurve(d->m_poTimeLine->poPlot(), d->m_nOverviewDrawn)) {
        d->m_poLivePainter->vDraw(overview, qBound(0, d->m_nOverviewDrawn - 1, n - 1), n - 1);
        d->m_nOverviewDrawn = n;
        drawn = true;
    }
    const QwtScaleDiv& plotDiv = d->m_poPlot->axisScaleDiv(QwtPlot::xBottom);
    if (t > plotDiv.lowerBound() && t < plotDiv.upperBound() && d->m_poCurve) {
        if (d->bChangesCurve(*d->m_poPlot, int(d->m_dDrawnCount))) {
            d->m_poLivePainter->vDraw(d->m_poCurve, qBound(0, int(d->m_dDrawnCount) - 1, n - 1), n - 1);
            d->m_dDrawnCount = n;
            drawn = true;
        }
    } else {
        d->m_dDrawnCount = n;
    }
    if (drawn)
        s_dLastPaintTime = now;
}

void SimpleTimeChart::vSetData(const ValueOverTime& data)
{
    if (data.size() > 0) {
        // Bounded before it is handed over, so no curve ever draws the whole of a long history.
        if (data.size() > Charts::ChartHistory::limit) {
            ValueOverTime bounded(data);
            Charts::ChartHistory::nTrim(bounded);
            *d->m_poData = bounded;
        } else {
            *d->m_poData = data;
        }
        setEnabled(true);
        const double t = d->last();
        d->m_poTimeLine->vUpdateXAxisScale(t - 60000, t);
        d->m_poTimeLine->poPlot().replot();
        d->resetDrawn();
        if (t - d->first() > 60000)
            d->m_poTimeLine->vEnablePrev(true);
        d->m_poPager->vApplySelection();
    }
    QGuiApplication::restoreOverrideCursor();
}

void SimpleTimeChart::clear()
{
    d->m_poData->vClear();
    jumpToPlottingArea();
    d->m_poTimeLine->vEnableFirst(false);
    d->m_poTimeLine->vEnablePrev(false);
}

bool SimpleTimeChart::dataToString(std::string& out, char separator) const
{
    const int n = d->count();
    const double* x = d->m_poData->pxData();
    const double* y = d->m_poData->pyData();
    for (int i = 0; i < n; ++i) {
        // A sample that is no usable number is left out.
        if (!Charts::SampleNumber::bWritable(x[i]) || !Charts::SampleNumber::bWritable(y[i]))
            continue;
        out += QString::number(x[i], 'f', 0).toStdString();
        out += separator;
        out += QString::number(y[i], 'f', 0).toStdString();
        out += separator;
    }
    return n > 0;
}

bool SimpleTimeChart::setDataFromString(const std::string& data, char separator)
{
    const QStringList parts = QString::fromStdString(data).split(QLatin1Char(separator), Qt::KeepEmptyParts);
    ValueOverTime series;
    // Pairs of time and value; an unpaired last part (after the trailing separator) is ignored.
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        if (parts.at(i).isEmpty() || parts.at(i + 1).isEmpty())
            continue;
        const double time = parts.at(i).toDouble();
        const double value = parts.at(i + 1).toDouble();
        if (Charts::SampleNumber::bWritable(time) && Charts::SampleNumber::bWritable(value))
            series.vAppend(value, time);
    }
    if (series.size() == 0)
        return false;
    vSetData(series);
    return true;
}

// ---- thresholds and value box ---------------------------------------------------------------

void SimpleTimeChart::vSetOnMarker(const double& value)
{
    d->m_poOnMarker->setValue(value);
    if (d->m_poOnMarker->isHidden())
        d->m_poOnMarker->setVisible(true);
}

void SimpleTimeChart::vSetOffMarker(const double& value)
{
    d->m_poOffMarker->setValue(value);
    if (d->m_poOffMarker->isHidden())
        d->m_poOffMarker->setVisible(true);
}

double SimpleTimeChart::onMarker() const
{
    return d->m_poOnMarker->value();
}

double SimpleTimeChart::offMarker() const
{
    return d->m_poOffMarker->value();
}

QWidget* SimpleTimeChart::poOnMarker() const
{
    return d->m_poOnMarker;
}

QWidget* SimpleTimeChart::poOffMarker() const
{
    return d->m_poOffMarker;
}

void SimpleTimeChart::setOnMarkerRange(double lower, double upper)
{
    d->m_poOnMarker->setRange(lower, upper);
}

void SimpleTimeChart::setOffMarkerRange(double lower, double upper)
{
    d->m_poOffMarker->setRange(lower, upper);
}

void SimpleTimeChart::setMarkerEnabled(int marker, bool on)
{
    (marker != 0 ? d->m_poOnMarker : d->m_poOffMarker)->setVisible(on);
}

void SimpleTimeChart::vSetMarkersMoveable(bool on)
{
    d->m_poOnMarker->setMoveable(on);
    d->m_poOffMarker->setMoveable(on);
}

void SimpleTimeChart::vSetNonNengativeValuesMarkers(bool nonNegative)
{
    d->m_poOnMarker->vAllowedNegativeValMarkers(nonNegative);
    d->m_poOffMarker->vAllowedNegativeValMarkers(nonNegative);
}

void SimpleTimeChart::vOnTresholdChanged(const double& value)
{
    emit vOnMarkerChanged(value);
}

void SimpleTimeChart::vOffTresholdChanged(const double& value)
{
    emit vOffMarkerChanged(value);
}

void SimpleTimeChart::setCurrendValuePrecision(const int& decimals)
{
    d->m_poValueMarker->vSetValuePrecision(decimals);
}

void SimpleTimeChart::vSetCurrentValue(const double& value, const double& val1)
{
    // The value box is painted again only when the text it shows changes.
    d->m_poValueMarker->vStoreValue(value, val1);
    d->m_poValueMarker->vShowChangedValue();
}

void SimpleTimeChart::setCustomSignal(bool on)
{
    d->m_poValueMarker->vSetCustom(on);
}

double SimpleTimeChart::currentValue() const
{
    return d->m_poValueMarker->s64Value();
}

double SimpleTimeChart::currentSecondValue() const
{
    return d->m_poValueMarker->getSecondValue();
}

// ---- axes -----------------------------------------------------------------------------------

void SimpleTimeChart::vSetYScale(const double& min, const double& max)
{
    d->m_poPlot->setAxisScale(QwtPlot::yLeft, min, max, 0);
    d->m_poPlot->replot();
    d->m_poTimeLine->vSetYAxisScale(min, max);
    d->m_poTimeLine->poPlot().replot();
}

void SimpleTimeChart::setTimelineScale(const double& low, const double& high)
{
    m_bTimelineScaleChanged = true;
    d->m_poTimeLine->updateYscaleRange(true);
    d->m_poTimeLine->vSetYAxisScale(low, high);
}

void SimpleTimeChart::vEnableYRightAxis(bool on)
{
    d->m_poPlot->enableRightAxis(on);
}

void SimpleTimeChart::setYRightAxisScale(double min, double max, double step)
{
    d->m_poPlot->setAxisScale(QwtPlot::yRight, min, max, step);
}

double SimpleTimeChart::getYMax() const
{
    return d->m_poPlot->axisScaleDiv(QwtPlot::yLeft).upperBound();
}

double SimpleTimeChart::getYMin() const
{
    return d->m_poPlot->axisScaleDiv(QwtPlot::yLeft).lowerBound();
}

double SimpleTimeChart::getYRightMax() const
{
    return d->m_poPlot->axisScaleDiv(QwtPlot::yRight).upperBound();
}

double SimpleTimeChart::getYRightMin() const
{
    return d->m_poPlot->axisScaleDiv(QwtPlot::yRight).lowerBound();
}

void SimpleTimeChart::setBaselineTo(int)
{
    if (!d->m_poCurve)
        return;
    if (d->m_poPlot->axisEnabled(QwtPlot::yRight)) {
        const QwtScaleDiv div = d->m_poPlot->axisScaleDiv(QwtPlot::yLeft);
        d->m_poCurve->setBaseline(div.lowerBound() > div.upperBound() ? 1500 : -1500);
        d->m_poPlot->replot();
    } else {
        d->m_poCurve->setBaseline(-1500);
    }
}

void SimpleTimeChart::setMaxPanOffset(const int& offset)
{
    d->m_poPlot->setPanMaxOffset(offset);
}

void SimpleTimeChart::setMinPanOffset(const int& offset)
{
    d->m_poPlot->setPanMinOffset(offset);
}

void SimpleTimeChart::setAllowNegativeValues(bool on)
{
    d->m_poPlot->setEnableNegativeValues(on);
}

void SimpleTimeChart::setPlotTitle(const std::string& title)
{
    QwtText text(QString::fromStdString(title), QwtText::AutoText);
    text.setRenderFlags(Qt::AlignLeft | Qt::AlignVCenter);
    QFont font = text.font();
    font.setPixelSize(12);
    text.setFont(font);
    d->m_poPlot->setTitle(text);
}

QString SimpleTimeChart::plotTitle() const
{
    return d->m_poPlot->title().text();
}

void SimpleTimeChart::ChangeChartStyleSheet(QString styleSheet)
{
    d->m_poPlot->setStyleSheet(styleSheet);
}

void SimpleTimeChart::setEnabled(bool on)
{
    d->m_poTimeLine->setEnabled(on);
    d->m_poPlot->setEnabled(on);
    d->m_bEnabled = on;
}

void SimpleTimeChart::zoomReset()
{
    d->m_poPlot->replot();
    d->m_poPlot->setZoomBase();
}

// ---- range and navigation -------------------------------------------------------------------

void SimpleTimeChart::vRangeScaleUpdated(const double& left, const double& right)
{
    d->m_bLiveView = d->m_poPager->bFollows(right);
    const QRectF r = d->m_poPlot->zoomReset(left);
    d->m_poPlot->setAxisScale(QwtPlot::xBottom, left, right);
    d->m_poPlot->setZoomBase();
    d->m_poPlot->replot();
    d->m_poPlot->setZoomBase();
    const int width = int(right - left);
    if (d->m_nRangeWidth == 0)
        d->m_nRangeWidth = width;
    if (r.x() != 0 && (width == d->m_nRangeWidth || !d->m_poPlot->getZoomResetClick()))
        d->m_poPlot->zoomToRect(r);
    d->m_nRangeWidth = width;
    d->m_dRangeLeft = left;
    d->m_dRangeRight = right;
}

void SimpleTimeChart::vTimelineScaleUpdated()
{
    d->m_poPager->vUpdateButtons();
}

void SimpleTimeChart::vMagnifierUpdated()
{
    const QwtScaleDiv div = d->m_poPlot->axisScaleDiv(QwtPlot::xBottom);
    d->m_poTimeLine->vSetRange(div.lowerBound(), div.upperBound(), false);
}

void SimpleTimeChart::vActionNext()
{
    d->m_poPager->vNext();
}

void SimpleTimeChart::vActionPrev()
{
    d->m_poPager->vPrev();
}

void SimpleTimeChart::actionFirst()
{
    d->m_poPager->vFirst();
}

void SimpleTimeChart::actionLast()
{
    d->m_poPager->vLast();
}

void SimpleTimeChart::jumpToPlottingArea()
{
    d->m_poPager->vJumpToNewest();
}

void SimpleTimeChart::zoomRectangleSet()
{
    d->m_poPager->vApplySelection();
}

void SimpleTimeChart::SetXTimeline(const QRectF& rect)
{
    d->m_poPager->vSelect(rect.x(), rect.x() + rect.width());
}

void SimpleTimeChart::axisChanged()
{
    // A chart that holds samples keeps its view, however few they are: only an empty chart starts
    // again at the present.
    if (d->m_poPager->bEmpty()) {
        const double now = dNow();
        d->m_poTimeLine->vUpdateXAxisScale(now, now + 60000);
        return;
    }
    vRangeScaleUpdated(d->m_dRangeLeft, d->m_dRangeRight + 1);
    vRangeScaleUpdated(d->m_dRangeLeft, d->m_dRangeRight);
}

void SimpleTimeChart::vRefreshMarkers()
{
    for (PlotMarker* marker : {d->m_poOnMarker, d->m_poOffMarker})
        if (marker->isVisible())
            marker->setValue(marker->value());
}

void SimpleTimeChart::plotPanned(int, int)
{
    vRefreshMarkers();
}

void SimpleTimeChart::PlotScrollMagnified(double)
{
    vRefreshMarkers();
}

void SimpleTimeChart::plotZoomed(const QRectF&)
{
    vRefreshMarkers();
}

void SimpleTimeChart::plotZoomed1(const QRectF& rect)
{
    qDebug() << rect.height();
}

void SimpleTimeChart::zoomCenterSlotEvent(double& value)
{
    value = d->count() > 0 ? d->m_poData->oLast().y() : 0;
}

void SimpleTimeChart::zoomCenterRightSlotEvent(double, int)
{
    const double second = d->m_poValueMarker->getSecondValue();
    qDebug() << second;
    d->m_poPlot->setSecondValue(second);
}

void SimpleTimeChart::sendDelayValue()
{
    m_bResizeDelay = false;
}

void SimpleTimeChart::resizeEvent(QResizeEvent* event)
{
    // The lines re-place themselves on the plot's canvas.
    d->m_poOnMarker->vItemChanged();
    d->m_poOffMarker->vItemChanged();
    d->m_poValueMarker->labelUpdate();
    m_bResizeDelay = true;
    m_oDelayTimer.start();
    QWidget::resizeEvent(event);
}

} // namespace Utils

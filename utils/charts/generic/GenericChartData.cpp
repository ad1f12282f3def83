// The generic live chart: appending samples and drawing the newest of them.
#include "utils/charts/generic/GenericChart.h"
#include "utils/charts/generic/GenericChartPrivate.h"

namespace Utils {
namespace Charts {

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
    // The value box first: the draw the append below makes shows it with the curve, so it needs
    // no timer of its own (the timer shows it when no draw follows soon).
    if (bMarkers)
        vUpdateValueMarker(plot, value, second);
    s->vAppend(update ? value : noMeasurement, t);
    if (withExtra)
        extra->vAppend(update ? extraValue : noMeasurement, t);

    // A gap (more than gapLimit) is a jump too; jumping twice to the newest samples would
    // only lay out every plot once more.
    const double step = t - last;
    if (step > jumpLimit)
        jumpToPlottingArea();

    // The history stays bounded even while nothing is drawn (paused, paged back).
    if (s->size() > d->historyLimits[plot])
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
    if (d->series[plot]->size() > d->historyLimits[plot])
        vTrimHistory(plot);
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

void GenericChart::setHistoryLimit(int plot, int samples)
{
    if (!bValid(plot))
        return;
    d->historyLimits[plot] = qBound(4, samples, historyLimit);
    while (d->series[plot]->size() > d->historyLimits[plot])
        vTrimHistory(plot);
}

int GenericChart::nHistoryLimit(int plot) const
{
    return bValid(plot) ? d->historyLimits[plot] : historyLimit;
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
    for (int k = 0; k < count(); ++k) {
        d->drawnFrom[k] = d->series[k]->size() - 1;
        d->vEndWaits(k);
    }
    if (!d->extraSeries.isEmpty())
        for (double& from : d->drawnFromExtra)
            from = d->extraSeries[0]->size() - 1;
}

void GenericChart::vTrimHistory(int k)
{
    ValueOverTime* s = d->series[k];
    const int cut = ChartHistory::nCut(d->historyLimits[k]);
    s->vEraseFirstValues(cut);
    d->drawnFrom[k] = qMax(0.0, d->drawnFrom[k] - cut);
    // A wait whose first sample went with the cut ends: the curve draws on from drawnFrom.
    d->plotHeld[k].vCut(cut);
    d->overviewHeld[k].vCut(cut);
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
        const bool paged = v > upper;
        if (paged) {
            timeline->vUpdateXAxisScale(newest, newest + range);
            vResetDrawnFrom();
        }
        timeline->vSetRange(newest, v, true);
        // On the same page the overview shows what it showed: the selector repaints what its
        // move uncovers once it reaches a pixel, and the new samples are drawn below once they
        // reach one too. Only a new page is drawn whole.
        if (paged) {
            overview.replot();
            d->vEndOverviewWaits();
            timeline->redraw();
        }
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

    // The overview's curves share its canvas: one painter and one repaint for all of them. The
    // overview spans far more time than a plot: a draw's samples mostly reach less than a pixel
    // on it, and wait for the first sample that reaches a whole pixel past those it drew (at a
    // held value, the few pixels a held line grows by).
    QVector<LiveSegmentPainter::Segment> overviewSegments;
    for (int k = 0; k < count(); ++k) {
        const ValueOverTime* s = d->series[k];
        CustomCurve* curve = d->poTimelineCurve(k);
        GenericChartPrivate::HeldDraw& held = d->overviewHeld[k];
        const bool changed = s->revision() != d->drawnRevision[k];
        if (!curve || s->size() == 0 || !changed) {
            held.vHold(*s, changed ? -1 : held.nWaitingAt(*s));
            continue;
        }
        const int wait = held.nWaitingAt(*s);
        const int from = wait >= 0 ? wait : qBound(0, int(d->drawnFrom[k]), s->size() - 1);
        const int newest = s->size() - 1;
        if (from < newest
            && !LiveSegmentPainter::bReachesOn(overview, curve->xAxis(), s->pxData(), s->pyData(), from, newest)) {
            held.vHold(*s, from);
        } else {
            held.vHold(*s, -1);
            overviewSegments.append({curve, from, newest});
        }
    }
    d->livePainter->vDraw(overviewSegments);
    if (d->timelineReplots < 10) {
        overview.replot();
        d->vEndOverviewWaits();
        ++d->timelineReplots;
    }

    for (int k = 0; k < count(); ++k) {
        ValueOverTime* s = d->series[k];
        Plot* plot = d->plots[k];
        const int wait = d->plotHeld[k].nWaitingAt(*s);
        const bool waiting = wait >= 0;
        const bool changed = s->revision() != d->drawnRevision[k];
        int held = !changed && waiting ? wait : -1;
        if (s->size() > 0 && changed) {
            const QwtScaleDiv& x = plot->axisScaleDiv(QwtPlot::xBottom);
            const double last = s->oLast().x();
            CustomCurve* curve = d->poPlotCurve(k);
            if (curve && last > x.lowerBound() && last < x.upperBound()) {
                const int from = waiting ? wait : qBound(0, int(d->drawnFrom[k]), s->size() - 1);
                // A sample that moves the curve by less than a pixel, at the value it had, shows
                // nothing new on the plot yet (the overview, drawn above, may show it).
                if (LiveSegmentPainter::bChangesCurve(*plot, curve->xAxis(), s->pxData(), s->pyData(), s->size(),
                                                      from + 1)) {
                    d->livePainter->vDraw(curve, from, s->size() - 1);
                    if (d->replotAfterDrawing)
                        plot->replot();
                } else {
                    held = from;
                }
            }
        }
        d->plotHeld[k].vHold(*s, held);
        if (s->size() > d->historyLimits[k])
            vTrimHistory(k);
        d->drawnFrom[k] = s->size() - 1;
        d->drawnRevision[k] = s->revision();
        if (!d->extraSeries.isEmpty())
            d->drawnFromExtra[0] = d->extraSeries[0]->size() - 1;
    }
    if (d->markerTimer->isActive()) {
        d->markerTimer->stop();
        vShowPendingMarkers();
    }
    m_dLastDirectDraw = dNow();
}

} // namespace Charts
} // namespace Utils

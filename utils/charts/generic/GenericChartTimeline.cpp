// The generic live chart: the timeline, its navigation and its combo box.
#include "utils/charts/generic/GenericChart.h"
#include "utils/charts/generic/GenericChartPrivate.h"

namespace Utils {
namespace Charts {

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
    // A chart that holds samples keeps its view, however few they are (a settings file may hold
    // one): only an empty chart starts again at the present.
    if (!d->pager->bEmpty()) {
        const double left = d->rangeLeft;
        const double right = d->rangeRight;
        timeLineRangeUpdated(left, right + 1);
        timeLineRangeUpdated(left, right);
        return;
    }
    const double now = dNow();
    d->timeline->vUpdateXAxisScale(now, now + 60000);
    for (int k = 0; k < count(); ++k) {
        d->drawnFrom[k] = d->series[k]->size() - 1;
        d->vEndWaits(k);
    }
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

} // namespace Charts
} // namespace Utils

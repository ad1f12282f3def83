#include "plugins/framework/chartwindow/ChartGiveWay.h"

#include "utils/charts/ChartTimeLineBase.h"
#include "utils/charts/generic/GenericChart.h"
#include "utils/charts/variants/ChartVariantBase.h"

#include <QDockWidget>
#include <QMainWindow>
#include "utils/charts/Plot.h"

namespace CorvelSensorPlugin {
namespace Core {

namespace {

template <typename Chart>
void vGiveWay(Chart* chart, QMainWindow* host)
{
    // A plot keeps its title's words whole: its least width is that of its longest word above
    // the canvas where that is more (no width set by hand, which would count alone).
    for (int k = 0; k < chart->count(); ++k) {
        QwtPlot* plot = chart->poPlot(k);
        plot->setMinimumSize(0, plot->minimumHeight());
        if (auto* own = qobject_cast<Utils::Plot*>(plot))
            own->vSetNarrowestWidth(ChartGiveWay::kNarrowPlotWidth);
        else
            plot->setMinimumWidth(ChartGiveWay::kNarrowPlotWidth);
    }
    // A plot's dock as narrow as its plot and the plot's buttons beside it (the host's other
    // docks, a parameter tree beside the chart, keep theirs). The dock's width is then its
    // content's alone: a width set by hand would stay the dock's floor, and the dock's layout
    // would keep the widest its content ever needed (the plots' minimums before they gave way).
    // A chart laid out in itself (no host) holds its timeline.
    if (!host) {
        for (Utils::ChartTimeLineBase* timeline : chart->template findChildren<Utils::ChartTimeLineBase*>())
            timeline->setMinimumWidth(ChartGiveWay::kNarrowTimelineWidth);
        return;
    }
    for (int k = 0; QDockWidget* dock = chart->getDockChartItem(k); ++k)
        dock->setMinimumSize(0, dock->minimumHeight());
    for (QDockWidget* dock : host->findChildren<QDockWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (host->dockWidgetArea(dock) == Qt::BottomDockWidgetArea && dock->widget())
            dock->widget()->setMinimumWidth(ChartGiveWay::kNarrowTimelineWidth);
    }
}

} // namespace

void ChartGiveWay::vApply(Utils::Charts::GenericChart* chart, QMainWindow* host)
{
    vGiveWay(chart, host);
}

void ChartGiveWay::vApply(Utils::Charts::ChartVariantBase* chart, QMainWindow* host)
{
    vGiveWay(chart, host);
}

} // namespace Core
} // namespace CorvelSensorPlugin

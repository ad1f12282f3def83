#include "plugins/framework/chartwindow/ChartGiveWay.h"

#include "utils/charts/generic/GenericChart.h"

#include <QDockWidget>
#include <QMainWindow>
#include "utils/charts/Plot.h"

namespace CorvelSensorPlugin {
namespace Core {

void ChartGiveWay::vApply(Utils::Charts::GenericChart* chart, QMainWindow* host)
{
    for (int k = 0; k < chart->count(); ++k)
        chart->poPlot(k)->setMinimumWidth(kNarrowPlotWidth);
    // A plot's dock as narrow as its plot and the plot's buttons beside it (the host's other
    // docks, a parameter tree beside the chart, keep theirs).
    for (int k = 0; QDockWidget* dock = chart->getDockChartItem(k); ++k)
        dock->setMinimumWidth(0);
    for (QDockWidget* dock : host->findChildren<QDockWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (host->dockWidgetArea(dock) == Qt::BottomDockWidgetArea && dock->widget())
            dock->widget()->setMinimumWidth(kNarrowTimelineWidth);
    }
}

} // namespace Core
} // namespace CorvelSensorPlugin

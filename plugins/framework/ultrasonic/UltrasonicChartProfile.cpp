#include "plugins/framework/ultrasonic/UltrasonicChartProfile.h"

#include "plugins/framework/chartwindow/ChartRowRules.h"
#include "plugins/framework/ultrasonic/UltrasonicWindow.h"

namespace CorvelSensorPlugin {
namespace Core {

ChartProfile UltrasonicChartProfile::oDistanceOnly(int checkedOutputRow)
{
    using Kind = ChartProfile::RowKind;
    ChartProfile profile;
    profile.plots = {{QStringLiteral("distance"), "Distance", false}};
    profile.layoutRows = {1};
    profile.dockIcons = QStringList{QStringLiteral("Process_data_new-01")};
    // The tool bar keeps the chart's spacer; the plot has no toggle of its own there.
    profile.dockToggleActions = false;

    ChartProfile::RowRule checked = ChartProfile::oRule("1", Kind::Output, checkedOutputRow);
    checked.checked = true;
    profile.rowRules = QList<ChartProfile::RowRule>{ChartRowRules::oDistance(UltrasonicWindow::DistanceRow),
                                                    ChartProfile::oRule("n", Kind::Value)}
        + ChartRowRules::oSwitchingStatus(UltrasonicWindow::FirstStatusRow)
        + QList<ChartProfile::RowRule>{checked, ChartProfile::oRule("1", Kind::Output)};
    return profile;
}

} // namespace Core
} // namespace CorvelSensorPlugin

#include "IrvenChartProfile.h"

#include "plugins/framework/ultrasonic/UltrasonicWindow.h"

namespace CorvelSensorPlugin {
namespace Core {

ChartProfile IrvenChartProfile::oProfile()
{
    using Kind = ChartProfile::RowKind;
    ChartProfile profile;
    profile.plots = {{QStringLiteral("distance"), "Distance", false}};
    profile.layoutRows = {1};
    profile.dockIcons = QStringList{QStringLiteral("Process_data_new-01")};
    // The tool bar keeps the chart's spacer; the plot has no toggle of its own there.
    profile.dockToggleActions = false;

    ChartProfile::RowRule distance = ChartProfile::oRule("n", Kind::Value, UltrasonicWindow::DistanceRow);
    distance.unit = QStringLiteral("mm ");
    ChartProfile::RowRule sync = ChartProfile::oRule("1", Kind::Output, SyncOutputRow);
    sync.checked = true;
    profile.rowRules = {distance,
                        ChartProfile::oRule("n", Kind::Value),
                        ChartProfile::oStatusRule(UltrasonicWindow::FirstStatusRow, ":/newPrefix/icons/led_state_1_1.svg"),
                        ChartProfile::oStatusRule(UltrasonicWindow::FirstStatusRow + 1,
                                                  ":/newPrefix/icons/led_state_1_2.svg"),
                        ChartProfile::oStatusRule(-1, ":/newPrefix/icons/led_state_F_2.svg"),
                        sync,
                        ChartProfile::oRule("1", Kind::Output)};
    return profile;
}

} // namespace Core
} // namespace CorvelSensorPlugin

#include "plugins/IoLinkGarbo1family/Garbo1ChartProfile.h"

#include "plugins/framework/ultrasonic/UltrasonicWindow.h"

namespace CorvelSensorPlugin {
namespace Core {

ChartProfile Garbo1ChartProfile::oProfile()
{
    using Kind = ChartProfile::RowKind;
    const auto rule = [](const char* prefix, Kind kind, int position = -1) {
        return ChartProfile::oRule(prefix, kind, position);
    };
    const auto status = &ChartProfile::oStatusRule;

    ChartProfile profile;
    profile.plots = {{QStringLiteral("distance"), "Distance", false}, {QStringLiteral("objects"), "Objects", false}};
    profile.layoutRows = {1, 1};
    profile.dockIcons = QStringList{QStringLiteral("Process_data_new-01")};
    profile.observationGroup = "Object information";

    ChartProfile::RowRule distance = rule("n", Kind::Value, UltrasonicWindow::DistanceRow);
    distance.unit = QStringLiteral("mm ");
    ChartProfile::RowRule value = rule("n", Kind::Value);
    value.unit = QString();
    ChartProfile::RowRule sync = rule("1", Kind::Output, SyncOutputRow);
    sync.checked = true;
    ChartProfile::RowRule object = rule("2", Kind::Value);
    object.observation = true;
    profile.rowRules = {distance,
                        value,
                        status(UltrasonicWindow::FirstStatusRow, ":/newPrefix/icons/led_state_1_1.svg"),
                        status(UltrasonicWindow::FirstStatusRow + 1, ":/newPrefix/icons/led_state_1_2.svg"),
                        status(-1, ":/newPrefix/icons/led_state_F_2.svg"),
                        sync,
                        rule("1", Kind::Output),
                        object};
    return profile;
}

} // namespace Core
} // namespace CorvelSensorPlugin

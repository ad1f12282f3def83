#include "plugins/IoLinkGarbo1family/Garbo1ChartProfile.h"

#include "plugins/framework/chartwindow/ChartRowRules.h"
#include "plugins/framework/ultrasonic/UltrasonicWindow.h"

namespace CorvelSensorPlugin {
namespace Core {

ChartProfile Garbo1ChartProfile::oProfile()
{
    using Kind = ChartProfile::RowKind;
    const auto rule = [](const char* prefix, Kind kind, int position = -1) {
        return ChartProfile::oRule(prefix, kind, position);
    };

    ChartProfile profile;
    profile.plots = {{QStringLiteral("distance"), "Distance", false}, {QStringLiteral("objects"), "Objects", false}};
    profile.layoutRows = {1, 1};
    profile.dockIcons = QStringList{QStringLiteral("Process_data_new-01")};
    profile.observationGroup = "Object information";

    ChartProfile::RowRule value = rule("n", Kind::Value);
    value.unit = QString();
    ChartProfile::RowRule sync = rule("1", Kind::Output, SyncOutputRow);
    sync.checked = true;
    ChartProfile::RowRule object = rule("2", Kind::Value);
    object.observation = true;
    profile.rowRules = QList<ChartProfile::RowRule>{ChartRowRules::oDistance(UltrasonicWindow::DistanceRow), value}
        + ChartRowRules::oSwitchingStatus(UltrasonicWindow::FirstStatusRow)
        + QList<ChartProfile::RowRule>{sync, rule("1", Kind::Output), object};
    return profile;
}

} // namespace Core
} // namespace CorvelSensorPlugin

#include "plugins/IoLinkCastofamily/CastoChartProfile.h"

#include "plugins/framework/chartwindow/ChartRowRules.h"

namespace CorvelSensorPlugin {
namespace Core {

ChartProfile CastoChartProfile::oProfile()
{
    using Kind = ChartProfile::RowKind;
    const auto rule = &ChartProfile::oRule;

    ChartProfile profile;
    profile.plots = {{QStringLiteral("distance"), "Distance", false},
                     {QStringLiteral("intensity"), "Intensity", false},
                     {QStringLiteral("curve"), "Signal", true}};
    profile.layoutRows = {1, 2};
    profile.dockIcons = QStringList{QStringLiteral("Process_data_new-01"), QStringLiteral("Process_data_new-01")};
    profile.observationGroup = "Exposure Time";

    ChartProfile::RowRule laser = rule("1", Kind::Output, LaserRow);
    laser.checked = true;
    profile.rowRules = QList<ChartProfile::RowRule>{ChartRowRules::oDistance(ValueRow),
                                                    rule("n", Kind::Value, SecondValueRow),
                                                    rule("n", Kind::Value, IntensityRow), ChartRowRules::oExposure()}
        + ChartRowRules::oSwitchingStatus(FirstStatusRow)
        + QList<ChartProfile::RowRule>{laser, rule("1", Kind::Output, -1)};
    return profile;
}

} // namespace Core
} // namespace CorvelSensorPlugin

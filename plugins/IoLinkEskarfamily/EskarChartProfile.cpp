#include "plugins/IoLinkEskarfamily/EskarChartProfile.h"

#include <QChar>

namespace CorvelSensorPlugin {
namespace Core {

ChartProfile EskarChartProfile::oProfile()
{
    using Kind = ChartProfile::RowKind;
    const auto rule = &ChartProfile::oRule;
    const auto status = &ChartProfile::oStatusRule;

    ChartProfile profile;
    profile.plots = {{QStringLiteral("distance"), "Distance", false}, {QStringLiteral("signal"), "Signal", true}};
    profile.layoutRows = {1, 1};
    profile.dockIcons = QStringList{QStringLiteral("Process_data_new-01")};
    profile.observationGroup = "Exposure Time";

    ChartProfile::RowRule distance = rule("n", Kind::Value, DistanceRow);
    distance.unit = QStringLiteral("mm ");
    ChartProfile::RowRule exposure = rule("n", Kind::Value, -1);
    exposure.observation = true;
    exposure.unit = QString(QChar(0x00B5)) + QLatin1Char('s');
    ChartProfile::RowRule laser = rule("1", Kind::Output, LaserRow);
    laser.checked = true;
    profile.rowRules = {distance,
                        exposure,
                        status(FirstStatusRow, ":/newPrefix/icons/led_state_1_1.svg"),
                        status(FirstStatusRow + 1, ":/newPrefix/icons/led_state_1_2.svg"),
                        status(-1, ":/newPrefix/icons/led_state_F_2.svg"),
                        laser,
                        rule("1", Kind::Output, -1)};
    return profile;
}

} // namespace Core
} // namespace CorvelSensorPlugin

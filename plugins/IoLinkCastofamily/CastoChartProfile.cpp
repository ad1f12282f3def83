#include "plugins/IoLinkCastofamily/CastoChartProfile.h"

#include <QChar>

namespace CorvelSensorPlugin {
namespace Core {

ChartProfile CastoChartProfile::oProfile()
{
    using Kind = ChartProfile::RowKind;
    const auto rule = &ChartProfile::oRule;
    const auto status = &ChartProfile::oStatusRule;

    ChartProfile profile;
    profile.plots = {{QStringLiteral("distance"), "Distance", false},
                     {QStringLiteral("intensity"), "Intensity", false},
                     {QStringLiteral("curve"), "Signal", true}};
    profile.layoutRows = {1, 2};
    profile.dockIcons = QStringList{QStringLiteral("Process_data_new-01"), QStringLiteral("Process_data_new-01")};
    profile.observationGroup = "Exposure Time";

    ChartProfile::RowRule value = rule("n", Kind::Value, ValueRow);
    value.unit = QStringLiteral("mm ");
    ChartProfile::RowRule exposure = rule("n", Kind::Value, -1);
    exposure.observation = true;
    exposure.unit = QString(QChar(0x00B5)) + QLatin1Char('s');
    ChartProfile::RowRule laser = rule("1", Kind::Output, -1);
    profile.rowRules = {value,
                        rule("n", Kind::Value, SecondValueRow),
                        rule("n", Kind::Value, IntensityRow),
                        exposure,
                        status(FirstStatusRow, ":/newPrefix/icons/led_state_1_1.svg"),
                        status(FirstStatusRow + 1, ":/newPrefix/icons/led_state_1_2.svg"),
                        status(-1, ":/newPrefix/icons/led_state_F_2.svg"),
                        laser};
    return profile;
}

} // namespace Core
} // namespace CorvelSensorPlugin

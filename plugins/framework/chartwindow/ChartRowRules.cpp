#include "plugins/framework/chartwindow/ChartRowRules.h"

#include <QChar>

namespace CorvelSensorPlugin {
namespace Core {

ChartProfile::RowRule ChartRowRules::oDistance(int row)
{
    ChartProfile::RowRule rule = ChartProfile::oRule("n", ChartProfile::RowKind::Value, row);
    rule.unit = QStringLiteral("mm ");
    return rule;
}

ChartProfile::RowRule ChartRowRules::oExposure()
{
    ChartProfile::RowRule rule = ChartProfile::oRule("n", ChartProfile::RowKind::Value);
    rule.observation = true;
    rule.unit = QString(QChar(0x00B5)) + QLatin1Char('s');
    return rule;
}

QList<ChartProfile::RowRule> ChartRowRules::oSwitchingStatus(int firstRow)
{
    return {ChartProfile::oStatusRule(firstRow, ":/newPrefix/icons/led_state_1_1.svg"),
            ChartProfile::oStatusRule(firstRow + 1, ":/newPrefix/icons/led_state_1_2.svg"),
            ChartProfile::oStatusRule(-1, ":/newPrefix/icons/led_state_F_2.svg")};
}

} // namespace Core
} // namespace CorvelSensorPlugin

#include "plugins/framework/chartwindow/ChartProfile.h"

namespace CorvelSensorPlugin {
namespace Core {

const ChartProfile::RowRule* ChartProfile::poRule(const QString& id, int position) const
{
    for (const RowRule& rule : rowRules) {
        if (!rule.idPrefix.isEmpty() && id.startsWith(rule.idPrefix)
            && (rule.position < 0 || rule.position == position))
            return &rule;
    }
    return nullptr;
}

int ChartProfile::nPlotOf(const QString& signal) const
{
    for (int k = 0; k < plots.size(); ++k) {
        if (plots.at(k).signal == signal)
            return k;
    }
    return -1;
}

ChartProfile ChartProfile::oDefault()
{
    ChartProfile profile;
    profile.plots = {{QStringLiteral("0"), "", false}, {QStringLiteral("1"), "", false}};
    profile.layoutRows = {1, 1};
    profile.dockIcons = QStringList{QStringLiteral("Process_data_new-01")};
    profile.observationGroup = "Observation";
    ChartProfile::RowRule value;
    value.idPrefix = QStringLiteral("n");
    ChartProfile::RowRule status;
    status.idPrefix = QStringLiteral("0");
    status.kind = RowKind::Status;
    status.icon = QStringLiteral(":/newPrefix/icons/led_state_F_2.svg");
    ChartProfile::RowRule output;
    output.idPrefix = QStringLiteral("1");
    output.kind = RowKind::Output;
    profile.rowRules = {value, status, output};
    return profile;
}

} // namespace Core
} // namespace CorvelSensorPlugin

#include "plugins/IoLinkNovrafamily/NovraChartProfile.h"

namespace CorvelSensorPlugin {
namespace Core {

ChartProfile NovraChartProfile::oProfile()
{
    using Kind = ChartProfile::RowKind;
    ChartProfile profile;
    profile.plots = {{QStringLiteral("rgb"), "RGB", false}, {QStringLiteral("lightness"), "Lightness", false}};
    profile.layoutRows = {1, 1};
    profile.dockIcons = QStringList{QStringLiteral("Process_data_new-01"), QStringLiteral("Process_data_new-01"),
                                    QStringLiteral("Process_data_new-01")};
    profile.rowRules = {ChartProfile::oRule("n", Kind::Value), ChartProfile::oRule("0", Kind::Status),
                        ChartProfile::oRule("1", Kind::Output)};
    return profile;
}

} // namespace Core
} // namespace CorvelSensorPlugin

#include "plugins/IoLinkJostafamily/JostaChartProfile.h"

namespace CorvelSensorPlugin {
namespace Core {

ChartProfile JostaChartProfile::oProfile()
{
    using Kind = ChartProfile::RowKind;
    ChartProfile profile;
    // The RGB title is the same in every language; the HSL titles end in a blank.
    profile.plots = {{QStringLiteral("rgb"), "RGB", false},
                     {QStringLiteral("hue"), "Hue ", false},
                     {QStringLiteral("saturation"), "Saturation ", false},
                     {QStringLiteral("lightness"), "Lightness ", false}};
    profile.layoutRows = {1, 3};
    profile.dockIcons = QStringList{QStringLiteral("Process_data_new-01"), QStringLiteral("Process_data_new-01"),
                                    QStringLiteral("Process_data_new-01")};
    profile.rowRules = {ChartProfile::oRule("n", Kind::Value), ChartProfile::oRule("0", Kind::Status),
                        ChartProfile::oRule("1", Kind::Output)};
    return profile;
}

} // namespace Core
} // namespace CorvelSensorPlugin

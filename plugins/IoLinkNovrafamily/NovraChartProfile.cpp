#include "plugins/IoLinkNovrafamily/NovraChartProfile.h"

namespace CorvelSensorPlugin {
namespace Core {

namespace {

const char* const kTeachInputOff = ":/newPrefix/icons/circle_grey.svg";
const char* const kStatusOff = ":/newPrefix/icons/led_state_F_2.svg";
const char* const kSwitchingOff = ":/newPrefix/icons/led_state_1_1.svg";

} // namespace

ChartProfile NovraChartProfile::oProfile()
{
    using Kind = ChartProfile::RowKind;
    ChartProfile profile;
    profile.plots = {{QStringLiteral("rgb"), "RGB", false}, {QStringLiteral("lightness"), "Lightness", false}};
    profile.layoutRows = {1, 1};
    profile.dockIcons = QStringList{QStringLiteral("Process_data_new-01"), QStringLiteral("Process_data_new-01"),
                                    QStringLiteral("Process_data_new-01")};
    // Rows 0-3 the colour words, 4 the state text, 5-8 status bits 3 to 0, 9-11 the output bits
    // (9 ticked), 12 the memory-bank selector.
    profile.rowRules = {ChartProfile::oRule("n", Kind::Value),
                        ChartProfile::oRule("0", Kind::Status, StateTextRow),
                        ChartProfile::oStatusRule(TeachInputRow, kTeachInputOff),
                        ChartProfile::oStatusRule(WarningRow, kStatusOff),
                        ChartProfile::oStatusRule(ErrorRow, kStatusOff),
                        ChartProfile::oStatusRule(SwitchingRow, kSwitchingOff)};
    ChartProfile::RowRule first = ChartProfile::oRule("1", Kind::Output, FirstOutputRow);
    first.checked = true;
    profile.rowRules << first << ChartProfile::oRule("1", Kind::Output);
    return profile;
}

} // namespace Core
} // namespace CorvelSensorPlugin

#include "plugins/IoLinkJostafamily/JostaChartProfile.h"

namespace CorvelSensorPlugin {
namespace Core {

namespace {

const char* const kStatusOff = ":/newPrefix/icons/led_state_F_2.svg";
const char* const kChannelOff = ":/newPrefix/icons/circle_grey.svg";

} // namespace

ChartProfile JostaChartProfile::oProfile()
{
    using Kind = ChartProfile::RowKind;
    ChartProfile profile;
    // The titles of the chart pages' plots (the RGB title the same in every language, the HSL
    // titles ending in a blank); the plots themselves are the colour chart pages'.
    profile.plots = {{QStringLiteral("rgb"), "RGB", false},
                     {QStringLiteral("hue"), "Hue ", false},
                     {QStringLiteral("saturation"), "Saturation ", false},
                     {QStringLiteral("lightness"), "Lightness ", false}};
    profile.layoutRows = {1, 3};
    profile.dockIcons = QStringList{QStringLiteral("Process_data_new-01"), QStringLiteral("Process_data_new-01"),
                                    QStringLiteral("Process_data_new-01")};
    // Rows 0-2 the colour words, 3 the colour space, 4 and 5 status bits 9 and 8, 6-13 the
    // channels' bits, 14-16 the output bits (14 ticked), 17 the channel selector.
    ChartProfile::RowRule space = ChartProfile::oRule("0", Kind::Status, ColourSpaceRow);
    profile.rowRules = {ChartProfile::oRule("n", Kind::Value),
                        space,
                        ChartProfile::oStatusRule(TeachRow, kStatusOff),
                        ChartProfile::oStatusRule(DeviceStateRow, kStatusOff),
                        ChartProfile::oStatusRule(-1, kChannelOff)};
    ChartProfile::RowRule first = ChartProfile::oRule("1", Kind::Output, FirstOutputRow);
    first.checked = true;
    profile.rowRules << first << ChartProfile::oRule("1", Kind::Output);
    return profile;
}

ColourChartTabs::Spec JostaChartProfile::oChartSpec()
{
    ColourChartTabs::Spec spec;
    const QColor grey(127, 127, 127, 255);
    const QColor greyFill(127, 127, 127, 20);
    spec.secondPlots = {{"Hue ", 362.0, QColor(Qt::darkGray), QColor(Qt::darkGray), 2},
                        {"Saturation ", 1025.0, grey, greyFill, 2},
                        {"Lightness ", 1025.0, grey, greyFill, 2}};
    return spec;
}

} // namespace Core
} // namespace CorvelSensorPlugin

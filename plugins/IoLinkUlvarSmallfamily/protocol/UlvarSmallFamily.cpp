#include "protocol/UlvarSmallFamily.h"

#include "plugins/framework/recordwindow/RecordProcessRows.h"

namespace CorvelSensorPlugin {
namespace Core {

namespace {

// The page: byte n at octet n + 4 of the fetch answer. Page bytes 1, 3 and 8 and the serial
// number's bytes hold nothing the tree reads (sub-indexes 10 to 15 are not fields).
RecordLayout pageLayout()
{
    RecordLayout layout;
    layout.nPageStart = 4;
    layout.bPlainPage = true;
    layout.oUnreadSubIndexes = {1, 3, 8, 10, 11, 12, 13, 14, 15};
    layout.nPermanentMarker = 0x92;
    layout.bConfig2Group = false;
    layout.bCalibrationOctet = false;
    // The third switching distance is the field value 3 (the value 2 is no distance of its own).
    layout.oValueCodes.insert(QStringLiteral("SwitchingPointDistance"), QMap<int, int>{{2, 3}});
    return layout;
}

RecordWindowFamily entry()
{
    RecordWindowFamily family;
    family.oPluginName = QStringLiteral("IoLinkUlvarSmallfamily");
    family.oTreeDocument = QStringLiteral("GuiUlvarSmallfamily.xml");
    family.bTrimDocument = true;
    family.bChart = false;
    family.oPicture = QStringLiteral(":/newPrefix/icons/UlvarSmall.jpg");
    family.bEmptyChartElement = true;
    family.bOpenSettingsConnected = false;
    family.nDockMinimumWidth = 350;
    family.nProcessDockMinimumWidth = 270;
    family.nPropsUpdateIntervalMs = 0;
    family.oLayout = pageLayout();
    family.oInitialRows = RecordProcessRows::oRows({{"Off", "circle_grey.svg"}, {"Off", "led_state_F_2.svg"}});
    family.bValueByte = false;
    family.nPollAnswerMinimum = 5;
    family.oStatusBits = {{0, 0, "On", "circle_yellow.svg", "Off", "circle_grey.svg", false},
                          {1, 1, "On", "led_state_F_1_mare.svg", "Off", "led_state_F_2.svg", false}};
    family.bPinA2Row = false;
    family.bNoValueRule = false;
    family.bSwitchingPointRefresh = false;
    family.nResetSteps = 250;
    family.bWideIds = true;
    family.bWatchdogByStoredId = true;
    family.oSubEntryItems = {{QStringLiteral("101"), QStringLiteral("SwitchingPointDistance"), {"20", "16", "14"}}};
    family.oRequiredResetValues = QStringList{QStringLiteral("CONFIG")};
    return family;
}

} // namespace

const RecordWindowFamily& UlvarSmallFamily::oEntry()
{
    static const RecordWindowFamily family = entry();
    return family;
}

} // namespace Core
} // namespace CorvelSensorPlugin

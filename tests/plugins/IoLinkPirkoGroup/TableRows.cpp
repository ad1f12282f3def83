// The rows of this folder's families in the tables of every family (tst_all_families,
// tst_busy_waits, tst_connected_fit, tst_plugins_together, tst_mainwindow_catalogues,
// tst_iolink_families).
#include "AllFamilyRows.h"
#include "FamilyActions.h"
#include "FamilyCategoryRows.h"
#include "IoLinkFamilyRows.h"

namespace AllFamilies {
namespace {

// The value given in its tree and what the simulator then logs.
const FamilyTableRows<Row>::Add kRows{
    ioLink("Pirko", "IoLinkPirkofamily", "Pirko 150", "pirko-distance.json", "SwitchingThresholdA1", "300",
           "07 24 3C 00 00 01 2C"),
    ioLink("Tervik", "IoLinkTervikfamily", "Tervik 300", "pirko-distance.json", "SwitchingThresholdA2", "300",
           "07 24 43 00 00 01 2C", 0, {"--model", "Tervik"}),
    ioLink("Urdon", "IoLinkUrdonfamily", "Urdon 40", "pirko-distance.json", "ZeroOffset", "12.34",
           "07 24 50 00 00 04 D2", 0, {"--model", "Urdon"}),
};

// Its tool-bar actions offline and connected.
const FamilyTableRows<FamilyActions::Entry>::Add kActions{
    {"Pirko",
         "actionClear_History g u; actionDefaultSettings g u; actionEnable_live_data g u; "
         "actionExportChartData - -; actionExport_chart_view g u; actionOpen_Settings u u; actionPrint - -; "
         "actionPrint_chart_view g u; actionRead g u; actionRead_Thresholds - -; actionSave_Settings u u; "
         "actionSettings - -; actionSupported_sensors - -; actionWritePermanent g u; actionWriting - -"},
    {"Tervik",
         "actionClear_History g u; actionDefaultSettings g u; actionEnable_live_data g u; "
         "actionExportChartData - -; actionExport_chart_view g u; actionOpen_Settings u u; actionPrint - -; "
         "actionPrint_chart_view g u; actionRead g u; actionRead_Thresholds - -; actionSave_Settings u u; "
         "actionSettings - -; actionSupported_sensors - -; actionWritePermanent g u; actionWriting - -"},
    {"Urdon",
         "actionClear_History g u; actionDefaultSettings g u; actionEnable_live_data g u; "
         "actionExportChartData - -; actionExport_chart_view g u; actionOpen_Settings u g; actionPrint - -; "
         "actionPrint_chart_view g u; actionRead g u; actionRead_Thresholds - -; actionSave_Settings u u; "
         "actionSettings - -; actionSupported_sensors - -; actionWritePermanent g u; actionWriting - -"},
};

} // namespace
} // namespace AllFamilies

namespace IoLinkFamilies {
namespace {

// Its window on its simulated device: the value written with its frame, how it departs from
// the usual window.
const FamilyTableRows<FamilyRow>::Add kRows{
    // The distance sensors of one simulated device: Pirko its first model, Tervik and Urdon the
    // others; choices by their device codes, Urdon's fractions in hundredths.
    {"Pirko", "IoLinkPirkofamily", "Pirko 150", "pirko-distance.json", "SwitchingThresholdA1", 300,
     "07 24 3C 00 00 01 2C"},
    {"Tervik", "IoLinkTervikfamily", "Tervik 300", "pirko-distance.json#Tervik", "PinFunctionA3", 1,
     "06 24 42 00 00 03"},
    {"Urdon", "IoLinkUrdonfamily", "Urdon 40", "pirko-distance.json#Urdon", "ZeroOffset", 12.34,
     "07 24 50 00 00 04 D2"},
};

// What its user does in its tree.
const FamilyTableRows<UserRow>::Add kUserRows{
    {"Pirko", "SwitchingThresholdA1", "300", "07 24 3C 00 00 01 2C", "AppSpecificTag", "NONCA1", "Normally closed",
     "06 24 45 00 00 01"},
    {"Tervik", "SwitchingThresholdA2", "300", "07 24 43 00 00 01 2C", "AppSpecificTag", "PinFunctionA3",
     "Push-pull output", "06 24 42 00 00 03"},
    {"Urdon", "ZeroOffset", "12.34", "07 24 50 00 00 04 D2", "AppSpecificTag", "OperatingMode", "Fast",
     "06 24 44 00 00 03"},
};

} // namespace
} // namespace IoLinkFamilies

namespace {

// The top category of the device tree its models are listed under.
const FamilyTableRows<FamilyCategory>::Add kCategories{
    {"IoLinkPirkofamily", "Photoelectronic Sensors"},
    {"IoLinkTervikfamily", "Photoelectronic Sensors"},
    {"IoLinkUrdonfamily", "Photoelectronic Sensors"},
};

} // namespace

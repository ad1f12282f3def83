// The rows of this folder's families in the tables of every family (tst_all_families,
// tst_busy_waits, tst_connected_fit, tst_plugins_together, tst_mainwindow_catalogues).
#include "AllFamilyRows.h"
#include "FamilyActions.h"
#include "FamilyCategoryRows.h"

namespace AllFamilies {
namespace {

// The value given in its tree and what the simulator then logs.
const FamilyTableRows<Row>::Add kRows{
    // The Folvarr sensor: the write the simulator took.
    {"Folvar", "FolvarFamily", "FV 60-3", "kalvio-sim-folvarr", "folvar-type6.json", {}, "2delayOn", "150",
     "^WRITE 0A/0E p1=1 p2=0 p3=0 value=150", nullptr},
};

// The windows of its other types: type 2's (the standard layout at 9600 Bd), type 3's (the early
// layout) and type 8's (two outputs).
const FamilyTableRows<WindowVariant>::Add kVariants{
    {"Folvar type 2", "FolvarFamily", "FV 20-3", "kalvio-sim-folvarr", "folvar-type2.json"},
    {"Folvar type 3", "FolvarFamily", "FV 30-3", "kalvio-sim-folvarr", "folvar-type3.json"},
    {"Folvar type 8", "FolvarFamily", "FV 80-2", "kalvio-sim-folvarr", "folvar-type8.json"},
};

// Its tool-bar actions offline and connected.
const FamilyTableRows<FamilyActions::Entry>::Add kActions{
    {"Folvar",
         "actionClear_History g u; actionDefaultSettings g u; actionEnable_live_data g u; "
         "actionExportChartData - -; actionExport_chart_view g u; actionOpen_Settings u u; "
         "actionOutput_1 g g; actionOutput_2 g u; actionOutput_3 g u; actionOutput_error g -; "
         "actionPrint_chart_view - -; actionRead_Thresholds - -; actionSave_Settings u u; actionSettings - -; "
         "actionSupported_sensors - -; actionSwitch_to_Fyrn - -"},
    // Types 2 and 3 have no LED of output 2 and show output 3's once it is read as a switching
    // output; type 8 has no third output.
    {"Folvar type 2",
         "actionClear_History g u; actionDefaultSettings g u; actionEnable_live_data g u; "
         "actionExportChartData - -; actionExport_chart_view g u; actionOpen_Settings u u; "
         "actionOutput_1 g g; actionOutput_2 g -; actionOutput_3 - u; actionOutput_error g -; "
         "actionPrint_chart_view - -; actionRead_Thresholds - -; actionSave_Settings u u; actionSettings - -; "
         "actionSupported_sensors - -; actionSwitch_to_Fyrn - -"},
    {"Folvar type 3",
         "actionClear_History g u; actionDefaultSettings g u; actionEnable_live_data g u; "
         "actionExportChartData - -; actionExport_chart_view g u; actionOpen_Settings u u; "
         "actionOutput_1 g g; actionOutput_2 g -; actionOutput_3 - u; actionOutput_error g -; "
         "actionPrint_chart_view - -; actionRead_Thresholds - -; actionSave_Settings u u; actionSettings - -; "
         "actionSupported_sensors - -; actionSwitch_to_Fyrn - -"},
    {"Folvar type 8",
         "actionClear_History g u; actionDefaultSettings g u; actionEnable_live_data g u; "
         "actionExportChartData - -; actionExport_chart_view g u; actionOpen_Settings u u; "
         "actionOutput_1 g g; actionOutput_2 g u; actionOutput_3 - -; actionOutput_error g -; "
         "actionPrint_chart_view - -; actionRead_Thresholds - -; actionSave_Settings u u; actionSettings - -; "
         "actionSupported_sensors - -; actionSwitch_to_Fyrn - -"},
};

} // namespace
} // namespace AllFamilies

namespace {

// The top category of the device tree its models are listed under.
const FamilyTableRows<FamilyCategory>::Add kCategories{
    {"FolvarFamily", "Photoelectronic Sensors"},
};

} // namespace

// The rows of this folder's families in the tables of every family (tst_all_families,
// tst_busy_waits, tst_connected_fit, tst_plugins_together, tst_mainwindow_catalogues).
#include "AllFamilyRows.h"
#include "FamilyActions.h"
#include "FamilyCategoryRows.h"

namespace AllFamilies {
namespace {

// The value given in its tree and what the simulator then logs.
const FamilyTableRows<Row>::Add kRows{
    {"Orvan", "Orvanfamily", "OA 12-U1", "kalvio-sim-slash", "orvan-analogue.json", {}, "1threshold", "600",
     "^RX /040S025847\\.", nullptr, 0, {{"1type", "Normally closed", "^RX /[0-9A-F]{3}G", true}}},
    {"Hulmo", "Hulmofamily", "HA 12-I1", "kalvio-sim-slash", "hulmo-analogue.json", {}, "1threshold", "100",
     "^RX /020S644C\\.", nullptr, 0, {{"1type", "Normally closed", "^RX /[0-9A-F]{3}G", true}}},
    {"Hyvra", "Hyvrafamily", "YA 18-U2", "kalvio-sim-slash", "hyvra-analogue.json", {}, "1threshold", "900",
     "^RX /040S038447\\.", nullptr, 0, {{"1type", "Normally open", "^RX /[0-9A-F]{3}G", true}}},
};

// Its tool-bar actions offline and connected.
const FamilyTableRows<FamilyActions::Entry>::Add kActions{
    {"Hulmo",
         "actionClear_History g u; actionDefaultSettings g u; actionEnable_live_data g u; "
         "actionExportChartData - -; actionExport_chart_view g u; actionOpen_Settings u u; "
         "actionOutput_1 g u; actionOutput_2 - -; actionOutput_3 - -; actionPrint_chart_view - -; "
         "actionRead_Thresholds - -; actionSave_Settings u u; actionSettings - -; "
         "actionSupported_sensors - -; actionSwitch_to_Fyrn - -"},
    {"Hyvra",
         "actionClear_History g u; actionDefaultSettings g u; actionEnable_live_data g u; "
         "actionExportChartData - -; actionExport_chart_view g u; actionOpen_Settings u u; "
         "actionOutput_1 g u; actionOutput_2 - -; actionOutput_3 - -; actionPrint_chart_view - -; "
         "actionRead_Thresholds - -; actionSave_Settings u u; actionSettings - -; "
         "actionSupported_sensors - -; actionSwitch_to_Fyrn - -"},
    {"Orvan",
         "actionClear_History g u; actionDefaultSettings g u; actionEnable_live_data g u; "
         "actionExportChartData - -; actionExport_chart_view g u; actionOpen_Settings u u; "
         "actionOutput_1 g u; actionOutput_2 - -; actionOutput_3 - -; actionPrint_chart_view - -; "
         "actionRead_Thresholds - -; actionSave_Settings u u; actionSettings - -; "
         "actionSupported_sensors - -; actionSwitch_to_Fyrn - -"},
};

} // namespace
} // namespace AllFamilies

namespace {

// The top category of the device tree its models are listed under.
const FamilyTableRows<FamilyCategory>::Add kCategories{
    {"Orvanfamily", "Photoelectronic Sensors"},
    {"Hulmofamily", "Photoelectronic Sensors"},
    {"Hyvrafamily", "Photoelectronic Sensors"},
};

} // namespace

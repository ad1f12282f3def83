// The rows of this folder's families in the tables of every family (tst_all_families,
// tst_busy_waits, tst_connected_fit, tst_plugins_together, tst_mainwindow_catalogues).
#include "AllFamilyRows.h"
#include "FamilyActions.h"
#include "FamilyCategoryRows.h"

namespace AllFamilies {
namespace {

// The value given in its tree and what the simulator then logs.
const FamilyTableRows<Row>::Add kRows{
    {"Kemo", "Kemofamily", "KS 30-D2", "kalvio-sim-slash", "kemo-digital.json", {}, "1hysteresis", "9",
     "^RX /[0-9A-F]{2}0W", nullptr},
};

// The window of its other models: the analogue model's.
const FamilyTableRows<WindowVariant>::Add kVariants{
    {"Kemo analogue", "Kemofamily", "KS 30-A1", "kalvio-sim-slash", "kemo-analog.json"},
};

// Its tool-bar actions offline and connected.
const FamilyTableRows<FamilyActions::Entry>::Add kActions{
    {"Kemo",
         "actionClear_History g u; actionDefaultSettings g u; actionEnable_live_data g u; "
         "actionExportChartData - -; actionExport_chart_view g u; actionOpen_Settings u u; "
         "actionOutput_1 g u; actionOutput_2 g g; actionOutput_3 - -; actionPrint_chart_view - -; "
         "actionRead_Thresholds - -; actionSave_Settings u u; actionSettings - -; "
         "actionSupported_sensors - -; actionSwitch_to_Fyrn - -"},
    // The analogue model has no output LEDs.
    {"Kemo analogue",
         "actionClear_History g u; actionDefaultSettings g u; actionEnable_live_data g u; "
         "actionExportChartData - -; actionExport_chart_view g u; actionOpen_Settings u u; "
         "actionOutput_1 - -; actionOutput_2 - -; actionOutput_3 - -; actionPrint_chart_view - -; "
         "actionRead_Thresholds - -; actionSave_Settings u u; actionSettings - -; "
         "actionSupported_sensors - -; actionSwitch_to_Fyrn - -"},
};

} // namespace
} // namespace AllFamilies

namespace {

// The top category of the device tree its models are listed under.
const FamilyTableRows<FamilyCategory>::Add kCategories{
    {"Kemofamily", "Photoelectronic Sensors"},
};

} // namespace

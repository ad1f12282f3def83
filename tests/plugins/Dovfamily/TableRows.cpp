// The rows of this folder's families in the tables of every family (tst_all_families,
// tst_busy_waits, tst_connected_fit, tst_plugins_together, tst_mainwindow_catalogues).
#include "AllFamilyRows.h"
#include "FamilyActions.h"
#include "FamilyCategoryRows.h"

namespace AllFamilies {
namespace {

// The value given in its tree and what the simulator then logs.
const FamilyTableRows<Row>::Add kRows{
    // The networked sensor on a loopback address of its own: the request that sets the value.
    {"Dov", "Dovfamily", "TESK", "kalvio-sim-dov", "dov-tesk.json", {"--address", "auto"}, "DownNEW", "7",
     "^REQ \"(?!get)", "actionRead", Network},
};

// The windows of its other models, each networked on a loopback address of its own: the
// sensor that sends its peak packets by itself, and the micrometer of binary requests.
const FamilyTableRows<WindowVariant>::Add kVariants{
    {"Dov DOV", "Dovfamily", "DOV", "kalvio-sim-dov", "dov-dov.json", {"--address", "auto"}, Network | Listens},
    {"Dov Tolk", "Dovfamily", "Tolk", "kalvio-sim-dov", "dov-tolk.json", {"--address", "auto"}, Network},
};

// Its tool-bar actions offline and connected.
const FamilyTableRows<FamilyActions::Entry>::Add kActions{
    {"Dov",
         "actionClear_History g u; actionDefaultSettings g u; actionEnable_live_data g u; "
         "actionExportChartData - -; actionExport_chart_view g u; actionOpen_Settings u g; "
         "actionOutput_1 g u; actionOutput_2 g g; actionOutput_3 g u; actionOutput_4 g g; "
         "actionPrint_chart_view - -; actionRead g u; actionSave_Settings u u"},
    // The other two models have no factory reset and keep Open Settings while connected (only a
    // TESK identification closes it); the micrometer has two outputs.
    {"Dov DOV",
         "actionClear_History g u; actionDefaultSettings - -; actionEnable_live_data g u; "
         "actionExport_chart_view g u; actionOpen_Settings u u; "
         "actionOutput_1 g g; actionOutput_2 g g; actionOutput_3 g g; actionOutput_4 g g; "
         "actionPrint_chart_view - -; actionRead g u; actionSave_Settings u u"},
    {"Dov Tolk",
         "actionClear_History g u; actionDefaultSettings - -; actionEnable_live_data g u; "
         "actionExport_chart_view g u; actionOpen_Settings u u; "
         "actionOutput_1 g g; actionOutput_2 g g; actionOutput_3 - -; actionOutput_4 - -; "
         "actionPrint_chart_view - -; actionRead g u; actionSave_Settings u u"},
};

} // namespace
} // namespace AllFamilies

namespace {

// The top category of the device tree its models are listed under.
const FamilyTableRows<FamilyCategory>::Add kCategories{
    {"Dovfamily", "Photoelectronic Sensors"},
};

} // namespace

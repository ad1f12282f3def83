// The rows of this folder's families in the tables of every family (tst_all_families,
// tst_busy_waits, tst_connected_fit, tst_plugins_together, tst_mainwindow_catalogues).
#include "AllFamilyRows.h"
#include "FamilyActions.h"
#include "FamilyCategoryRows.h"

namespace AllFamilies {
namespace {

// The value given in its tree and what the simulator then logs.
const FamilyTableRows<Row>::Add kRows{
    // The register sensor (its connect reads every register): the register's page, then its byte.
    {"Amsel", "amselsensors", "RKS 20", "kalvio-sim-amsel", "amsel-plain.json", {}, "thresholdHigh", "208",
     "^RX /D<00>", nullptr},
};

// Its tool-bar actions offline and connected.
const FamilyTableRows<FamilyActions::Entry>::Add kActions{
    {"Amsel",
         "actionClearHistoryButton g g; actionDefaultSettings g u; actionEnable_live_data g g; "
         "actionExportChartData g g; actionExportChartView g g; actionLabelOutputLed - -; "
         "actionOpen_Settings u u; actionPinOut - -; actionPrintDocument g g; actionReadAll g u; "
         "actionSave_Settings u u"},
};

} // namespace
} // namespace AllFamilies

namespace {

// The top category of the device tree its models are listed under.
const FamilyTableRows<FamilyCategory>::Add kCategories{
    {"amselsensors", "Photoelectronic Sensors"},
};

} // namespace

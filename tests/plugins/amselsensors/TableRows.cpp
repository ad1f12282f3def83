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

// The windows of its other models: the window mode's, the time teach's and the own teach path's.
const FamilyTableRows<WindowVariant>::Add kVariants{
    {"Amsel window", "amselsensors", "RKS 20-WM", "kalvio-sim-amsel", "amsel-window.json"},
    {"Amsel time teach", "amselsensors", "RKS 40-T", "kalvio-sim-amsel", "amsel-timeteach.json"},
    {"Amsel own teach", "amselsensors", "Rimbo", "kalvio-sim-amsel", "amsel-ownteach.json"},
};

// Its tool-bar actions offline and connected: one form for every model (no model of the catalogue
// offers live data).
constexpr const char* kRegisterWindow =
    "actionClearHistoryButton g g; actionDefaultSettings g u; actionEnable_live_data g g; "
    "actionExportChartData g g; actionExportChartView g g; actionLabelOutputLed - -; "
    "actionOpen_Settings u u; actionPinOut - -; actionPrintDocument g g; actionReadAll g u; "
    "actionSave_Settings u u";
const FamilyTableRows<FamilyActions::Entry>::Add kActions{
    {"Amsel", kRegisterWindow},
    {"Amsel window", kRegisterWindow},
    {"Amsel time teach", kRegisterWindow},
    {"Amsel own teach", kRegisterWindow},
};

} // namespace
} // namespace AllFamilies

namespace {

// The top category of the device tree its models are listed under.
const FamilyTableRows<FamilyCategory>::Add kCategories{
    {"amselsensors", "Photoelectronic Sensors"},
};

} // namespace

// The rows of this folder's families in the tables of every family (tst_all_families,
// tst_busy_waits, tst_connected_fit, tst_plugins_together, tst_mainwindow_catalogues).
#include "AllFamilyRows.h"
#include "FamilyActions.h"
#include "FamilyCategoryRows.h"

namespace AllFamilies {
namespace {

// The value given in its tree and what the simulator then logs.
const FamilyTableRows<Row>::Add kRows{
    {"Hesta", "Hestafamily", "HC 30-R3", "kalvio-sim-slash", "hesta-colour.json", {}, "Gain3", "4660",
     "^RX /065W031234", nullptr, 0,
     {{"A1", "Normally closed", "^RX /023A115F\\.", true},
      {"ChanMode", "Slow", "^RX /026M05", true},
      {"ExpertMenu", "On", "^RX /011E16B\\.", true}}},
};

// Its tool-bar actions offline and connected.
const FamilyTableRows<FamilyActions::Entry>::Add kActions{
    {"Hesta",
         "actionBlackCalibration g u; actionClear_History g u; actionDefaultSettings g u; "
         "actionEnable_live_data g u; actionExportChartData - -; actionExport_chart_view g u; "
         "actionOpen_Settings u u; actionPrint_chart_view - -; actionReset g g; actionSave_Settings u u; "
         "actionSettings - -; actionTemperature g u; actionWhiteCalibration g u"},
};

} // namespace
} // namespace AllFamilies

namespace {

// The top category of the device tree its models are listed under.
const FamilyTableRows<FamilyCategory>::Add kCategories{
    {"Hestafamily", "Photoelectronic Sensors"},
};

} // namespace

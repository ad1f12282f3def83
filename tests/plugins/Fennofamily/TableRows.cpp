// The rows of this folder's families in the tables of every family (tst_all_families,
// tst_busy_waits, tst_connected_fit, tst_plugins_together, tst_mainwindow_catalogues).
#include "AllFamilyRows.h"
#include "FamilyActions.h"
#include "FamilyCategoryRows.h"

namespace AllFamilies {
namespace {

// The value given in its tree and what the simulator then logs.
const FamilyTableRows<Row>::Add kRows{
    {"Fenno", "Fennofamily", "FC 30 colour sensor", "kalvio-sim-slash", "fenno-colour.json", {}, "64", "Yes",
     "^RX /020E01", nullptr, Pick, {{"44", "350", "^RX /070O0j1015E4D\\."}}},
};

// Its tool-bar actions offline and connected.
const FamilyTableRows<FamilyActions::Entry>::Add kActions{
    {"Fenno",
         "actionBlackCalibration g u; actionClear_History g u; actionDefaultSettings g u; "
         "actionEnable_live_data g u; actionExport_chart_view g u; actionOpen_Settings u u; "
         "actionOutput_1 g u; actionOutput_2 g u; actionOutput_3 g u; actionRead_Thresholds - -; "
         "actionReset g g; actionSave_Settings u u; actionSwitch_to_Fyrn g u; actionWhiteCalibration g u"},
};

} // namespace
} // namespace AllFamilies

namespace {

// The top category of the device tree its models are listed under.
const FamilyTableRows<FamilyCategory>::Add kCategories{
    {"Fennofamily", "Photoelectronic Sensors"},
};

} // namespace

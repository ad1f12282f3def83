// The rows of this folder's families in the tables of every family (tst_all_families,
// tst_busy_waits, tst_connected_fit, tst_plugins_together, tst_mainwindow_catalogues).
#include "AllFamilyRows.h"
#include "FamilyActions.h"
#include "FamilyCategoryRows.h"

namespace AllFamilies {
namespace {

// The value given in its tree and what the simulator then logs.
const FamilyTableRows<Row>::Add kRows{
    {"Ambo", "Ambofamily", "AS 18-T2", "kalvio-sim-slash", "ambo-switch.json", {}, "ThresholdOn", "310",
     "^RX /100G0136", nullptr, 0, {{"ON", "Function 1", "^RX /040A0101", true}}},
    {"Wessa", "Wessafamily", "WS 30-B4", "kalvio-sim-slash", "wessa-switch.json", {}, "ThresholdOn", "310",
     "^RX /100G0136", nullptr, 0, {{"ON", "Function 1", "^RX /040A0101", true}}},
};

// Its tool-bar actions offline and connected.
const FamilyTableRows<FamilyActions::Entry>::Add kActions{
    {"Wessa",
         "actionBlackCalibration g u; actionClear_History g u; actionDefaultSettings g u; "
         "actionEnable_live_data g u; actionReset g g; actionWhiteCalibration g u; "
         "actionExportChartData - -; actionExport_chart_view g u; actionOpen_Settings u u; "
         "actionOutput_1 g u; actionPrint_chart_view - -; actionSave_Settings u u; actionSettings - -; "
         "actionSupported_sensors - -"},
    {"Ambo",
         "actionClear_History g u; actionDefaultSettings g u; actionEnable_live_data g u; "
         "actionExportChartData - -; actionExport_chart_view g u; actionOpen_Settings u u; "
         "actionOutput_1 g u; actionPrint_chart_view - -; actionSave_Settings u u; actionSettings - -; "
         "actionSupported_sensors - -"},
};

} // namespace
} // namespace AllFamilies

namespace {

// The top category of the device tree its models are listed under.
const FamilyTableRows<FamilyCategory>::Add kCategories{
    {"Ambofamily", "Photoelectronic Sensors"},
    {"Wessafamily", "Photoelectronic Sensors"},
};

} // namespace

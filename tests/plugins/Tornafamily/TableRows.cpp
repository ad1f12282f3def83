// The rows of this folder's families in the tables of every family (tst_all_families,
// tst_busy_waits, tst_connected_fit, tst_plugins_together, tst_mainwindow_catalogues).
#include "AllFamilyRows.h"
#include "FamilyActions.h"
#include "FamilyCategoryRows.h"

namespace AllFamilies {
namespace {

// The value given in its tree and what the simulator then logs.
const FamilyTableRows<Row>::Add kRows{
    // The NFC reader with the roller sensor's tag: the transaction's write of the block.
    {"Torna", "Tornafamily", "Torna roller sensor", "kalvio-sim-nfc", "torna-roller.json", {}, "jamMonitoring", "4",
     "^RX AT\\+w32,4", nullptr, Ftdi | WriteMode},
};

// Its tool-bar actions offline and connected.
const FamilyTableRows<FamilyActions::Entry>::Add kActions{
    {"Torna",
         "actionClear_History - -; actionDefaultSettings g u; actionExportChartData - -; "
         "actionExport_chart_view - -; actionOpen_Settings u u; actionOutput_1 g u; actionOutput_2 - -; "
         "actionOutput_3 - -; actionOutput_4 - -; actionPrintInfo u u; actionPrint_chart_view - -; "
         "actionRead_Mode g u; actionSavePdf u u; actionSave_Settings u u; actionSettings - -; "
         "actionSupported_sensors - -; actionWrite_Mode g u"},
};

} // namespace
} // namespace AllFamilies

namespace {

// The top category of the device tree its models are listed under.
const FamilyTableRows<FamilyCategory>::Add kCategories{
    {"Tornafamily", "Photoelectronic Sensors"},
};

} // namespace

// The rows of this folder's families in the tables of every family (tst_all_families,
// tst_busy_waits, tst_connected_fit, tst_plugins_together, tst_mainwindow_catalogues,
// tst_iolink_families).
#include "AllFamilyRows.h"
#include "FamilyActions.h"
#include "FamilyCategoryRows.h"
#include "IoLinkFamilyRows.h"

namespace AllFamilies {
namespace {

// The value given in its tree and what the simulator then logs.
const FamilyTableRows<Row>::Add kRows{
    ioLink("Obrel", "IoLinkObrelfamily", "OBL 300", "obrel-analog.json", "1delayOn", "300", "07 24 7A 00 00 01 2C"),
};

// Its tool-bar actions offline and connected.
const FamilyTableRows<FamilyActions::Entry>::Add kActions{
    {"Obrel",
         "actionClear_History g u; actionDefaultSettings g u; actionEnable_live_data g u; "
         "actionExportChartData - -; actionExport_chart_view g u; actionOpen_Settings u g; actionPrint - -; "
         "actionPrint_chart_view g u; actionRead g u; actionRead_Thresholds - -; actionSave_Settings u u; "
         "actionSettings - -; actionSupported_sensors - -; actionWritePermanent - -; actionWriting - -"},
};

} // namespace
} // namespace AllFamilies

namespace IoLinkFamilies {
namespace {

// Its window on its simulated device: the value written with its frame, how it departs from
// the usual window.
const FamilyTableRows<FamilyRow>::Add kRows{
    // Two taught switching outputs and an analogue output, identified by a variant's name.
    {"Obrel", "IoLinkObrelfamily", "OBL 300", "obrel-analog.json", "1delayOn", 300, "07 24 7A 00 00 01 2C"},
};

// What its user does in its tree.
const FamilyTableRows<UserRow>::Add kUserRows{
    {"Obrel", "1delayOn", "300", "07 24 7A 00 00 01 2C", "AppSpecificTag", "1operateOutputs", "Normally closed",
     "06 24 78 00 00 01"},
};

} // namespace
} // namespace IoLinkFamilies

namespace {

// The top category of the device tree its models are listed under.
const FamilyTableRows<FamilyCategory>::Add kCategories{
    {"IoLinkObrelfamily", "Photoelectronic Sensors"},
};

} // namespace

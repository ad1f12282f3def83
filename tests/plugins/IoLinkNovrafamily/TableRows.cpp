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
    ioLink("Novra", "IoLinkNovrafamily", "NCS 2", "novra-colour.json", "OffDelay", "300", "09 24 4D 00 00 00 00 01 2C"),
};

// Its tool-bar actions offline and connected.
const FamilyTableRows<FamilyActions::Entry>::Add kActions{
    {"Novra",
         "actionClear_History g u; actionDefaultSettings g u; actionEnable_live_data g u; "
         "actionExportChartData - -; actionExport_chart_view g u; actionOpen_Settings u g; actionPDF - -; "
         "actionPrint - -; actionPrint_chart_view - -; actionRead g u; actionSave_Settings u u; "
         "actionSettings - -; actionSupported_sensors - -; actionWritePermanent g u"},
};

} // namespace
} // namespace AllFamilies

namespace IoLinkFamilies {
namespace {

// Its window on its simulated device: the value written with its frame, how it departs from
// the usual window.
const FamilyTableRows<FamilyRow>::Add kRows{
    // The second colour family: contrast, print-mark and colour sensors.
    {"Novra", "IoLinkNovrafamily", "NCS 2", "novra-colour.json", "SwitchingPointContrast", 300,
     "07 24 46 00 00 01 2C"},
};

// What its user does in its tree.
const FamilyTableRows<UserRow>::Add kUserRows{
    {"Novra", "OffDelay", "300", "09 24 4D 00 00 00 00 01 2C", "AppSpecificTag", "SensorParameterization", "On",
     "06 24 41 00 00 0F"},
};

} // namespace
} // namespace IoLinkFamilies

namespace {

// The top category of the device tree its models are listed under.
const FamilyTableRows<FamilyCategory>::Add kCategories{
    {"IoLinkNovrafamily", "Photoelectronic Sensors"},
};

} // namespace

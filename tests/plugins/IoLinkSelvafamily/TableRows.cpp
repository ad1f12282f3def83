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
    ioLink("Selva", "IoLinkSelvafamily", "SLV 20-PM", "selva-printmark.json", "SwitchingPoint", "300",
           "07 24 3C 00 00 01 2C"),
};

// Its tool-bar actions offline and connected.
const FamilyTableRows<FamilyActions::Entry>::Add kActions{
    {"Selva",
         "actionClear_History g u; actionDefaultSettings g u; actionEnable_live_data g u; "
         "actionExportChartData - -; actionExport_chart_view g u; actionOpen_Settings u g; actionPrint - -; "
         "actionPrint_chart_view - -; actionRead g u; actionRead_Thresholds g u; actionSave_Settings u u; "
         "actionSettings - -; actionSupported_sensors - -; actionWritePermanent g u; actionWriting - -"},
};

} // namespace
} // namespace AllFamilies

namespace IoLinkFamilies {
namespace {

// Its window on its simulated device: the value written with its frame, how it departs from
// the usual window.
const FamilyTableRows<FamilyRow>::Add kRows{
    // The print-mark family: a switch-on delay in microseconds, all 32 bits of its field.
    {"Selva", "IoLinkSelvafamily", "SLV 20-PM", "selva-printmark.json", "OnDelay1", 70000,
     "09 24 45 00 00 00 01 11 70"},
};

// What its user does in its tree.
const FamilyTableRows<UserRow>::Add kUserRows{
    // Its keys' lock is one bit of a byte: the device's other bits (0x0B) go back with it.
    {"Selva", "SwitchingPoint", "300", "07 24 3C 00 00 01 2C", "AppSpecificTag", "SensorParameterization", "On",
     "06 24 3D 00 00 0F"},
};

} // namespace
} // namespace IoLinkFamilies

namespace {

// The top category of the device tree its models are listed under.
const FamilyTableRows<FamilyCategory>::Add kCategories{
    {"IoLinkSelvafamily", "Photoelectronic Sensors"},
};

} // namespace

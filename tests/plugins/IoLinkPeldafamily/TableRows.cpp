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
    ioLink("Pelda", "IoLinkPeldafamily", "PLD 30", "pelda-laser.json", "SwitchingThresholdA1", "300",
           "07 24 3C 00 00 01 2C"),
};

// Its tool-bar actions offline and connected.
const FamilyTableRows<FamilyActions::Entry>::Add kActions{
    {"Pelda",
         "actionClear_History g u; actionDefaultSettings g u; actionEnable_live_data g u; "
         "actionExportChartData - -; actionExport_chart_view g u; actionOpen_Settings u g; actionPrint - -; "
         "actionPrint_chart_view g u; actionRead g u; actionRead_Thresholds - -; actionSave_Settings u u; "
         "actionSettings - -; actionSupported_sensors - -; actionWritePermanent g u; actionWriting - -"},
};

} // namespace
} // namespace AllFamilies

namespace IoLinkFamilies {
namespace {

// Its window on its simulated device: the value written with its frame, how it departs from
// the usual window.
const FamilyTableRows<FamilyRow>::Add kRows{
    // The laser family that identifies its sensors by the product ID.
    {"Pelda", "IoLinkPeldafamily", "PLD 30", "pelda-laser.json", "SwitchingThresholdA1", 300,
     "07 24 3C 00 00 01 2C"},
};

// What its user does in its tree.
const FamilyTableRows<UserRow>::Add kUserRows{
    {"Pelda", "SwitchingThresholdA1", "300", "07 24 3C 00 00 01 2C", "AppSpecificTag", "NONCA1", "Normally closed",
     "06 24 44 00 00 01"},
};

} // namespace
} // namespace IoLinkFamilies

namespace {

// The top category of the device tree its models are listed under.
const FamilyTableRows<FamilyCategory>::Add kCategories{
    {"IoLinkPeldafamily", "Photoelectronic Sensors"},
};

} // namespace

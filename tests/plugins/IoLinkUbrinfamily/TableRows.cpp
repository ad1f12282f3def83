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
    ioLink("Ubrin", "IoLinkUbrinfamily", "Ubrin 1000", "ubrin-ultrasonic.json", "SwitchingPointA1", "300",
           "07 24 50 00 00 01 2C"),
};

// Its tool-bar actions offline and connected.
const FamilyTableRows<FamilyActions::Entry>::Add kActions{
    {"Ubrin",
         "actionClear_History g u; actionDefaultSettings g u; actionEnable_live_data g u; "
         "actionExportChartData - -; actionExport_chart_view g u; actionOpen_Settings u g; "
         "actionOutput_1 g g; actionOutput_2 g g; actionOutput_3 - -; actionPrint - -; "
         "actionPrint_chart_view - -; actionRead g u; actionRead_Thresholds - -; actionSave_Settings u u; "
         "actionSettings - -; actionSupported_sensors - -; actionWritePermanent g u"},
};

} // namespace
} // namespace AllFamilies

namespace IoLinkFamilies {
namespace {

// Its window on its simulated device: the value written with its frame, how it departs from
// the usual window.
const FamilyTableRows<FamilyRow>::Add kRows{
    // The ultrasonic sensor whose tree is its catalogue entry's: a temperature in hundredths.
    {"Ubrin", "IoLinkUbrinfamily", "Ubrin 1000", "ubrin-ultrasonic.json", "TemperatureValueSign", 12.3,
     "07 24 41 00 00 04 CE"},
};

// What its user does in its tree.
const FamilyTableRows<UserRow>::Add kUserRows{
    // Its sensors have no tag.
    {"Ubrin", "SwitchingPointA1", "300", "07 24 50 00 00 01 2C", "", "NONCA1", "Normally closed", "06 24 4C 00 00 01"},
};

} // namespace
} // namespace IoLinkFamilies

namespace {

// The top category of the device tree its models are listed under.
const FamilyTableRows<FamilyCategory>::Add kCategories{
    {"IoLinkUbrinfamily", "Ultrasonic Sensors"},
};

} // namespace

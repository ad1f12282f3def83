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
    ioLink("Brena", "IoLinkBrenafamily", "Brena", "brena-curtain.json", "ResponseDelay", "456", "07 24 79 00 00 01 C8"),
};

// Its tool-bar actions offline and connected.
const FamilyTableRows<FamilyActions::Entry>::Add kActions{
    {"Brena",
         "actionCance_SaveRestart g u; actionClear_History - -; actionDefaultSettings g u; "
         "actionEnable_live_data - -; actionExportChartData - -; actionExport_chart_view - -; "
         "actionOpen_Settings g u; actionPrint - -; actionPrint_chart_view - -; actionRead g u; "
         "actionRead_Thresholds - -; actionSave_Settings g u; actionSettings - -; "
         "actionSupported_sensors - -; actionWritePermanent - -; actionWriting - -; action_CancelRestart g u"},
};

} // namespace
} // namespace AllFamilies

namespace IoLinkFamilies {
namespace {

// Its window on its simulated device: the value written with its frame, how it departs from
// the usual window.
const FamilyTableRows<FamilyRow>::Add kRows{
    // The light curtain takes its settings one by one (no "PC -> Sensor") and opens settings
    // files only while connected and being parametrised.
    {"Brena", "IoLinkBrenafamily", "Brena", "brena-curtain.json", "MutingTimeLimit", 12.5,
     "07 24 5A 00 00 04 E2", NoPcToSensor | OpenOnlyConnected},
};

// What its user does in its tree.
const FamilyTableRows<UserRow>::Add kUserRows{
    // The light curtain has passwords, no tags.
    {"Brena", "ResponseDelay", "456", "07 24 79 00 00 01 C8", "", "Strahlcodierung", "Code A", "06 24 45 00 00 01"},
};

} // namespace
} // namespace IoLinkFamilies

namespace {

// The top category of the device tree its models are listed under.
const FamilyTableRows<FamilyCategory>::Add kCategories{
    {"IoLinkBrenafamily", "Safety Technology"},
};

} // namespace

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
    ioLink("Adrel1", "IoLinkAdrel1family", "Adrel1 OLA31", "adrel1-ultrasonic.json", "OnDelay1", "456",
           "07 24 B8 04 00 01 C8"),
};

// Its tool-bar actions offline and connected.
const FamilyTableRows<FamilyActions::Entry>::Add kActions{
    {"Adrel1",
         "actionClear_History g u; actionDefaultSettings g u; actionEnable_live_data g u; "
         "actionExportChartData - -; actionExport_chart_view g u; actionInfoSensor g u; "
         "actionOpen_Settings u g; actionPDF - -; actionPrint - -; actionPrint_chart_view - -; "
         "actionRead g u; actionSave_Settings u u; actionSettings - -; actionSupported_sensors - -; "
         "actionWritePermanent g u"},
};

} // namespace
} // namespace AllFamilies

namespace IoLinkFamilies {
namespace {

// Its window on its simulated device: the value written with its frame, how it departs from
// the usual window.
const FamilyTableRows<FamilyRow>::Add kRows{
    {"Adrel1", "IoLinkAdrel1family", "Adrel1 OLA31", "adrel1-ultrasonic.json", "SSC1JumpTimeOffset", 70000,
     "09 24 C2 04 00 00 01 11 70"},
};

// What its user does in its tree.
const FamilyTableRows<UserRow>::Add kUserRows{
    {"Adrel1", "OnDelay1", "456", "07 24 B8 04 00 01 C8", "AppSpecificTag", "DisplayOrientation", "Rotated",
     "06 24 EB 03 00 01"},
};

} // namespace
} // namespace IoLinkFamilies

namespace {

// The top category of the device tree its models are listed under.
const FamilyTableRows<FamilyCategory>::Add kCategories{
    {"IoLinkAdrel1family", "Ultrasonic Sensors"},
};

} // namespace

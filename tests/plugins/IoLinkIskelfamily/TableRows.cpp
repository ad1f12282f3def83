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
    ioLink("Iskel", "IoLinkIskelfamily", "IRK 30", "iskel-ring.json", "CounterPeriod", "70000",
           "09 24 72 02 00 00 01 11 70"),
};

// Its tool-bar actions offline and connected.
const FamilyTableRows<FamilyActions::Entry>::Add kActions{
    {"Iskel",
         "actionClear_History - -; actionDefaultSettings g u; actionEnable_live_data - -; "
         "actionExportChartData - -; actionExport_chart_view - -; actionOpen_Settings u g; actionPrint - -; "
         "actionPrint_chart_view - -; actionRead g u; actionRead_Thresholds - -; actionSave_Settings u u; "
         "actionSettings - -; actionSupported_sensors - -; actionWritePermanent g u; actionWriting - -"},
};

} // namespace
} // namespace AllFamilies

namespace IoLinkFamilies {
namespace {

// Its window on its simulated device: the value written with its frame, how it departs from
// the usual window.
const FamilyTableRows<FamilyRow>::Add kRows{
    // The ring sensor without a chart: a counting period in milliseconds, all 32 bits of its field;
    // its two values are editable only when their access entry says so (eight values to edit).
    {"Iskel", "IoLinkIskelfamily", "IRK 30", "iskel-ring.json", "CounterPeriod", 70000,
     "09 24 72 02 00 00 01 11 70", FewValues},
};

// What its user does in its tree.
const FamilyTableRows<UserRow>::Add kUserRows{
    {"Iskel", "CounterPeriod", "70000", "09 24 72 02 00 00 01 11 70", "AppSpecificTag", "SwitchingMode",
     "Normally closed", "06 24 75 02 00 01"},
};

} // namespace
} // namespace IoLinkFamilies

namespace {

// The top category of the device tree its models are listed under.
const FamilyTableRows<FamilyCategory>::Add kCategories{
    {"IoLinkIskelfamily", "Inductive Sensors"},
};

} // namespace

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
    ioLink("Garbo1", "IoLinkGarbo1family", "Garbo1 350", "garbo1-ultrasonic.json", "OffDelay1", "456",
           "07 24 23 12 00 01 C8"),
};

// Its tool-bar actions offline and connected.
const FamilyTableRows<FamilyActions::Entry>::Add kActions{
    {"Garbo1",
         "actionClear_History g u; actionDefaultSettings g u; actionEnable_live_data g u; "
         "actionExportChartData - -; actionExport_chart_view g u; actionOpen_Settings u g; actionPDF - -; "
         "actionPrint - -; actionPrint_chart_view g u; actionRead g u; actionSave_Settings u u; "
         "actionSettings - -; actionSupported_sensors - -; actionWritePermanent g u"},
};

} // namespace
} // namespace AllFamilies

namespace IoLinkFamilies {
namespace {

// Its window on its simulated device: the value written with its frame, how it departs from
// the usual window.
const FamilyTableRows<FamilyRow>::Add kRows{
    {"Garbo1", "IoLinkGarbo1family", "Garbo1 350", "garbo1-ultrasonic.json", "PinFunctionA3", 1,
     "06 24 20 12 00 04"},
};

// What its user does in its tree.
const FamilyTableRows<UserRow>::Add kUserRows{
    // The row of familyRows() names the choice by its position.
    {"Garbo1", "OffDelay1", "456", "07 24 23 12 00 01 C8", "AppSpecificTag", "PinFunctionA3", "", "06 24 20 12 00 04"},
};

} // namespace
} // namespace IoLinkFamilies

namespace {

// The top category of the device tree its models are listed under.
const FamilyTableRows<FamilyCategory>::Add kCategories{
    {"IoLinkGarbo1family", "Ultrasonic Sensors"},
};

} // namespace

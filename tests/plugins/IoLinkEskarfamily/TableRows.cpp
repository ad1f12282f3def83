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
    ioLink("Eskar", "IoLinkEskarfamily", "ESL 320-M12", "eskar-laser.json", "SwitchingThresholdA1", "123.456",
           "09 24 6C 00 00 00 01 E2 40"),
};

// Its tool-bar actions offline and connected.
const FamilyTableRows<FamilyActions::Entry>::Add kActions{
    {"Eskar",
         "actionClear_History g u; actionDefaultSettings g u; actionEnable_live_data g u; "
         "actionExportChartData - -; actionExport_chart_view g u; actionOpen_Settings u g; actionPDF g -; "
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
    {"Eskar", "IoLinkEskarfamily", "ESL 320-M12", "eskar-laser.json", "LowerThresholdA1", 12.345,
     "09 24 3D 00 00 00 00 30 39"},
};

// What its user does in its tree.
const FamilyTableRows<UserRow>::Add kUserRows{
    {"Eskar", "SwitchingThresholdA1", "123.456", "09 24 6C 00 00 00 01 E2 40", "AppSpecificTag", "Sensitivity", "High",
     "06 24 47 00 00 04"},
};

} // namespace
} // namespace IoLinkFamilies

namespace {

// The top category of the device tree its models are listed under.
const FamilyTableRows<FamilyCategory>::Add kCategories{
    {"IoLinkEskarfamily", "Photoelectronic Sensors"},
};

} // namespace

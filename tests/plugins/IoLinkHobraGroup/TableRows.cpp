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
    ioLink("Hobra", "IoLinkHobrafamily", "HBL 100", "hobra-laser.json", "SwitchingThresholdA1", "1000",
           "07 24 1E 00 00 03 E8"),
    ioLink("Nessa", "IoLinkNessafamily", "NSL 100", "nessa-laser.json", "SwitchingThresholdA1", "1000",
           "07 24 1E 00 00 03 E8"),
    ioLink("Mehlo", "IoLinkMehlofamily", "MHL 50", "mehlo-laser.json", "SwitchingThresholdA1", "1000",
           "07 24 1E 00 00 03 E8"),
};

// Its tool-bar actions offline and connected.
const FamilyTableRows<FamilyActions::Entry>::Add kActions{
    {"Hobra",
         "actionClear_History g u; actionDefaultSettings g u; actionEnable_live_data g u; "
         "actionExportChartData - -; actionExport_chart_view g u; actionOpen_Settings u u; actionPrint - -; "
         "actionPrint_chart_view g u; actionRead g u; actionRead_Thresholds - -; actionSave_Settings u u; "
         "actionSettings - -; actionSupported_sensors - -; actionWritePermanent g u; actionWriting - -"},
    {"Nessa",
         "actionClear_History g u; actionDefaultSettings g u; actionEnable_live_data g u; "
         "actionExportChartData - -; actionExport_chart_view g u; actionOpen_Settings u u; actionPrint - -; "
         "actionPrint_chart_view g u; actionRead g u; actionRead_Thresholds - -; actionSave_Settings u u; "
         "actionSettings - -; actionSupported_sensors - -; actionWritePermanent g u; actionWriting - -"},
    {"Mehlo",
         "actionClear_History g u; actionDefaultSettings g u; actionEnable_live_data g u; "
         "actionExportChartData - -; actionExport_chart_view g u; actionOpen_Settings u u; actionPrint - -; "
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
    // The three laser plug-ins of one window, a device file each.
    {"Hobra", "IoLinkHobrafamily", "HBL 100", "hobra-laser.json", "SwitchingThresholdA1", 1000, "07 24 1E 00 00 03 E8"},
    {"Nessa", "IoLinkNessafamily", "NSL 100", "nessa-laser.json", "SwitchingThresholdA1", 1000, "07 24 1E 00 00 03 E8"},
    {"Mehlo", "IoLinkMehlofamily", "MHL 50", "mehlo-laser.json", "SwitchingThresholdA1", 1000, "07 24 1E 00 00 03 E8"},
};

// What its user does in its tree.
const FamilyTableRows<UserRow>::Add kUserRows{
    {"Hobra", "SwitchingThresholdA1", "1000", "07 24 1E 00 00 03 E8", "AppSpecificTag", "NONCA1", "Normally closed",
     "06 24 20 00 00 01"},
    {"Nessa", "SwitchingThresholdA1", "1000", "07 24 1E 00 00 03 E8", "AppSpecificTag", "NONCA1", "Normally closed",
     "06 24 20 00 00 01"},
    {"Mehlo", "SwitchingThresholdA1", "1000", "07 24 1E 00 00 03 E8", "AppSpecificTag", "NONCA1", "Normally closed",
     "06 24 20 00 00 01"},
};

} // namespace
} // namespace IoLinkFamilies

namespace {

// The top category of the device tree its models are listed under.
const FamilyTableRows<FamilyCategory>::Add kCategories{
    {"IoLinkHobrafamily", "Photoelectronic Sensors"},
    {"IoLinkNessafamily", "Photoelectronic Sensors"},
    {"IoLinkMehlofamily", "Photoelectronic Sensors"},
};

} // namespace

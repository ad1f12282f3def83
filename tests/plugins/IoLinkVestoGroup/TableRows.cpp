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
    ioLink("VestoxL", "IoLinkVestoxLfamily", "VXL 50", "vestoxl-level.json", "FrequencyMin1", "12.3",
           "09 24 43 00 00 00 7B 03 84"),
    ioLink("VestoPSL", "IoLinkVestoPSLfamily", "VPS 20", "vestopsl-level.json", "FrequencyMin1", "12",
           "07 24 40 00 00 0C 5A", WriteAction),
};

// The window of the level sensor that names itself by its product name.
const FamilyTableRows<WindowVariant>::Add kVariants{
    {"VestoxL text", "IoLinkVestoxLfamily", "VXL 80-T", "kalvio-sim-iolink", "vestoxl-level-text.json", {}, Ftdi},
};

// Its tool-bar actions offline and connected.
constexpr const char* kLevelSensorWindow =
    "actionClear_History g u; actionDefaultSettings g u; actionEnable_live_data g u; "
    "actionExportChartData - -; actionExport_chart_view - -; actionOpen_Settings u g; actionPDF - -; "
    "actionPrint - -; actionPrint_chart_view - -; actionRead g u; actionSave_Settings u u; "
    "actionSettings - -; actionSupported_sensors - -; actionWritePermanent g u";
const FamilyTableRows<FamilyActions::Entry>::Add kActions{
    {"VestoxL", kLevelSensorWindow},
    {"VestoPSL",
         "actionClear_History g u; actionDefaultSettings g u; actionEnable_live_data g u; "
         "actionExportChartData - -; actionExport_chart_view - -; actionOpen_Settings u g; actionPDF - -; "
         "actionPrint - -; actionPrint_chart_view g u; actionRead g u; actionSave_Settings u u; "
         "actionSettings - -; actionSupported_sensors - -; actionWritePermanent g u"},
    // The level sensor named by its product name has the same window.
    {"VestoxL text", kLevelSensorWindow},
};

} // namespace
} // namespace AllFamilies

namespace IoLinkFamilies {
namespace {

// Its window on its simulated device: the value written with its frame, how it departs from
// the usual window.
const FamilyTableRows<FamilyRow>::Add kRows{
    // The level sensors write whole records: the frequency window 1 with its maximum.
    {"VestoxL", "IoLinkVestoxLfamily", "VXL 50", "vestoxl-level.json", "FrequencyMin1", 12.3,
     "09 24 43 00 00 00 7B 03 84", SweepChart},
    // The level switch writes its records of one byte per value with the write action only.
    {"VestoPSL", "IoLinkVestoPSLfamily", "VPS 20", "vestopsl-level.json", "FrequencyMin1", 12,
     "07 24 40 00 00 0C 5A", WriteAction | SweepChart},
};

// What its user does in its tree.
const FamilyTableRows<UserRow>::Add kUserRows{
    {"VestoxL", "FrequencyMin1", "12.3", "09 24 43 00 00 00 7B 03 84", "AppSpecificTag", "NONCA1", "Normally closed",
     "07 24 45 00 00 01 02"},
    // The level switch has no tag; its writes wait for the write action.
    {"VestoPSL", "FrequencyMin1", "12", "07 24 40 00 00 0C 5A", "", "NONCA1", "Normally open", "08 24 42 00 00 00 02 05"},
};

} // namespace
} // namespace IoLinkFamilies

namespace {

// The top category of the device tree its models are listed under.
const FamilyTableRows<FamilyCategory>::Add kCategories{
    {"IoLinkVestoxLfamily", "Fluid sensors"},
    {"IoLinkVestoPSLfamily", "Fluid sensors"},
};

} // namespace

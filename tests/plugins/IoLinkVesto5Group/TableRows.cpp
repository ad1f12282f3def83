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
    ioLink("Vesto5Q", "IoLinkVesto5Qfamily", "Vesto5Q 10", "vesto5q-pressure.json", "ThresholdsPressure1A1", "1.5",
           "07 24 3C 00 00 05 DC"),
    ioLink("Vesto5P", "IoLinkVesto5Pfamily", "Vesto5P 10", "vesto5p-pressure.json", "ThresholdsPressure1A1", "1.5",
           "07 24 3C 00 00 05 DC"),
};

// Its tool-bar actions offline and connected.
const FamilyTableRows<FamilyActions::Entry>::Add kActions{
    {"Vesto5Q",
         "actionClear_History u u; actionDefaultSettings g u; actionEnable_live_data g u; "
         "actionExportChartData - -; actionExport_chart_view u u; actionOpen_Settings u g; actionPrint - -; "
         "actionPrint_chart_view u u; actionRead g u; actionRead_Thresholds - -; actionSave_Settings u u; "
         "actionSettings - -; actionSupported_sensors - -; actionWritePermanent g u; actionWriting - -"},
    {"Vesto5P",
         "actionClear_History u u; actionDefaultSettings g u; actionEnable_live_data g u; "
         "actionExportChartData - -; actionExport_chart_view u u; actionOpen_Settings u g; actionPrint - -; "
         "actionPrint_chart_view u u; actionRead g u; actionRead_Thresholds - -; actionSave_Settings u u; "
         "actionSettings - -; actionSupported_sensors - -; actionWritePermanent g u; actionWriting - -"},
};

} // namespace
} // namespace AllFamilies

namespace IoLinkFamilies {
namespace {

// Its window on its simulated device: the value written with its frame, how it departs from
// the usual window.
const FamilyTableRows<FamilyRow>::Add kRows{
    // The second build's pressure sensors: pressures in counts of 1/1000 bar.
    {"Vesto5Q", "IoLinkVesto5Qfamily", "Vesto5Q 10", "vesto5q-pressure.json", "ThresholdsPressure1A1", 1.5,
     "07 24 3C 00 00 05 DC"},
    {"Vesto5P", "IoLinkVesto5Pfamily", "Vesto5P 10", "vesto5p-pressure.json", "ThresholdsPressure1A1", 1.5,
     "07 24 3C 00 00 05 DC"},
};

// What its user does in its tree.
const FamilyTableRows<UserRow>::Add kUserRows{
    {"Vesto5Q", "ThresholdsPressure1A1", "1.5", "07 24 3C 00 00 05 DC", "AppSpecificTag", "NONCA1", "Normally closed",
     "06 24 44 00 00 01"},
    {"Vesto5P", "ThresholdsPressure1A1", "1.5", "07 24 3C 00 00 05 DC", "AppSpecificTag", "NONCA1", "Normally closed",
     "06 24 44 00 00 01"},
};

} // namespace
} // namespace IoLinkFamilies

namespace {

// The top category of the device tree its models are listed under.
const FamilyTableRows<FamilyCategory>::Add kCategories{
    {"IoLinkVesto5Qfamily", "Fluid sensors"},
    {"IoLinkVesto5Pfamily", "Fluid sensors"},
};

} // namespace

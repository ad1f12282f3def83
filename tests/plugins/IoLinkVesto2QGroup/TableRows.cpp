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
    ioLink("Vesto2Q", "IoLinkVesto2Qfamily", "Vesto2Q 3", "vesto2q-pressure.json", "ThresholdsPressure1A1", "2.5",
           "07 24 3C 00 00 61 A8"),
    ioLink("Vesto2P", "IoLinkVesto2Pfamily", "Vesto2P 3", "vesto2p-pressure.json", "ThresholdsPressure1A1", "1.23",
           "07 24 3C 00 00 30 0C"),
    ioLink("Vesto", "IoLinkVestofamily", "Vesto F 400", "vesto-flow.json", "ThresholdsFlow1A1", "300",
           "07 24 52 00 00 01 2C"),
};

// Its tool-bar actions offline and connected.
const FamilyTableRows<FamilyActions::Entry>::Add kActions{
    {"Vesto2Q",
         "actionClear_History u u; actionDefaultSettings g u; actionEnable_live_data g u; "
         "actionExportChartData - -; actionExport_chart_view u u; actionOpen_Settings u g; actionPrint - -; "
         "actionPrint_chart_view u u; actionRead g u; actionRead_Thresholds - -; actionSave_Settings u u; "
         "actionSettings - -; actionSupported_sensors - -; actionWritePermanent g u; actionWriting - -"},
    {"Vesto2P",
         "actionClear_History u u; actionDefaultSettings g u; actionEnable_live_data g u; "
         "actionExportChartData - -; actionExport_chart_view u u; actionOpen_Settings u g; actionPrint - -; "
         "actionPrint_chart_view u u; actionRead g u; actionRead_Thresholds - -; actionSave_Settings u u; "
         "actionSettings - -; actionSupported_sensors - -; actionWritePermanent g u; actionWriting - -"},
    {"Vesto",
         "actionClear_History g u; actionDefaultSettings g u; actionEnable_live_data g u; "
         "actionExportChartData - -; actionExport_chart_view g u; actionOpen_Settings u g; "
         "actionOutput_1 g u; actionOutput_3 g u; actionPrint - -; "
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
    // The pressure sensor: pressures in steps of 0.0001 bar, identified by its product ID's start.
    {"Vesto2Q", "IoLinkVesto2Qfamily", "Vesto2Q 3", "vesto2q-pressure.json", "ThresholdsPressure1A1", 2.5,
     "07 24 3C 00 00 61 A8"},
    {"Vesto2P", "IoLinkVesto2Pfamily", "Vesto2P 3", "vesto2p-pressure.json", "ThresholdsPressure1A1", 1.23,
     "07 24 3C 00 00 30 0C"},
    // The flow sensor, and the temperature-only model of its device file: flows in cm/s,
    // temperatures in hundredths of a degree Celsius.
    {"Vesto", "IoLinkVestofamily", "Vesto F 400", "vesto-flow.json", "ThresholdsFlow1A1", 300,
     "07 24 52 00 00 01 2C"},
    {"Vesto T", "IoLinkVestofamily", "Vesto T 150", "vesto-flow.json#temperature", "analogTemp10V", 120.0,
     "07 24 59 00 00 2E E0"},
};

// What its user does in its tree.
const FamilyTableRows<UserRow>::Add kUserRows{
    {"Vesto2Q", "ThresholdsPressure1A1", "2.5", "07 24 3C 00 00 61 A8", "AppSpecificTag", "NONCA1", "Normally closed",
     "06 24 44 00 00 01"},
    {"Vesto2P", "ThresholdsPressure1A1", "1.23", "07 24 3C 00 00 30 0C", "AppSpecificTag", "NONCA1", "Normally closed",
     "06 24 44 00 00 01"},
    {"Vesto", "ThresholdsFlow1A1", "300", "07 24 52 00 00 01 2C", "AppSpecificTag", "NONCA1", "Normally closed",
     "06 24 42 00 00 01"},
    {"Vesto T", "analogTemp10V", "120", "07 24 59 00 00 2E E0", "AppSpecificTag", "AnalogMode", "Voltage 0-10 V",
     "06 24 45 00 00 00"},
};

} // namespace
} // namespace IoLinkFamilies

namespace {

// The top category of the device tree its models are listed under.
const FamilyTableRows<FamilyCategory>::Add kCategories{
    {"IoLinkVesto2Qfamily", "Fluid sensors"},
    {"IoLinkVestofamily", "Fluid sensors"},
    {"IoLinkVesto2Pfamily", "Fluid sensors"},
};

} // namespace

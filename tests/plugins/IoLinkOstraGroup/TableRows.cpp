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
    ioLink("Ostra", "IoLinkOstrafamily", "Ostra RW-1", "ostra-rfid.json", "Alarm1Threshold", "300",
           "11 24 42 00 00 01 00 00 01 2C 00 00 00 00 01 F4 01"),
    ioLink("Zarko", "IoLinkZarkofamily", "Zarko MB-8", "zarko-multibeam.json", "OffDelay", "300", "07 24 44 00 00 01 2C"),
};

// Its tool-bar actions offline and connected.
const FamilyTableRows<FamilyActions::Entry>::Add kActions{
    {"Ostra",
         "actionClear_History - -; actionDefaultSettings g u; actionEnable_live_data - -; "
         "actionExportChartData - -; actionExport_chart_view - -; actionOpen_Settings u g; actionPDF - -; "
         "actionPrint - -; actionPrint_chart_view - -; actionRead g u; actionSave_Settings u u; "
         "actionSettings - -; actionSupported_sensors - -; actionWritePermanent g u"},
    {"Zarko",
         "actionClear_History - -; actionDefaultSettings g u; actionEnable_live_data - -; "
         "actionExportChartData - -; actionExport_chart_view - -; actionOpen_Settings u g; actionPDF - -; "
         "actionPrint - -; actionPrint_chart_view - -; actionRead g u; actionSave_Settings u u; "
         "actionSettings - -; actionSupported_sensors - -; actionWritePermanent g u"},
};

} // namespace
} // namespace AllFamilies

namespace IoLinkFamilies {
namespace {

// Its window on its simulated device: the value written with its frame, how it departs from
// the usual window.
const FamilyTableRows<FamilyRow>::Add kRows{
    // The RFID head (its settings in records) and the multi-beam devices.
    {"Ostra", "IoLinkOstrafamily", "Ostra RW-1", "ostra-rfid.json", "Alarm1Threshold", 300,
     "11 24 42 00 00 01 00 00 01 2C 00 00 00 00 01 F4 01"},
    {"Zarko", "IoLinkZarkofamily", "Zarko MB-8", "zarko-multibeam.json", "OffDelay", 300,
     "07 24 44 00 00 01 2C"},
};

// What its user does in its tree.
const FamilyTableRows<UserRow>::Add kUserRows{
    {"Ostra", "Alarm1Threshold", "300", "11 24 42 00 00 01 00 00 01 2C 00 00 00 00 01 F4 01", "AppSpecificTag", "RSSI",
     "Low", "09 24 40 00 00 01 01 02 01"},
    {"Zarko", "OffDelay", "300", "07 24 44 00 00 01 2C", "ApplicationSpecificTag", "ResponseTime", "Slow",
     "06 24 40 00 00 02"},
};

} // namespace
} // namespace IoLinkFamilies

namespace {

// The top category of the device tree its models are listed under.
const FamilyTableRows<FamilyCategory>::Add kCategories{
    {"IoLinkOstrafamily", "Industrial RFID"},
    {"IoLinkZarkofamily", "Safety Technology"},
};

} // namespace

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
    ioLink("Ruvel", "IoLinkRuvelfamily", "RVL 40", "ruvel-group.json", "SwitchingThresholdA2", "456",
           "07 24 4B 00 00 01 C8"),
    ioLink("Kivra", "IoLinkKivrafamily", "KVR 9", "ruvel-group.json", "SwitchingThresholdA2", "456",
           "07 24 4B 00 00 01 C8", 0, {"--model", "KVR 9"}),
    ioLink("Mokra", "IoLinkMokrafamily", "MKR 2", "ruvel-group.json", "SwitchingThresholdA2", "456",
           "07 24 4B 00 00 01 C8", 0, {"--model", "MKR 2"}),
    ioLink("Nirvo", "IoLinkNirvofamily", "NRV 1", "ruvel-group.json", "SwitchingThresholdA2", "456",
           "07 24 4B 00 00 01 C8", 0, {"--model", "NRV 1"}),
    ioLink("Pakso", "IoLinkPaksofamily", "PKS 1", "ruvel-group.json", "SwitchingThresholdA2", "456",
           "07 24 4B 00 00 01 C8", 0, {"--model", "PKS 1"}),
};

// Its tool-bar actions offline and connected.
const FamilyTableRows<FamilyActions::Entry>::Add kActions{
    {"Ruvel",
         "actionClear_History g u; actionDefaultSettings g u; actionEnable_live_data g u; "
         "actionExportChartData - -; actionExport_chart_view g u; actionOpen_Settings u g; actionPrint - -; "
         "actionPrint_chart_view g u; actionRead g u; actionRead_Thresholds - -; actionSave_Settings u u; "
         "actionSettings - -; actionSupported_sensors - -; actionWritePermanent - -; actionWriting g u"},
    {"Kivra",
         "actionClear_History g u; actionDefaultSettings g u; actionEnable_live_data g u; "
         "actionExportChartData - -; actionExport_chart_view g u; actionOpen_Settings u g; actionPrint - -; "
         "actionPrint_chart_view g u; actionRead g u; actionRead_Thresholds - -; actionSave_Settings u u; "
         "actionSettings - -; actionSupported_sensors - -; actionWritePermanent - -; actionWriting g u"},
    {"Mokra",
         "actionClear_History g u; actionDefaultSettings g u; actionEnable_live_data g u; "
         "actionExportChartData - -; actionExport_chart_view g u; actionOpen_Settings u g; actionPrint - -; "
         "actionPrint_chart_view g u; actionRead g u; actionRead_Thresholds - -; actionSave_Settings u u; "
         "actionSettings - -; actionSupported_sensors - -; actionWritePermanent - -; actionWriting g u"},
    {"Nirvo",
         "actionClear_History g u; actionDefaultSettings g u; actionEnable_live_data g u; "
         "actionExportChartData - -; actionExport_chart_view g u; actionOpen_Settings u g; actionPrint - -; "
         "actionPrint_chart_view g u; actionRead g u; actionRead_Thresholds - -; actionSave_Settings u u; "
         "actionSettings - -; actionSupported_sensors - -; actionWritePermanent - -; actionWriting g u"},
    {"Pakso",
         "actionClear_History g u; actionDefaultSettings g u; actionEnable_live_data g u; "
         "actionExportChartData - -; actionExport_chart_view g u; actionOpen_Settings u g; actionPrint - -; "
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
    // The five plug-ins of one window on one device file, a model of it per plug-in.
    {"Ruvel", "IoLinkRuvelfamily", "RVL 40", "ruvel-group.json", "SwitchingThresholdA2", 300, "07 24 4B 00 00 01 2C"},
    {"Kivra", "IoLinkKivrafamily", "KVR 9", "ruvel-group.json#KVR 9", "SwitchingThresholdA2", 300, "07 24 4B 00 00 01 2C"},
    {"Mokra", "IoLinkMokrafamily", "MKR 2", "ruvel-group.json#MKR 2", "SwitchingThresholdA2", 300, "07 24 4B 00 00 01 2C"},
    {"Nirvo", "IoLinkNirvofamily", "NRV 1", "ruvel-group.json#NRV 1", "SwitchingThresholdA2", 300, "07 24 4B 00 00 01 2C"},
    {"Pakso", "IoLinkPaksofamily", "PKS 1", "ruvel-group.json#PKS 1", "SwitchingThresholdA2", 300, "07 24 4B 00 00 01 2C"},
};

// What its user does in its tree.
const FamilyTableRows<UserRow>::Add kUserRows{
    {"Ruvel", "SwitchingThresholdA2", "456", "07 24 4B 00 00 01 C8", "AppSpecificTag", "NONCA2", "Normally closed",
     "06 24 4A 00 00 01"},
    {"Kivra", "SwitchingThresholdA2", "456", "07 24 4B 00 00 01 C8", "AppSpecificTag", "NONCA2", "Normally closed",
     "06 24 4A 00 00 01"},
    {"Mokra", "SwitchingThresholdA2", "456", "07 24 4B 00 00 01 C8", "AppSpecificTag", "NONCA2", "Normally closed",
     "06 24 4A 00 00 01"},
    {"Nirvo", "SwitchingThresholdA2", "456", "07 24 4B 00 00 01 C8", "AppSpecificTag", "NONCA2", "Normally closed",
     "06 24 4A 00 00 01"},
    {"Pakso", "SwitchingThresholdA2", "456", "07 24 4B 00 00 01 C8", "AppSpecificTag", "NONCA2", "Normally closed",
     "06 24 4A 00 00 01"},
};

} // namespace
} // namespace IoLinkFamilies

namespace {

// The top category of the device tree its models are listed under.
const FamilyTableRows<FamilyCategory>::Add kCategories{
    {"IoLinkRuvelfamily", "Photoelectronic Sensors"},
    {"IoLinkKivrafamily", "Photoelectronic Sensors"},
    {"IoLinkMokrafamily", "Photoelectronic Sensors"},
    {"IoLinkNirvofamily", "Photoelectronic Sensors"},
    {"IoLinkPaksofamily", "Photoelectronic Sensors"},
};

} // namespace

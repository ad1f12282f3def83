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
    ioLink("Kelba", "IoLinkKelbafamily", "Kelba 100", "kelba-ultrasonic.json", "SwitchingThresholdA1", "300",
           "07 24 41 00 00 01 2C"),
    ioLink("Lumma", "IoLinkLummafamily", "Lumma 120", "lumma-ultrasonic.json", "SwitchingThresholdA1", "300",
           "07 24 41 00 00 01 2C"),
    ioLink("Marvo", "IoLinkMarvofamily", "Marvo 190", "marvo-ultrasonic.json", "SwitchingThresholdA1", "300",
           "09 24 41 00 00 00 00 01 2C"),
};

// Its tool-bar actions offline and connected.
const FamilyTableRows<FamilyActions::Entry>::Add kActions{
    {"Kelba",
         "actionClear_History g u; actionDefaultSettings g u; actionEnable_live_data g u; "
         "actionExportChartData - -; actionExport_chart_view g u; actionOpen_Settings u g; actionPDF - -; "
         "actionPrint - -; actionPrint_chart_view - -; actionRead g u; actionSave_Settings u u; "
         "actionSettings - -; actionSupported_sensors - -; actionWritePermanent g u"},
    {"Lumma",
         "actionClear_History g u; actionDefaultSettings g u; actionEnable_live_data g u; "
         "actionExportChartData - -; actionExport_chart_view g u; actionOpen_Settings u g; actionPDF - -; "
         "actionPrint - -; actionPrint_chart_view g u; actionRead g u; actionSave_Settings u u; "
         "actionSettings - -; actionSupported_sensors - -; actionWritePermanent g u"},
    {"Marvo",
         "actionClear_History g u; actionDefaultSettings g u; actionEnable_live_data g u; "
         "actionExportChartData - -; actionExport_chart_view g u; actionOpen_Settings u g; actionPDF - -; "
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
    {"Kelba", "IoLinkKelbafamily", "Kelba 100", "kelba-ultrasonic.json", "SwitchingThresholdA1", 300.0,
     "07 24 41 00 00 01 2C"},
    {"Lumma", "IoLinkLummafamily", "Lumma 120", "lumma-ultrasonic.json", "SwitchingThresholdA1", 300.0,
     "07 24 41 00 00 01 2C"},
    {"Marvo", "IoLinkMarvofamily", "Marvo 190", "marvo-ultrasonic.json", "SwitchingThresholdA1", 300.0,
     "09 24 41 00 00 00 00 01 2C"},
};

// What its user does in its tree.
const FamilyTableRows<UserRow>::Add kUserRows{
    {"Kelba", "SwitchingThresholdA1", "300", "07 24 41 00 00 01 2C", "AppSpecificTag", "FilterSettings", "Strong",
     "06 24 4A 00 00 02"},
    {"Lumma", "SwitchingThresholdA1", "300", "07 24 41 00 00 01 2C", "AppSpecificTag", "FilterSettings", "Strong",
     "06 24 4A 00 00 02"},
    {"Marvo", "SwitchingThresholdA1", "300", "09 24 41 00 00 00 00 01 2C", "AppSpecificTag", "FilterSettings", "Strong",
     "06 24 4A 00 00 02"},
};

} // namespace
} // namespace IoLinkFamilies

namespace {

// The top category of the device tree its models are listed under.
const FamilyTableRows<FamilyCategory>::Add kCategories{
    {"IoLinkKelbafamily", "Ultrasonic Sensors"},
    {"IoLinkLummafamily", "Ultrasonic Sensors"},
    {"IoLinkMarvofamily", "Ultrasonic Sensors"},
};

} // namespace

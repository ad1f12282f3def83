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
    ioLink("Quenna", "IoLinkQuennafamily", "QN 110", "quenna-reflex.json", "SwitchingPoint", "120",
           "15 24 01 00 00 02 00 78 00 07 00 00 2A 00 00 00 00 00 30 39 00"),
    ioLink("Ulvar16", "IoLinkUlvar16family", "UV 16-200", "quenna-ulvar16.json", "SwitchingPoint", "120",
           "15 24 01 00 00 01 00 78 00 03 00 00 00 00 00 00 00 00 30 3A 00"),
    ioLink("Ulvar16Teach", "IoLinkUlvar16Teachfamily", "UV 16-T400", "quenna-ulvar16teach.json", "SwitchingPoint",
           "120", "15 24 01 00 00 01 00 78 00 03 00 00 00 00 00 00 00 00 30 3A 00"),
    ioLink("Lirva", "IoLinkLirvafamily", "LV 30", "quenna-lirva.json", "EmittedLight", "Infrared",
           "15 24 01 00 00 01 00 00 08 03 00 00 00 00 00 00 00 00 30 3A 00", Pick),
};

// Its tool-bar actions offline and connected.
const FamilyTableRows<FamilyActions::Entry>::Add kActions{
    {"Quenna",
         "actionClear_History g u; actionDefaultSettings g u; actionEnable_live_data g u; "
         "actionExportChartData - -; actionExport_chart_view g u; actionOpen_Settings u u; actionPrint - -; "
         "actionPrint_chart_view g u; actionRead g u; actionRead_Thresholds - -; actionSave_Settings u u; "
         "actionSettings - -; actionSupported_sensors - -; actionWritePermanent g u; actionWriting g u"},
    {"Ulvar16",
         "actionClear_History g u; actionDefaultSettings g u; actionEnable_live_data g u; "
         "actionExportChartData - -; actionExport_chart_view g u; actionOpen_Settings u u; actionPrint - -; "
         "actionPrint_chart_view g u; actionRead g u; actionRead_Thresholds - -; actionSave_Settings u u; "
         "actionSettings - -; actionSupported_sensors - -; actionWritePermanent g u; actionWriting g u"},
    {"Ulvar16Teach",
         "actionClear_History g u; actionDefaultSettings g u; actionEnable_live_data g u; "
         "actionExportChartData - -; actionExport_chart_view g u; actionOpen_Settings u u; actionPrint - -; "
         "actionPrint_chart_view g u; actionRead g u; actionRead_Thresholds - -; actionSave_Settings u u; "
         "actionSettings - -; actionSupported_sensors - -; actionWritePermanent g u; actionWriting g u"},
    {"Lirva",
         "actionClear_History - -; actionDefaultSettings g u; actionEnable_live_data - -; "
         "actionExportChartData - -; actionExport_chart_view - -; actionOpen_Settings u u; actionPrint - -; "
         "actionPrint_chart_view - -; actionRead g u; actionRead_Thresholds - -; actionSave_Settings u u; "
         "actionSettings - -; actionSupported_sensors - -; actionWritePermanent g u; actionWriting g u"},
};

} // namespace
} // namespace AllFamilies

namespace IoLinkFamilies {
namespace {

// Its window on its simulated device: the value written with its frame, how it departs from
// the usual window.
const FamilyTableRows<FamilyRow>::Add kRows{
    // The record-window families write the whole parameter record: the switching point in its
    // octet 3, every other octet as the device holds it.
    {"Quenna", "IoLinkQuennafamily", "QN 110", "quenna-reflex.json", "SwitchingPoint", 120,
     "15 24 01 00 00 02 00 78 00 07 00 00 2A 00 00 00 00 00 30 39 00", FewValues},
    {"Ulvar16", "IoLinkUlvar16family", "UV 16-200", "quenna-ulvar16.json", "SwitchingPoint", 120,
     "15 24 01 00 00 01 00 78 00 03 00 00 00 00 00 00 00 00 30 3A 00", FewValues},
    {"Ulvar16Teach", "IoLinkUlvar16Teachfamily", "UV 16-T400", "quenna-ulvar16teach.json", "SwitchingPoint", 120,
     "15 24 01 00 00 01 00 78 00 03 00 00 00 00 00 00 00 00 30 3A 00", FewValues},
    // Lirva reads back only texts chosen from a list: its emitted light, bit 3 of octet 3.
    {"Lirva", "IoLinkLirvafamily", "LV 30", "quenna-lirva.json", "EmittedLight", QStringLiteral("Infrared"),
     "15 24 01 00 00 01 00 00 08 03 00 00 00 00 00 00 00 00 30 3A 00", FewValues},
};

// What its user does in its tree.
const FamilyTableRows<UserRow>::Add kUserRows{
    // The record families: every write is the whole record; no tag is written.
    {"Quenna", "SwitchingPoint", "120", "15 24 01 00 00 02 00 78 00 07 00 00 2A 00 00 00 00 00 30 39 00", "",
     "SwitchOffDelay", "100 ms", "15 24 01 00 00 02 00 78 40 07 00 00 2A 00 00 00 00 00 30 39 00"},
    {"Ulvar16", "SwitchingPoint", "120", "15 24 01 00 00 01 00 78 00 03 00 00 00 00 00 00 00 00 30 3A 00", "",
     "SwitchOffDelay", "100 ms", "15 24 01 00 00 01 00 78 40 03 00 00 00 00 00 00 00 00 30 3A 00"},
    {"Ulvar16Teach", "SwitchingPoint", "120", "15 24 01 00 00 01 00 78 00 03 00 00 00 00 00 00 00 00 30 3A 00", "",
     "SwitchOffDelay", "100 ms", "15 24 01 00 00 01 00 78 40 03 00 00 00 00 00 00 00 00 30 3A 00"},
    // Lirva has no number the user types.
    {"Lirva", "", "", "", "", "EmittedLight", "Infrared",
     "15 24 01 00 00 01 00 00 08 03 00 00 00 00 00 00 00 00 30 3A 00"},
};

} // namespace
} // namespace IoLinkFamilies

namespace {

// The top category of the device tree its models are listed under.
const FamilyTableRows<FamilyCategory>::Add kCategories{
    {"IoLinkQuennafamily", "Photoelectronic Sensors"},
    {"IoLinkUlvar16family", "Photoelectronic Sensors"},
    {"IoLinkUlvar16Teachfamily", "Photoelectronic Sensors"},
    {"IoLinkLirvafamily", "Photoelectronic Sensors"},
};

} // namespace

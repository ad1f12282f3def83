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
    ioLink("UlvarSmall", "IoLinkUlvarSmallfamily", "US 12", "ulvarsmall.json", "KeyLock", "Locked",
           "15 24 01 00 00 01 00 60 00 07 00 00 00 00 00 00 00 00 30 39 00", Pick),
};

// Its tool-bar actions offline and connected.
const FamilyTableRows<FamilyActions::Entry>::Add kActions{
    {"UlvarSmall",
         "actionClear_History - -; actionDefaultSettings g u; actionEnable_live_data - -; "
         "actionExportChartData - -; actionExport_chart_view - -; actionOpen_Settings u g; actionPrint - -; "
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
    // UlvarSmall's settings are bit fields of its page: the key lock is bit 5 of page byte 2.
    {"UlvarSmall", "IoLinkUlvarSmallfamily", "US 12", "ulvarsmall.json", "KeyLock", QStringLiteral("Locked"),
     "15 24 01 00 00 01 00 60 00 07 00 00 00 00 00 00 00 00 30 39 00", FewValues},
};

// What its user does in its tree.
const FamilyTableRows<UserRow>::Add kUserRows{
    {"UlvarSmall", "", "", "", "", "KeyLock", "Locked",
     "15 24 01 00 00 01 00 60 00 07 00 00 00 00 00 00 00 00 30 39 00"},
};

} // namespace
} // namespace IoLinkFamilies

namespace {

// The top category of the device tree its models are listed under.
const FamilyTableRows<FamilyCategory>::Add kCategories{
    {"IoLinkUlvarSmallfamily", "Photoelectronic Sensors"},
};

} // namespace

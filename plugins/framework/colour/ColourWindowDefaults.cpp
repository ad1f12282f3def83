#include "plugins/framework/colour/ColourWindowDefaults.h"

namespace CorvelSensorPlugin {
namespace Core {

IoLinkSchedule ColourWindowDefaults::oSchedule()
{
    IoLinkSchedule schedule;
    schedule.nPollCount = 2;
    schedule.nFetchLeadBase = 5;
    return schedule;
}

IoLinkChartWindow::Policy ColourWindowDefaults::oPolicy()
{
    IoLinkChartWindow::Policy policy;
    policy.bSavesWindowState = true;
    policy.oTiming.nQueryIntervalMs = 35;
    policy.oProgress.bCompact = true;
    policy.oShell.bPresentationHidesCharts = false;
    policy.oShell.bObservationDock = false;
    // Three decimals; the crash counter is not shown; read-only choices are marked as such.
    policy.oTree.nDoubleDecimals = 3;
    policy.oTree.oSkippedIds = QStringList{QStringLiteral("CrashCounter")};
    policy.oTree.bMarkReadOnlyEnumerators = true;
    return policy;
}

} // namespace Core
} // namespace CorvelSensorPlugin

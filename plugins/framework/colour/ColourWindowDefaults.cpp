#include "plugins/framework/colour/ColourWindowDefaults.h"

namespace CorvelSensorPlugin {
namespace Core {

IoLinkSchedule ColourWindowDefaults::oSchedule()
{
    IoLinkSchedule schedule;
    schedule.nPollCount = 2;
    schedule.nWritePauseMs = 100;
    schedule.dAnswerTimeoutMs = 2000.0;
    schedule.nFetchLeadBase = 5;
    schedule.nIdentityPolls = 2;
    schedule.nIdentityPauseMs = 50;
    return schedule;
}

IoLinkChartWindow::Policy ColourWindowDefaults::oPolicy()
{
    IoLinkChartWindow::Policy policy;
    policy.bSavesWindowState = true;
    policy.oTiming.nQueryIntervalMs = 35;
    policy.oTiming.nQueryMisses = 2;
    policy.oConnect.oCheck.nAttempts = 5;
    policy.oConnect.nIdentifyAttempts = 10;
    policy.oConnect.oCheck.nDefaultBaudRate = 2;  // 115200 Bd
    policy.oConnect.oCheck.dTimeoutMs = 1000.0;
    policy.oProgress.bCompact = true;
    policy.oShell.bPresentationHidesCharts = false;
    policy.oShell.bObservationDock = false;
    return policy;
}

} // namespace Core
} // namespace CorvelSensorPlugin

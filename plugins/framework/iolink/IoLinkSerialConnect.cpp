#include "plugins/framework/iolink/IoLinkSerialConnect.h"

namespace CorvelSensorPlugin {
namespace Core {

IoLinkChartWindow::Policy::Connect IoLinkSerialConnect::oConnect(int textPauseMs, int hardwareRevisionPauseMs)
{
    IoLinkChartWindow::Policy::Connect connect;
    connect.oCheck.nAttempts = Checks;
    connect.oCheck.nDefaultBaudRate = DefaultBaudRate;
    connect.oCheck.dTimeoutMs = 1000.0;
    connect.nIdentifyAttempts = Identifications;
    connect.oIdentification = {{QStringLiteral("FirmwareRevisionReadOnly"), textPauseMs},
                               {QStringLiteral("SensorNumberReadOnly"), textPauseMs},
                               {QStringLiteral("SerialNumberReadOnly"), textPauseMs},
                               {QStringLiteral("HardwareRevisionReadOnly"), hardwareRevisionPauseMs}};
    return connect;
}

IoLinkSchedule IoLinkSerialConnect::oSchedule()
{
    IoLinkSchedule schedule;
    schedule.nReadPauseMs = 50;
    schedule.nPollCount = 3;
    schedule.nPollPauseMs = 70;
    schedule.nFetchPauseMs = 70;
    return schedule;
}

} // namespace Core
} // namespace CorvelSensorPlugin

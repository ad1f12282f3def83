#pragma once

#include "plugins/framework/iolink/IoLinkSchedule.h"

namespace CorvelSensorPlugin {
namespace Core {

class IoLinkTransport;
class SensorWindowBase;

// The first step of a window's connect: the master's connection check, each attempt with the
// window's port set back to the master's default rate first. It ends at the first well-formed
// answer, or when the window's channel is gone or the user stopped the connect (closing the
// window).
class IoLinkConnectCheck
{
public:
    struct Settings
    {
        int nAttempts = 5;           // connection checks, each at the master's default rate
        int nDefaultBaudRate = 2;    // entry of the baud-rate table each attempt starts at
        double dTimeoutMs = 1000.0;  // answer timeout of one check
    };

    IoLinkConnectCheck(SensorWindowBase* window, IoLinkTransport* transport, const IoLinkSchedule& schedule);

    // True when the master answered one of the attempts.
    bool bRun(const Settings& settings) const;

private:
    SensorWindowBase* m_poWindow;
    IoLinkTransport* m_poTransport;
    IoLinkSchedule m_oSchedule;
};

} // namespace Core
} // namespace CorvelSensorPlugin

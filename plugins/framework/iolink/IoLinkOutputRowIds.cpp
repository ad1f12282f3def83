#include "plugins/framework/iolink/IoLinkOutputRowIds.h"

namespace CorvelSensorPlugin {
namespace Core {

const QStringList& IoLinkOutputRowIds::oOutput1()
{
    static const QStringList ids{"NONCA1",   "SwitchingThresholdA1", "HysteresisA1", "TeachInMode1", "TEACHBUTTON1",
                                 "OnDelay1", "OffDelay1",            "InputMode1",   "PNPNPN1"};
    return ids;
}

const QStringList& IoLinkOutputRowIds::oOutput2()
{
    static const QStringList ids{"NONCA2",   "SwitchingThresholdA2", "TeachInMode2", "TEACHBUTTON2",
                                 "OnDelay2", "OffDelay2",            "InputMode2",   "PNPNPN2"};
    return ids;
}

const QStringList& IoLinkOutputRowIds::oTests()
{
    static const QStringList ids{"TestA1", "TestA2", "TestError", "TestContamination", "TestMessured"};
    return ids;
}

} // namespace Core
} // namespace CorvelSensorPlugin

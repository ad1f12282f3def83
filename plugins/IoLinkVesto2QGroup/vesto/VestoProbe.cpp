#include "morlix/SensorBasic.h"
#include "plugins/IoLinkVesto2QGroup/vesto/protocol/VestoProbeRules.h"
#include "plugins/framework/iolink/IoLinkMasterProbe.h"

#include <QtGlobal>

// The Vesto plug-in's serial probe: the master's step table, the product ID named by the
// family's rules. Each call keeps its own state, so ports probed at once are each identified.
extern "C" Q_DECL_EXPORT Morlix::SensorBasic* scanForSensor(AppCore::Communication::AbstractDevice* device)
{
    return CorvelSensorPlugin::Core::IoLinkMasterProbe::poScanByTable(device,
                                                                      CorvelSensorPlugin::Core::VestoProbeRules::oRules());
}

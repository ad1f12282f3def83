#include "morlix/SensorBasic.h"
#include "plugins/framework/iolink/IoLinkMasterProbe.h"

#include <QtGlobal>

// The level-sensor plug-ins' serial probe: what sits behind a USB IO-Link master on the port.
// Each call keeps its own state, so ports probed at once are each identified.
extern "C" Q_DECL_EXPORT Morlix::SensorBasic* scanForSensor(AppCore::Communication::AbstractDevice* device)
{
    return CorvelSensorPlugin::Core::IoLinkMasterProbe::poScanForSensorPerCall(device);
}

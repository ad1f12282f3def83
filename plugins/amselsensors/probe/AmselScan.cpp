#include "morlix/SensorBasic.h"
#include "plugins/amselsensors/probe/AmselProbe.h"

#include <QtGlobal>

// The register sensors' serial probe, run by the program's probe thread of a port during a search.
extern "C" Q_DECL_EXPORT Morlix::SensorBasic* scanForSensor(AppCore::Communication::AbstractDevice* device)
{
    return AmselSensorPlugin::Core::AmselProbe::poScanForSensor(device);
}

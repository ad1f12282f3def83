// The device search's probe of the family: the Folvarr identification request at each probe rate,
// answered by a reply from "$" of 101 to 109 bytes (the framework's binary probe).
#include "plugins/framework/serial/SerialBaudProbe.h"

extern "C" Q_DECL_EXPORT Morlix::SensorBasic* scanForSensor(AppCore::Communication::AbstractDevice* device)
{
    return CorvelSensorPlugin::Core::SerialBaudProbe::poScanBinaryRequest(device);
}

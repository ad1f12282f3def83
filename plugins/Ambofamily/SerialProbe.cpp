#include "morlix/SensorBasic.h"
#include "plugins/framework/serial/SerialBaudProbe.h"

#include <QtGlobal>

// The family's baud-rate probe, run by the program's probe thread of a port during a search.
extern "C" Q_DECL_EXPORT Morlix::SensorBasic* scanForSensor(AppCore::Communication::AbstractDevice* device)
{
    return CorvelSensorPlugin::Core::SerialBaudProbe::poScanVersionQuery(device);
}

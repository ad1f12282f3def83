// The device search's probe of the family: the Folvarr identification request at 57600, 19200,
// 115200, 38400 and 9600 Bd in turn, 2500 ms each, answered by a reply from "$" of 101 to 109
// bytes (the framework's binary probe).
#include "plugins/framework/serial/SerialBaudProbe.h"

namespace {
// The family's sensors answer well within this; a port without one is given up after 12.5 s.
constexpr int kProbeWaitMs = 2500;
} // namespace

extern "C" Q_DECL_EXPORT Morlix::SensorBasic* scanForSensor(AppCore::Communication::AbstractDevice* device)
{
    return CorvelSensorPlugin::Core::SerialBaudProbe::poScanBinaryRequest(device, kProbeWaitMs);
}

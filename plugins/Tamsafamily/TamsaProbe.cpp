#include "morlix/SensorBasic.h"
#include "plugins/framework/serial/SerialBaudProbe.h"

#include <QtGlobal>

namespace {
// The temperature sensors listen at 38400 Bd only (rate index 1): five version queries there,
// 800 ms each.
constexpr int RateIndex = 1;
constexpr int Attempts = 5;
constexpr int WaitMs = 800;
} // namespace

// The temperature sensors' serial probe, run by the program's probe thread of a port during a
// search. Any slash-framed sensor answers it; its group and type decide which catalogue holds it.
extern "C" Q_DECL_EXPORT Morlix::SensorBasic* scanForSensor(AppCore::Communication::AbstractDevice* device)
{
    return CorvelSensorPlugin::Core::SerialBaudProbe::poScanVersionQueryAt(device, RateIndex, Attempts, WaitMs);
}

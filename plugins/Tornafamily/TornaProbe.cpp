#include "morlix/SensorBasic.h"
#include "plugins/framework/nfc/NfcReaderProbe.h"

#include <QtGlobal>

// The roller sensors' serial probe: a USB NFC reader on the port with a sensor's tag on it.
extern "C" Q_DECL_EXPORT Morlix::SensorBasic* scanForSensor(AppCore::Communication::AbstractDevice* device)
{
    return CorvelSensorPlugin::Core::NfcReaderProbe::poScanForSensor(device);
}

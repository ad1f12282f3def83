#include "SwitchFamily.h"
#include "morlix/SensorBasic.h"
#include "plugins/framework/catalogue/PluginName.h"
#include "plugins/framework/serial/SerialBaudProbe.h"

#include <QString>
#include <QtGlobal>

// The family's baud-rate probe, run by the program's probe thread of a port during a search: the
// version query, or the fixed binary request of a family that answers that one.
extern "C" Q_DECL_EXPORT Morlix::SensorBasic* scanForSensor(AppCore::Communication::AbstractDevice* device)
{
    using CorvelSensorPlugin::Core::SerialBaudProbe;
    const auto& family = CorvelSensorPlugin::Core::SwitchFamily::oFor(QString::fromUtf8(pcVarnholtKalvioPluginName()));
    return family.bBinaryProbe ? SerialBaudProbe::poScanBinaryRequest(device)
                               : SerialBaudProbe::poScanVersionQuery(device);
}

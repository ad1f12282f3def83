#include "plugins/IoLinkSelvafamily/protocol/SelvaEncodings.h"

#include "plugins/framework/iolink/IoLinkCodeMap.h"

namespace CorvelSensorPlugin {
namespace Core {

namespace {
const QString kDistance = QStringLiteral("SimulationDistanceValue");

const IoLinkCodeMap& codes()
{
    static const IoLinkCodeMap map{{QStringLiteral("PinFunctionA2"), {{1, 0}, {2, 1}, {4, 2}, {5, 3}, {6, 4}}}};
    return map;
}
} // namespace

bool SelvaEncodings::bSimulationSwitch(const QString& id)
{
    return id.contains(QLatin1String("Simulation")) && id != kDistance
           && id != QLatin1String("SimulationMeasurementValue");
}

int SelvaEncodings::nItem(const QString& id, int code)
{
    if (id == kDistance)
        return IoLinkSimulatedDistance::nItem(code);
    if (bSimulationSwitch(id))
        return code == LiveSwitch ? LiveSwitchItem : code;
    return codes().nItem(id, code);
}

int SelvaEncodings::nCode(const QString& id, int item, int lastValue)
{
    if (id == kDistance)
        return IoLinkSimulatedDistance::nCode(item, lastValue);
    if (bSimulationSwitch(id))
        return item == LiveSwitchItem ? LiveSwitch : item;
    return codes().nCode(id, item);
}

} // namespace Core
} // namespace CorvelSensorPlugin

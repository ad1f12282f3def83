#include "plugins/IoLinkVesto2QGroup/vesto/protocol/VestoModel.h"

namespace CorvelSensorPlugin {
namespace Core {

QString VestoModel::oFlowName()
{
    return QStringLiteral("Vesto F 400");
}

QString VestoModel::oTemperatureName()
{
    return QStringLiteral("Vesto T 150");
}

VestoModel::Kind VestoModel::eKind(const QString& sensorName)
{
    if (sensorName == oFlowName())
        return Flow;
    return sensorName == oTemperatureName() ? Temperature : Other;
}

int VestoModel::nPinFunction2(Kind model, int deviceValue)
{
    if (model != Temperature || deviceValue < 1)
        return deviceValue;
    return deviceValue == 1 ? 2 : deviceValue + 2;
}

} // namespace Core
} // namespace CorvelSensorPlugin

#include "plugins/IoLinkAdrel2family/Adrel2ValueCodec.h"

#include "plugins/IoLinkAdrel2family/protocol/Adrel2ItemCodes.h"
#include "plugins/IoLinkAdrel2family/protocol/Adrel2UnitRules.h"

#include <utility>

namespace CorvelSensorPlugin {
namespace Core {

Adrel2ValueCodec::Adrel2ValueCodec(const Catalogue* catalogue, Context context)
    : IoLinkValueCodec(catalogue)
    , m_oContext(std::move(context))
{
}

double Adrel2ValueCodec::dScale(const QString& id) const
{
    return id == QLatin1String("SimulationMeasurementValue") ? 1.0 : 0.0;
}

bool Adrel2ValueCodec::bDeviceNumber(const QString& id, const QVariant& value, qint64* number, QString* error) const
{
    const PropertyAccess::Kind kind = catalogue().eKind(id);
    if (kind == PropertyAccess::Kind::Button) {
        const int code = Adrel2UnitRules::nButtonCode(id);
        if (code < 0)
            return false;  // not a command the device takes as a value
        *number = code;
        return true;
    }
    if (id == QLatin1String("SensorParameterization")) {
        *number = nRegisterWithBit(m_oContext.fParameterization(), ParameterizationBit, ParameterizationWidth,
                                   value.toInt());
        return true;
    }
    if (kind == PropertyAccess::Kind::Enum && Adrel2ItemCodes::bCoded(id)) {
        const IoLinkFrame::Address* address = catalogue().poAddress(id);
        *number = Adrel2ItemCodes::nToDevice(id, value.toInt(), m_oContext.fLastSignal(),
                                             address ? address->nValueBytes() : 1);
        return true;
    }
    // An emitting power the master's firmware does not know goes out as its first item.
    if (kind == PropertyAccess::Kind::Enum && !m_oContext.fNewEmittingPower()
        && (id == QLatin1String("MasterEmittingPowerNew") || id == QLatin1String("CoupledEmittingPowerNew"))) {
        *number = 0;
        return true;
    }
    return IoLinkValueCodec::bDeviceNumber(id, value, number, error);
}

} // namespace Core
} // namespace CorvelSensorPlugin

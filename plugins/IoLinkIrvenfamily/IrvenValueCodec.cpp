#include "plugins/IoLinkIrvenfamily/IrvenValueCodec.h"

#include "plugins/IoLinkIrvenfamily/protocol/IrvenValues.h"

namespace CorvelSensorPlugin {
namespace Core {

IrvenValueCodec::IrvenValueCodec(const Catalogue* catalogue, Context context, std::function<int()> parameterization)
    : UltrasonicValueCodec(catalogue, std::move(context))
    , m_fParameterization(std::move(parameterization))
{
}

bool IrvenValueCodec::bDeviceNumber(const QString& id, const QVariant& value, qint64* number, QString* error) const
{
    const PropertyAccess::Kind kind = catalogue().eKind(id);
    if (kind == PropertyAccess::Kind::Button) {
        const int written = IrvenValues::nButtonValue(id);
        if (written == 0)
            return false;  // a device button: its own command, no parameter
        // Inside a bulk transfer a teach button never starts a teach.
        *number = bSingleChange() ? written : 0;
        return true;
    }
    if (kind == PropertyAccess::Kind::Enum && IrvenValues::bToWire(id, value.toInt(), number))
        return true;
    if (id == QLatin1String("SensorParameterization")) {
        *number = IrvenValues::nParameterizationWord(m_fParameterization ? m_fParameterization() : 0, value.toBool());
        return true;
    }
    if (kind == PropertyAccess::Kind::Int && id.contains(QLatin1String("Sign"))) {
        const int signedValue = value.toInt();
        *number = signedValue < 0 ? signedValue + 256 : signedValue;
        return true;
    }
    return UltrasonicValueCodec::bDeviceNumber(id, value, number, error);
}

} // namespace Core
} // namespace CorvelSensorPlugin

#include "plugins/IoLinkGarbo1family/Garbo1ValueCodec.h"

#include "plugins/IoLinkGarbo1family/protocol/Garbo1RawValue.h"

namespace CorvelSensorPlugin {
namespace Core {

Garbo1ValueCodec::Garbo1ValueCodec(const Catalogue* catalogue, Context context, State state)
    : UltrasonicValueCodec(catalogue, std::move(context))
    , m_oState(std::move(state))
{
}

bool Garbo1ValueCodec::bDeviceNumber(const QString& id, const QVariant& value, qint64* number, QString* error) const
{
    if (!UltrasonicValueCodec::bDeviceNumber(id, value, number, error))
        return false;
    switch (catalogue().eKind(id)) {
    case PropertyAccess::Kind::Enum: {
        const QString model = m_oState.fModelCode ? m_oState.fModelCode() : QString();
        *number = id == QLatin1String("TeachLoked")
                      ? Garbo1RawValue::nTeachLockWord(m_oState.fTeachLockWord ? m_oState.fTeachLockWord() : 0,
                                                       value.toInt())
                      : Garbo1RawValue::nItemToDevice(id, value.toInt(), model);
        break;
    }
    case PropertyAccess::Kind::Double:
        // The far end at the end of the object range leaves the range open.
        if (id == QLatin1String("DetectionRangeFar") && m_oState.fObjectMaxRange
            && *number >= m_oState.fObjectMaxRange())
            *number = Garbo1RawValue::OpenFarEnd;
        break;
    default:
        break;
    }
    return true;
}

} // namespace Core
} // namespace CorvelSensorPlugin

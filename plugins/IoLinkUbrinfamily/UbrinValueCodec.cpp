#include "plugins/IoLinkUbrinfamily/UbrinValueCodec.h"

#include "plugins/framework/ultrasonic/UltrasonicTeach.h"

namespace CorvelSensorPlugin {
namespace Core {

bool UbrinValueCodec::bDeviceNumber(const QString& id, const QVariant& value, qint64* number, QString* error) const
{
    const PropertyAccess::Kind kind = catalogue().eKind(id);
    if (kind == PropertyAccess::Kind::Button) {
        *number = UltrasonicTeach::nButtonValue(id);
        return true;
    }
    if (!IoLinkValueCodec::bDeviceNumber(id, value, number, error))
        return false;
    if (kind == PropertyAccess::Kind::Enum)
        *number = UbrinVariant::nCode(id, int(*number), m_eVariant);
    return true;
}

bool UbrinValueCodec::bTakeReading(const QString& id, const IoLinkFrame::Address& address,
                                   const IoLinkAnswer::Fetched& fetched, QVariant* value) const
{
    if (fetched.bOk() && !fetched.oValue.isEmpty() && catalogue().eKind(id) == PropertyAccess::Kind::Enum
        && UbrinVariant::bVaries(id)) {
        const int code = int(IoLinkAnswer::nNumber(fetched.oValue, qMax(1, address.nValueBytes()), false));
        *value = UbrinVariant::nItem(id, code, m_eVariant);
        return true;
    }
    return IoLinkValueCodec::bTakeReading(id, address, fetched, value);
}

} // namespace Core
} // namespace CorvelSensorPlugin

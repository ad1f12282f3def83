#include "plugins/IoLinkPirkoGroup/PirkoValueCodec.h"

#include <QStringList>

namespace CorvelSensorPlugin {
namespace Core {

namespace {

// Fractional values travel in hundredths.
const double FractionScale = 0.01;
const char* const TeachLock = "TeachLoked";

// What a teach button sends: the teach of the switching point 1, the window's first and second
// limit 2 and 3; any other button 0.
int buttonNumber(const QString& id)
{
    static const QStringList first{"TEACHBUTTON1", "TEACHBUTTON2"};
    static const QStringList second{"TEACHBUTTON13", "TEACHBUTTON22"};
    static const QStringList third{"TEACHBUTTON14", "TEACHBUTTON23"};
    if (first.contains(id))
        return 1;
    if (second.contains(id))
        return 2;
    if (third.contains(id))
        return 3;
    return 0;
}

} // namespace

PirkoValueCodec::PirkoValueCodec(const Catalogue* catalogue, const PirkoGroupFamily& family)
    : IoLinkValueCodec(catalogue, FractionScale)
    , m_oFamily(family)
{
}

bool PirkoValueCodec::bDeviceNumber(const QString& id, const QVariant& value, qint64* number, QString* error) const
{
    const PropertyAccess::Kind kind = catalogue().eKind(id);
    if (kind == PropertyAccess::Kind::Button) {
        *number = buttonNumber(id);
        return true;
    }
    if (kind == PropertyAccess::Kind::Enum && id == QLatin1String(TeachLock)) {
        *number = m_oTeachLock.nDeviceValue(value.toInt());
        return true;
    }
    if (kind == PropertyAccess::Kind::Enum) {
        *number = m_oFamily.oCodes.nCode(id, value.toInt());
        return true;
    }
    return IoLinkValueCodec::bDeviceNumber(id, value, number, error);
}

bool PirkoValueCodec::bTakeReading(const QString& id, const IoLinkFrame::Address& address,
                                   const IoLinkAnswer::Fetched& fetched, QVariant* value) const
{
    if (catalogue().eKind(id) != PropertyAccess::Kind::Enum || !fetched.bOk() || fetched.oValue.isEmpty())
        return IoLinkValueCodec::bTakeReading(id, address, fetched, value);
    const qint64 code = IoLinkAnswer::nNumber(fetched.oValue, qMax(1, address.nValueBytes()), false);
    *value = id == QLatin1String(TeachLock) ? m_oTeachLock.nTake(code) : m_oFamily.oCodes.nItem(id, int(code));
    return true;
}

} // namespace Core
} // namespace CorvelSensorPlugin

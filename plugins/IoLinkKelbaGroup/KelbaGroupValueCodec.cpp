#include "plugins/IoLinkKelbaGroup/KelbaGroupValueCodec.h"

#include <QCoreApplication>

namespace CorvelSensorPlugin {
namespace Core {

namespace {

const char* const ResetButton = "RESETBUTTON";
const char* const CrashCounter = "CrashCounter";

} // namespace

KelbaGroupValueCodec::KelbaGroupValueCodec(const Catalogue* catalogue, Context context, KelbaGroupValues::Kind kind,
                                           std::function<int()> teachLockWord)
    : UltrasonicValueCodec(catalogue, std::move(context))
    , m_eKind(kind)
    , m_fTeachLockWord(std::move(teachLockWord))
{
}

bool KelbaGroupValueCodec::bDeviceNumber(const QString& id, const QVariant& value, qint64* number,
                                         QString* error) const
{
    if (bFamilyNumber(id, value, number, error))
        return true;
    return (!error || error->isEmpty()) && UltrasonicValueCodec::bDeviceNumber(id, value, number, error);
}

bool KelbaGroupValueCodec::bFamilyNumber(const QString& id, const QVariant& value, qint64* number,
                                         QString* error) const
{
    const PropertyAccess::Kind kind = catalogue().eKind(id);
    if (kind == PropertyAccess::Kind::Button)
        return KelbaGroupValues::bButtonValue(m_eKind, id, bSingleChange(), number);
    if (kind != PropertyAccess::Kind::Enum)
        return false;
    if (KelbaGroupValues::bTeachLock(m_eKind, id)) {
        if (KelbaGroupValues::bTeachLockWord(m_fTeachLockWord ? m_fTeachLockWord() : 0, value.toInt(), number))
            return true;
        if (error)
            *error = QCoreApplication::translate("KelbaGroupWindowRules",
                                                 "The teach lock takes only \"off\" or \"on\".");
        return false;
    }
    return KelbaGroupValues::bToWire(m_eKind, id, value.toInt(), number);
}

IoLinkValueCodec::Encoded KelbaGroupValueCodec::oWriteFrame(const QString& id, const QVariant& value,
                                                            const IoLinkFrame::Address& address,
                                                            QString* error) const
{
    if (m_eKind != KelbaGroupValues::Kind::Kelba && id == QLatin1String(ResetButton)) {
        if (const IoLinkFrame::Address* counter = catalogue().poAddress(QLatin1String(CrashCounter)))
            return UltrasonicValueCodec::oWriteFrame(id, value, *counter, error);
    }
    return UltrasonicValueCodec::oWriteFrame(id, value, address, error);
}

} // namespace Core
} // namespace CorvelSensorPlugin

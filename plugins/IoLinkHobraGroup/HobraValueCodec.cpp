#include "plugins/IoLinkHobraGroup/HobraValueCodec.h"

#include "plugins/framework/iolink/IoLinkChartWindow.h"

#include <QDebug>

namespace CorvelSensorPlugin {
namespace Core {

namespace {

// Fractions travel in hundredths.
const double FractionScale = 0.01;
const char* const TeachLock = "TeachLoked";

} // namespace

HobraValueCodec::HobraValueCodec(const Catalogue* catalogue, const HobraGroupFamily& family)
    : IoLinkValueCodec(catalogue, FractionScale)
    , m_oFamily(family)
{
}

const IoLinkCodeMap& HobraValueCodec::pinCodes() const
{
    return m_bCustomFields ? m_oFamily.oCustomPinCodes : m_oFamily.oPinCodes;
}

bool HobraValueCodec::bDeviceNumber(const QString& id, const QVariant& value, qint64* number, QString* error) const
{
    const PropertyAccess::Kind kind = catalogue().eKind(id);
    const IoLinkFrame::Address* address = catalogue().poAddress(id);
    if (address && kind != PropertyAccess::Kind::Text && address->nValueBytes() != 1 && address->nValueBytes() != 2) {
        // The master's write frames carry one or two value bytes.
        qWarning() << m_oFamily.oPluginName << "no write of" << id << "with" << address->nValueBytes() << "value bytes";
        return false;
    }
    if (kind == PropertyAccess::Kind::Button) {
        // A teach button starts the teach-in with 1; the other buttons carry nothing to write.
        if (!id.startsWith(QLatin1String("TEACHBUTTON")))
            return false;
        *number = 1;
        return true;
    }
    if (kind == PropertyAccess::Kind::Enum && id == QLatin1String(TeachLock) && m_oFamily.bTeachLockBit) {
        *number = m_oTeachLock.nDeviceValue(value.toInt());
        return true;
    }
    if (kind == PropertyAccess::Kind::Enum && IoLinkChartWindow::bIsPinFunction(id)) {
        *number = pinCodes().nCode(id, value.toInt());
        return true;
    }
    return IoLinkValueCodec::bDeviceNumber(id, value, number, error);
}

bool HobraValueCodec::bTakeReading(const QString& id, const IoLinkFrame::Address& address,
                                   const IoLinkAnswer::Fetched& fetched, QVariant* value) const
{
    const bool lock = id == QLatin1String(TeachLock) && m_oFamily.bTeachLockBit;
    const bool coded = IoLinkChartWindow::bIsPinFunction(id) || lock;
    if (!coded || catalogue().eKind(id) != PropertyAccess::Kind::Enum || !fetched.bOk() || fetched.oValue.isEmpty())
        return IoLinkValueCodec::bTakeReading(id, address, fetched, value);
    const qint64 code = IoLinkAnswer::nNumber(fetched.oValue, qMax(1, address.nValueBytes()), false);
    *value = lock ? m_oTeachLock.nTake(code) : pinCodes().nItem(id, int(code));
    return true;
}

} // namespace Core
} // namespace CorvelSensorPlugin

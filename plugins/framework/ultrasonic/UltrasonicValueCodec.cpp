#include "plugins/framework/ultrasonic/UltrasonicValueCodec.h"

#include "plugins/framework/ultrasonic/UltrasonicTeach.h"
#include "plugins/framework/ultrasonic/UltrasonicUnits.h"

#include <QCoreApplication>

namespace CorvelSensorPlugin {
namespace Core {

UltrasonicValueCodec::UltrasonicValueCodec(const Catalogue* catalogue, Context context)
    : IoLinkValueCodec(catalogue)
    , m_oContext(std::move(context))
{
}

bool UltrasonicValueCodec::bDeviceNumber(const QString& id, const QVariant& value, qint64* number,
                                         QString* error) const
{
    // Frames carry one, two or four value bytes.
    const IoLinkFrame::Address* address = catalogue().poAddress(id);
    if (address && address->nSize != 6 && address->nSize != 7 && address->nSize != 9) {
        if (error)
            *error = QCoreApplication::translate("CorvelSensorPlugin::Core::UltrasonicWindow",
                                                 "its frame size %1 is not one of 6, 7 or 9")
                         .arg(address->nSize);
        return false;
    }
    const PropertyAccess::Kind kind = catalogue().eKind(id);
    if (kind == PropertyAccess::Kind::Button) {
        *number = UltrasonicTeach::nButtonValue(id);
        return true;
    }
    if (kind != PropertyAccess::Kind::Double)
        return IoLinkValueCodec::bDeviceNumber(id, value, number, error);
    const double shown = value.toDouble();
    *number = qRound64(bInInches(id) ? UltrasonicUnits::dToMillimetres(shown) : shown);
    return true;
}

QVariant UltrasonicValueCodec::oShownValue(const QString& id, const QVariant& value) const
{
    if (catalogue().eKind(id) != PropertyAccess::Kind::Double || bInInches(id))
        return QVariant();
    const double whole = double(qRound64(value.toDouble()));
    return whole != value.toDouble() ? QVariant(whole) : QVariant();
}

bool UltrasonicValueCodec::bInInches(const QString& id) const
{
    return m_oContext.fDistance && m_oContext.fDistance(id) && m_oContext.fTreeUnit
           && m_oContext.fTreeUnit() == UltrasonicUnits::Inches;
}

} // namespace Core
} // namespace CorvelSensorPlugin

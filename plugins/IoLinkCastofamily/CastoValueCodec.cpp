#include "plugins/IoLinkCastofamily/CastoValueCodec.h"

#include "CastoWindowParts.h"
#include "plugins/IoLinkCastofamily/protocol/CastoRawValue.h"
#include "plugins/framework/iolink/IoLinkStatusWords.h"

#include <QCoreApplication>

#include <utility>

namespace CorvelSensorPlugin {
namespace Core {

namespace {
// A maximum jump height without a limit.
constexpr double NoLimitMaximum = 0xFFFFFFFFu;
} // namespace

CastoValueCodec::CastoValueCodec(const Catalogue* catalogue, Context context)
    : IoLinkValueCodec(catalogue)
    , m_oContext(std::move(context))
{
}

double CastoValueCodec::dScale(const QString& id) const
{
    return catalogue().eKind(id) == PropertyAccess::Kind::Double ? CastoRawValue::dScale(id, m_oContext.fVariant().bReduced)
                                                                 : 0.0;
}

bool CastoValueCodec::bDeviceNumber(const QString& id, const QVariant& value, qint64* number, QString* error) const
{
    if (!m_oContext.fHasParameter(id))
        return false;  // the reduced variant has no such parameter: nothing to write
    // Frames carry one, two or four value bytes.
    const IoLinkFrame::Address* address = catalogue().poAddress(id);
    if (address && !CastoRawValue::bWritableFrameSize(address->nSize)) {
        if (error)
            *error = QCoreApplication::translate("CorvelSensorPlugin::Core::SensorWindow",
                                                 "its frame size %1 is not one of 6, 7 or 9")
                         .arg(address->nSize);
        return false;
    }
    const CastoVariant::Result& variant = m_oContext.fVariant();
    switch (catalogue().eKind(id)) {
    case PropertyAccess::Kind::Bool: {
        const IoLinkStatusWords::Word mask = IoLinkStatusWords::eWordOf(id);
        *number = IoLinkStatusWords::nCompose(mask, [&](const QString& flag) {
            return flag == id ? value.toBool() : m_oContext.fFlag(flag);
        });
        return true;
    }
    case PropertyAccess::Kind::Enum: {
        const int item = value.toInt();
        bool maximum = false;
        if (CastoRawValue::bNoLimitSwitch(id, &maximum)) {
            const double limit = maximum ? variant.oLimits.dThresholdMax : variant.oLimits.dJumpHeightMin;
            *number = item == 0 ? (maximum ? qint64(NoLimitMaximum) : 0) : qint64(limit * 1000.0);
        } else if (id == QLatin1String("TeachLoked")) {
            *number = CastoRawValue::nTeachLockWord(m_oContext.fTeachLockWord(), item != 0);
        } else if (id == QLatin1String("analogTeachMode") && !variant.bAnalog) {
            *number = 0;  // without an analogue output there is nothing to teach
        } else {
            *number = CastoRawValue::nItemToDevice(id, item, variant.bReduced);
        }
        return true;
    }
    case PropertyAccess::Kind::Button:
        *number = CastoRawValue::nButtonValue(id);
        return true;
    case PropertyAccess::Kind::Double: {
        double held = 0.0;
        if (bHeld(id, value, &held))
            return IoLinkValueCodec::bDeviceNumber(id, held, number, error);
        break;
    }
    default:
        break;
    }
    return IoLinkValueCodec::bDeviceNumber(id, value, number, error);
}

QVariant CastoValueCodec::oShownValue(const QString& id, const QVariant& value) const
{
    double held = 0.0;
    if (catalogue().eKind(id) != PropertyAccess::Kind::Double || !bHeld(id, value, &held))
        return QVariant();
    return held;
}

bool CastoValueCodec::bHeld(const QString& id, const QVariant& value, double* held) const
{
    const CastoVariant::Result& variant = m_oContext.fVariant();
    const double x = value.toDouble();
    if (id.contains(QLatin1String("DesiredValue"))) {
        *held = CastoRawValue::dDesiredValue(x, variant.dMinRange, variant.dMaxRange);
        return true;
    }
    if (!id.contains(QLatin1String("DetectionRange")) || variant.bReduced)
        return false;
    // Outside the measuring range the window is open to that side.
    if (x < variant.dMinRange)
        *held = 0.0;
    else if (x > variant.dMaxRange)
        *held = NoFarLimit;
    else
        return false;
    return true;
}

} // namespace Core
} // namespace CorvelSensorPlugin

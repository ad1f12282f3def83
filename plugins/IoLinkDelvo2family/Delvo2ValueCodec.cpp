#include "plugins/IoLinkDelvo2family/Delvo2ValueCodec.h"

#include "plugins/IoLinkDelvo2family/Delvo2Encodings.h"
#include "plugins/IoLinkDelvo2family/Delvo2Teach.h"
#include "plugins/IoLinkDelvo2family/Delvo2UnitRanges.h"
#include "plugins/IoLinkDelvo2family/Delvo2Units.h"
#include "plugins/framework/iolink/IoLinkStatusWords.h"
#include "plugins/framework/iolink/IoLinkValue.h"

#include <utility>

namespace CorvelSensorPlugin {
namespace Core {

Delvo2ValueCodec::Delvo2ValueCodec(const Catalogue* catalogue, Context context)
    : IoLinkValueCodec(catalogue)
    , m_oContext(std::move(context))
{
}

bool Delvo2ValueCodec::bInches() const
{
    return m_oContext.fShownUnit && Delvo2Units::bInches(m_oContext.fShownUnit());
}

double Delvo2ValueCodec::dScale(const QString& id) const
{
    if (catalogue().eKind(id) != PropertyAccess::Kind::Double)
        return 0.0;
    return bInches() && Delvo2UnitRanges::bIsDistance(id) ? Delvo2Units::InchPerMm : 1.0;
}

bool Delvo2ValueCodec::bDeviceNumber(const QString& id, const QVariant& value, qint64* number, QString* error) const
{
    const PropertyAccess::Kind kind = catalogue().eKind(id);
    // A push button writes its own number, if it has one.
    if (kind == PropertyAccess::Kind::Button) {
        *number = Delvo2Teach::nButtonValue(id);
        return *number > 0;
    }
    // A flag of a status word: the whole word goes to the flag's address (its word's).
    if (kind == PropertyAccess::Kind::Bool) {
        const IoLinkStatusWords::Word word = IoLinkStatusWords::eWordOf(id);
        if (word == IoLinkStatusWords::Word::None)
            return false;
        *number = IoLinkStatusWords::nCompose(word, [&](const QString& flag) {
            return flag == id ? value.toBool() : m_oContext.fFlag && m_oContext.fFlag(flag);
        });
        return true;
    }
    // Texts have their own frame.
    if (kind == PropertyAccess::Kind::Text || kind == PropertyAccess::Kind::None)
        return false;
    if (kind == PropertyAccess::Kind::Enum && Delvo2Encodings::bEncoded(id)) {
        *number = Delvo2Encodings::nToDevice(id, value.toInt(), m_oContext.fAnalogModel && m_oContext.fAnalogModel(),
                                             m_oContext.fTeachLockWord ? m_oContext.fTeachLockWord() : 0);
        return true;
    }
    if (kind != PropertyAccess::Kind::Double || !Delvo2UnitRanges::bIsDistance(id))
        return IoLinkValue::bToDevice(kind, value, kind == PropertyAccess::Kind::Double ? 1.0 : 0.0, number, error);
    // Distances are whole millimetres in the device; one shown in inches goes as the nearest.
    qint64 millimetres = 0;
    if (bInches())
        millimetres = qint64(Delvo2Units::dConvert(value.toDouble(), true));
    else if (!IoLinkValue::bToDevice(kind, value, 1.0, &millimetres, error))
        return false;
    *number = Delvo2UnitRanges::nToDevice(id, millimetres, m_oContext.fRanges ? m_oContext.fRanges() : Delvo2Model::Ranges(),
                                          m_oContext.fAnalogOutput && m_oContext.fAnalogOutput());
    return true;
}

} // namespace Core
} // namespace CorvelSensorPlugin

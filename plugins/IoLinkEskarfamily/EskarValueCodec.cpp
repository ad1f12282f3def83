#include "plugins/IoLinkEskarfamily/EskarValueCodec.h"

#include <utility>

namespace CorvelSensorPlugin {
namespace Core {

EskarValueCodec::EskarValueCodec(const Catalogue* catalogue, Context context)
    : IoLinkValueCodec(catalogue)
    , m_fContext(std::move(context))
{
}

namespace {

bool bSameContext(const EskarWriteConversion::Context& a, const EskarWriteConversion::Context& b)
{
    return a.dMeasuringMinimum == b.dMeasuringMinimum && a.dMeasuringMaximum == b.dMeasuringMaximum
           && a.dJumpMinimum == b.dJumpMinimum && a.dJumpMaximum == b.dJumpMaximum
           && a.nTeachLockBits == b.nTeachLockBits && a.bAnalogOutput == b.bAnalogOutput;
}

} // namespace

bool EskarValueCodec::bDeviceNumber(const QString& id, const QVariant& value, qint64* number, QString*) const
{
    const EskarWriteConversion::Result result = oConvert(catalogue().eKind(id), id, value);
    *number = result.nValue;
    return result.bSend;
}

EskarWriteConversion::Result EskarValueCodec::oConvert(PropertyAccess::Kind kind, const QString& id,
                                                       const QVariant& value) const
{
    const EskarWriteConversion::Context context = m_fContext();
    if (m_oLast && m_oLast->eKind == kind && m_oLast->oId == id && m_oLast->oValue.userType() == value.userType()
        && m_oLast->oValue == value && bSameContext(m_oLast->oContext, context))
        return m_oLast->oResult;
    m_oLast = Conversion{kind, id, value, context, EskarWriteConversion::oConvert(kind, id, value, context)};
    return m_oLast->oResult;
}

} // namespace Core
} // namespace CorvelSensorPlugin

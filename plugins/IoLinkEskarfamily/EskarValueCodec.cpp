#include "plugins/IoLinkEskarfamily/EskarValueCodec.h"

#include <utility>

namespace CorvelSensorPlugin {
namespace Core {

EskarValueCodec::EskarValueCodec(const Catalogue* catalogue, Context context)
    : IoLinkValueCodec(catalogue)
    , m_fContext(std::move(context))
{
}

bool EskarValueCodec::bDeviceNumber(const QString& id, const QVariant& value, qint64* number, QString*) const
{
    const EskarWriteConversion::Result result =
        EskarWriteConversion::oConvert(catalogue().eKind(id), id, value, m_fContext());
    *number = result.nValue;
    return result.bSend;
}

} // namespace Core
} // namespace CorvelSensorPlugin

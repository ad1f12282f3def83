#include "plugins/framework/iolink/IoLinkWindowValueCodec.h"

#include "plugins/framework/core/PropertyAccess.h"
#include "plugins/framework/iolink/IoLinkChartWindow.h"

namespace CorvelSensorPlugin {
namespace Core {

IoLinkWindowValueCodec::IoLinkWindowValueCodec(IoLinkChartWindow* window, const Catalogue* catalogue)
    : IoLinkValueCodec(catalogue)
    , m_poWindow(window)
{
}

double IoLinkWindowValueCodec::dScale(const QString& id) const
{
    return m_poWindow->dScale(id);
}

bool IoLinkWindowValueCodec::bDeviceNumber(const QString& id, const QVariant& value, qint64* number,
                                           QString* error) const
{
    QtProperty* property = PropertyAccess(m_poWindow).poProperty(id);
    return property ? m_poWindow->bDeviceNumber(property, value, number, error)
                    : IoLinkValueCodec::bDeviceNumber(id, value, number, error);
}

IoLinkValueCodec::Encoded IoLinkWindowValueCodec::oWriteFrame(const QString& id, const QVariant& value,
                                                              const IoLinkFrame::Address& address,
                                                              QString* error) const
{
    Encoded encoded;
    if (QtProperty* property = PropertyAccess(m_poWindow).poProperty(id))
        encoded.oFrame = m_poWindow->oWriteFrame(property, value, address, error);
    return encoded;
}

} // namespace Core
} // namespace CorvelSensorPlugin

#include "plugins/IoLinkRuvelGroup/RuvelValueCodec.h"

#include "plugins/framework/iolink/IoLinkChartWindow.h"

#include <utility>

namespace CorvelSensorPlugin {
namespace Core {

RuvelValueCodec::RuvelValueCodec(const Catalogue* catalogue, const RuvelGroupFamily& family,
                                 std::function<bool()> userEdits)
    : IoLinkValueCodec(catalogue)
    , m_oFamily(family)
    , m_fUserEdits(std::move(userEdits))
{
}

bool RuvelValueCodec::bDeviceNumber(const QString& id, const QVariant& value, qint64* number, QString* error) const
{
    const PropertyAccess::Kind kind = catalogue().eKind(id);
    if (kind == PropertyAccess::Kind::Button) {
        // The teach button pressed by the user starts the teach-in with 1; a button otherwise carries 0.
        *number = id == QLatin1String("TEACHBUTTON1") && m_fUserEdits && m_fUserEdits() ? 1 : 0;
        return true;
    }
    if (kind == PropertyAccess::Kind::Enum && IoLinkChartWindow::bIsPinFunction(id)) {
        *number = m_oFamily.oPinCodes.nCode(id, value.toInt());
        return true;
    }
    return IoLinkValueCodec::bDeviceNumber(id, value, number, error);
}

bool RuvelValueCodec::bTakeReading(const QString& id, const IoLinkFrame::Address& address,
                                   const IoLinkAnswer::Fetched& fetched, QVariant* value) const
{
    if (!IoLinkChartWindow::bIsPinFunction(id) || !fetched.bOk() || fetched.oValue.isEmpty())
        return IoLinkValueCodec::bTakeReading(id, address, fetched, value);
    const int code = int(IoLinkAnswer::nNumber(fetched.oValue, qMax(1, address.nValueBytes()), false));
    *value = m_oFamily.oPinCodes.nItem(id, code);
    return true;
}

} // namespace Core
} // namespace CorvelSensorPlugin

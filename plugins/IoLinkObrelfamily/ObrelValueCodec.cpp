#include "plugins/IoLinkObrelfamily/ObrelValueCodec.h"

#include "plugins/IoLinkObrelfamily/protocol/ObrelEdits.h"

#include <QCoreApplication>

namespace CorvelSensorPlugin {
namespace Core {

bool ObrelValueCodec::bDeviceNumber(const QString& id, const QVariant& value, qint64* number, QString* error) const
{
    const PropertyAccess::Kind kind = catalogue().eKind(id);
    if (kind == PropertyAccess::Kind::Button) {
        *number = ObrelEdits::nButtonNumber(id);
        return true;
    }
    if (kind == PropertyAccess::Kind::Int && ObrelEdits::bRefusedDelay(id, value.toInt())) {
        if (error)
            *error = QCoreApplication::translate("CorvelSensorPlugin::Core::SensorWindow",
                                                 "The sensor takes 0, 1 or %1 and more; %2 to %3 cannot be set.")
                         .arg(int(ObrelEdits::RefusedTo) + 1)
                         .arg(int(ObrelEdits::RefusedFrom))
                         .arg(int(ObrelEdits::RefusedTo));
        return false;
    }
    return IoLinkValueCodec::bDeviceNumber(id, value, number, error);
}

bool ObrelValueCodec::bTakeReading(const QString& id, const IoLinkFrame::Address& address,
                                   const IoLinkAnswer::Fetched& fetched, QVariant* value) const
{
    // An error code in place of a text is no text: the tree keeps what it showed.
    if (fetched.bOk() && catalogue().eKind(id) == PropertyAccess::Kind::Text && IoLinkAnswer::bErrorText(fetched.oValue))
        return false;
    return IoLinkValueCodec::bTakeReading(id, address, fetched, value);
}

} // namespace Core
} // namespace CorvelSensorPlugin

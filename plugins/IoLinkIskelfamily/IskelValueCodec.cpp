#include "plugins/IoLinkIskelfamily/IskelValueCodec.h"

#include "plugins/IoLinkIskelfamily/protocol/IskelAccessLock.h"

#include <QCoreApplication>
#include <QDebug>

namespace CorvelSensorPlugin {
namespace Core {

bool IskelValueCodec::bDeviceNumber(const QString& id, const QVariant& value, qint64* number, QString* error) const
{
    if (IskelAccessLock::bIsLock(id)) {
        *number = IskelAccessLock::oCodes().nCode(id, value.toInt());
        return true;
    }
    return IoLinkValueCodec::bDeviceNumber(id, value, number, error);
}

IoLinkValueCodec::Encoded IskelValueCodec::oWriteFrame(const QString& id, const QVariant& value,
                                                       const IoLinkFrame::Address& address, QString* error) const
{
    if (address.nSize != 6 && address.nSize != 7 && address.nSize != 9) {
        qInfo() << "Not written:" << id << "has the size" << address.nSize << "(the sensor takes 6, 7 or 9)";
        if (error)
            *error = QCoreApplication::translate("CorvelSensorPlugin::Core::SensorWindow",
                                                 "the entry's size %1 is not one the sensor takes")
                         .arg(address.nSize);
        return Encoded();
    }
    return IoLinkValueCodec::oWriteFrame(id, value, address, error);
}

bool IskelValueCodec::bTakeReading(const QString& id, const IoLinkFrame::Address& address,
                                   const IoLinkAnswer::Fetched& fetched, QVariant* value) const
{
    if (!IskelAccessLock::bIsLock(id) || !fetched.bOk() || fetched.oValue.isEmpty())
        return IoLinkValueCodec::bTakeReading(id, address, fetched, value);
    const int code = int(IoLinkAnswer::nNumber(fetched.oValue, qMax(1, address.nValueBytes()), false));
    *value = IskelAccessLock::oCodes().nItem(id, code);
    return true;
}

} // namespace Core
} // namespace CorvelSensorPlugin

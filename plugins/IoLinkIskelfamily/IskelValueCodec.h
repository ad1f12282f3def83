#pragma once

#include "plugins/framework/iolink/IoLinkValueCodec.h"

namespace CorvelSensorPlugin {
namespace Core {

// How the Iskel ring sensors' values go to the device and come back: counters and periods are
// whole numbers of the device's units, the access lock's items its own codes (IskelAccessLock),
// and values go in one, two or four bytes (entry sizes 6, 7 and 9); an entry of another size is
// refused, with a line in the log.
class IskelValueCodec : public IoLinkValueCodec
{
public:
    using IoLinkValueCodec::IoLinkValueCodec;

    double dScale(const QString&) const override { return 1.0; }
    bool bDeviceNumber(const QString& id, const QVariant& value, qint64* number, QString* error) const override;
    Encoded oWriteFrame(const QString& id, const QVariant& value, const IoLinkFrame::Address& address,
                        QString* error) const override;
    bool bTakeReading(const QString& id, const IoLinkFrame::Address& address, const IoLinkAnswer::Fetched& fetched,
                      QVariant* value) const override;
};

} // namespace Core
} // namespace CorvelSensorPlugin

#pragma once

#include "plugins/framework/iolink/IoLinkValueCodec.h"

namespace CorvelSensorPlugin {
namespace Core {

// How the Obrel sensors' values go to the device and come back: fractional values travel in
// hundredths, a button carries its own number (ObrelEdits), a delay the sensor refuses (2 to 9)
// is not written, and an error code the sensor sends in place of a text is no text.
class ObrelValueCodec : public IoLinkValueCodec
{
public:
    // Fractional values travel in hundredths.
    explicit ObrelValueCodec(const Catalogue* catalogue)
        : IoLinkValueCodec(catalogue, 0.01)
    {
    }

    bool bDeviceNumber(const QString& id, const QVariant& value, qint64* number, QString* error) const override;
    bool bTakeReading(const QString& id, const IoLinkFrame::Address& address, const IoLinkAnswer::Fetched& fetched,
                      QVariant* value) const override;
};

} // namespace Core
} // namespace CorvelSensorPlugin

#pragma once

#include "plugins/framework/iolink/IoLinkValueCodec.h"

namespace CorvelSensorPlugin {
namespace Core {

// How the Pelda sensors' values go to the device and come back: the pin functions in the device's
// codes (the custom-fields models number output 2's items apart), the simulated distance's
// choice as its code (on: the last measured distance), a teach button carries 1 and a device
// button nothing. The window tells it the model's kind and each measured distance.
class PeldaValueCodec : public IoLinkValueCodec
{
public:
    using IoLinkValueCodec::IoLinkValueCodec;

    // Whether the connected model is one of the custom-fields models.
    void vSetCustomFields(bool customFields) { m_bCustomFields = customFields; }
    // The distance the process data measured last.
    void vSetLastDistance(int distance) { m_nLastDistance = distance; }

    bool bDeviceNumber(const QString& id, const QVariant& value, qint64* number, QString* error) const override;
    bool bTakeReading(const QString& id, const IoLinkFrame::Address& address, const IoLinkAnswer::Fetched& fetched,
                      QVariant* value) const override;

private:
    bool m_bCustomFields = false;
    int m_nLastDistance = 0;
};

} // namespace Core
} // namespace CorvelSensorPlugin

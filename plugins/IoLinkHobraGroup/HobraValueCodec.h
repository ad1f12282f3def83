#pragma once

#include "plugins/IoLinkHobraGroup/protocol/HobraGroupFamily.h"
#include "plugins/framework/iolink/IoLinkValueBit.h"
#include "plugins/framework/iolink/IoLinkValueCodec.h"

namespace CorvelSensorPlugin {
namespace Core {

// How the values of the Hobra group's sensors go to the device and come back: fractions travel
// in hundredths, the pin functions by their device codes (the custom-fields models' own), the
// teach lock as bit 2 of the device's 4-bit value (the other bits go back as the device gave
// them), a teach button as 1; a value whose frame is not one of one or two value bytes is not
// written. The window tells it whether the model has the custom fields.
class HobraValueCodec : public IoLinkValueCodec
{
public:
    HobraValueCodec(const Catalogue* catalogue, const HobraGroupFamily& family);

    void vSetCustomFields(bool customFields) { m_bCustomFields = customFields; }

    bool bDeviceNumber(const QString& id, const QVariant& value, qint64* number, QString* error) const override;
    // A teach lock's read also keeps the device's other bits for its next write.
    bool bTakeReading(const QString& id, const IoLinkFrame::Address& address, const IoLinkAnswer::Fetched& fetched,
                      QVariant* value) const override;

private:
    const IoLinkCodeMap& pinCodes() const;

    const HobraGroupFamily& m_oFamily;
    bool m_bCustomFields = false;
    // The teach lock: bit 2 of the device's 4-bit value, the value as the device gave it last.
    mutable IoLinkValueBit m_oTeachLock{2, 4};
};

} // namespace Core
} // namespace CorvelSensorPlugin

#pragma once

#include "plugins/IoLinkPirkoGroup/protocol/PirkoGroupFamily.h"
#include "plugins/framework/iolink/IoLinkValueBit.h"
#include "plugins/framework/iolink/IoLinkValueCodec.h"

namespace CorvelSensorPlugin {
namespace Core {

// How the values of the Pirko group's sensors go to the device and come back: fractional values
// in hundredths, choices by the plug-in's device codes, the teach lock as bit 2 of the device's
// four (the other bits go back as the device gave them last), a teach button by its number.
class PirkoValueCodec : public IoLinkValueCodec
{
public:
    // The teach lock's own bit among the four the device keeps in "TeachLoked".
    enum { TeachLockBit = 2, TeachLockBits = 4 };

    PirkoValueCodec(const Catalogue* catalogue, const PirkoGroupFamily& family);

    bool bDeviceNumber(const QString& id, const QVariant& value, qint64* number, QString* error) const override;
    // A teach lock's read also keeps the device's other bits for its next write.
    bool bTakeReading(const QString& id, const IoLinkFrame::Address& address, const IoLinkAnswer::Fetched& fetched,
                      QVariant* value) const override;

private:
    const PirkoGroupFamily& m_oFamily;
    mutable IoLinkValueBit m_oTeachLock{TeachLockBit, TeachLockBits};
};

} // namespace Core
} // namespace CorvelSensorPlugin

#pragma once

#include "plugins/IoLinkUbrinfamily/protocol/UbrinVariant.h"
#include "plugins/framework/iolink/IoLinkValueCodec.h"

namespace CorvelSensorPlugin {
namespace Core {

// How the Ubrin sensors' values go to the device and come back: fractional values travel in
// hundredths, a teach button carries its own number, and the choices that differ by variant
// (UbrinVariant) go in the connected variant's codes. The window tells it the variant it found.
class UbrinValueCodec : public IoLinkValueCodec
{
public:
    // Fractional values travel in hundredths.
    explicit UbrinValueCodec(const Catalogue* catalogue)
        : IoLinkValueCodec(catalogue, 0.01)
    {
    }

    void vSetVariant(UbrinVariant::Kind variant) { m_eVariant = variant; }

    bool bDeviceNumber(const QString& id, const QVariant& value, qint64* number, QString* error) const override;
    bool bTakeReading(const QString& id, const IoLinkFrame::Address& address, const IoLinkAnswer::Fetched& fetched,
                      QVariant* value) const override;

private:
    UbrinVariant::Kind m_eVariant = UbrinVariant::Full;
};

} // namespace Core
} // namespace CorvelSensorPlugin

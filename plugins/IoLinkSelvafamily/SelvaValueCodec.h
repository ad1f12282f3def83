#pragma once

#include "plugins/framework/iolink/IoLinkValueCodec.h"

#include <functional>

namespace CorvelSensorPlugin {
namespace Core {

// How the Selva sensors' values go to the device: the choices by their device codes
// (SelvaEncodings; the fixed simulated value is the measured value last shown),
// "SensorParameterization" one bit of the device's byte with its other bits as read (refused
// while they are not known), a teach button the value of the teach step being written (the
// other buttons write nothing), and the fixed simulated value in whole units. What it needs of
// the window it asks its context at each write.
class SelvaValueCodec : public IoLinkValueCodec
{
public:
    struct Context
    {
        // The measured value last shown.
        std::function<int()> fLastValue;
        // The parameterization byte was read in this connection: its other bits are known.
        std::function<bool()> fParameterizationRead;
        // The device's parameterization byte as it was read.
        std::function<qint64()> fParameterization;
        // The value of the teach step being written; -1 while none is.
        std::function<int()> fButtonValue;
        // The name the tree shows for an entry (for the reason of a refusal).
        std::function<QString(const QString&)> fName;
    };

    SelvaValueCodec(const Catalogue* catalogue, Context context);

    double dScale(const QString& id) const override;
    bool bDeviceNumber(const QString& id, const QVariant& value, qint64* number, QString* error) const override;

private:
    Context m_oContext;
};

} // namespace Core
} // namespace CorvelSensorPlugin

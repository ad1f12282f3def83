#pragma once

#include "plugins/framework/iolink/IoLinkValueBit.h"
#include "plugins/framework/ultrasonic/UltrasonicValueCodec.h"

#include <functional>

namespace CorvelSensorPlugin {
namespace Core {

// How the Adrel1 sensor's values go to the device: a teach button writes its command value at
// its own address; the second pin function's choices 3 to 5 are the device's 4 to 6; the newer
// emitting power goes out as 0 on a sensor with the older one; the simulated distance is 0xFFFF
// when off and the signal measured last when on; the other simulations write their third choice
// as 255; the sensor-parameterization choice is its bit in the word the window read last. The
// rest is the ultrasonic kit's.
class Adrel1ValueCodec : public UltrasonicValueCodec
{
public:
    // What the conversions read of the Adrel1 window besides the kit's context.
    struct State
    {
        // The sensor's firmware has the newer emitting power.
        std::function<bool()> fNewEmittingPower;
        // The signal the process data gave last.
        std::function<int()> fSignalValue;
        // The sensor-parameterization word as read last (its bit 2 the choice); null: none read.
        const IoLinkValueBit* poParameterization = nullptr;
    };

    // The command value of a teach button; 0 for any other id.
    static qint64 nTeachValue(const QString& id);

    Adrel1ValueCodec(const Catalogue* catalogue, Context context, State state);

    bool bDeviceNumber(const QString& id, const QVariant& value, qint64* number, QString* error) const override;

private:
    State m_oState;
};

} // namespace Core
} // namespace CorvelSensorPlugin

#pragma once

#include "plugins/framework/ultrasonic/UltrasonicValueCodec.h"

#include <QString>

#include <functional>

namespace CorvelSensorPlugin {
namespace Core {

// How the Garbo1 sensor's values go to the device: the ultrasonic kit's numbers, then the choices
// as their raw values (Garbo1RawValue: by the connected model's code, the teach lock as its bit in
// the word the sensor gave last) and the far end of the detection range at the end of the
// model's object range as the open far end.
class Garbo1ValueCodec : public UltrasonicValueCodec
{
public:
    // What the conversions read of the Garbo1 window besides the kit's context.
    struct State
    {
        // The teach-lock word the sensor gave or took last.
        std::function<qint64()> fTeachLockWord;
        // The connected model's code (empty before one is known).
        std::function<QString()> fModelCode;
        // The connected model's object range's far end in millimetres.
        std::function<int()> fObjectMaxRange;
    };

    Garbo1ValueCodec(const Catalogue* catalogue, Context context, State state);

    bool bDeviceNumber(const QString& id, const QVariant& value, qint64* number, QString* error) const override;

private:
    State m_oState;
};

} // namespace Core
} // namespace CorvelSensorPlugin

#pragma once

#include "plugins/framework/ultrasonic/UltrasonicValueCodec.h"

#include <functional>

namespace CorvelSensorPlugin {
namespace Core {

// How the Irven sensor's values go to the device (IrvenValues): a teach button writes its teach
// value, inside a bulk transfer 0 (a device button writes nothing of its own); choices with a
// table their device numbers; the keylock its bit in the sensor-parameterization word the window
// read last (the other bits as they were); a signed temperature as its byte. The rest is the
// ultrasonic kit's.
class IrvenValueCodec : public UltrasonicValueCodec
{
public:
    // parameterization: the sensor-parameterization word the window read last.
    IrvenValueCodec(const Catalogue* catalogue, Context context, std::function<int()> parameterization);

    bool bDeviceNumber(const QString& id, const QVariant& value, qint64* number, QString* error) const override;

private:
    std::function<int()> m_fParameterization;
};

} // namespace Core
} // namespace CorvelSensorPlugin

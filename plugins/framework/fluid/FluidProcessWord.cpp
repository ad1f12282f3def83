#include "plugins/framework/fluid/FluidProcessWord.h"

#include "plugins/framework/fluid/FluidDeviceValue.h"
#include "plugins/framework/iolink/IoLinkAnswer.h"

#include <QString>

namespace CorvelSensorPlugin {
namespace Core {

namespace {
constexpr double CelsiusPerStep = 0.1;
} // namespace

FluidProcessWord::Reading FluidProcessWord::oDecode(const QByteArray& answer, double pressureStep)
{
    Reading reading;
    if (answer.size() < ShortestAnswer)
        return reading;
    const QByteArray word = answer.right(WordBytes);
    const quint16 low = quint16(quint8(word.at(2)) << 8 | quint8(word.at(3)));
    reading.bValid = true;
    reading.dPressureBar = FluidDeviceValue::dFromDevice(FluidUnits::Pressure, IoLinkAnswer::nNumber(word.left(2), 2, true),
                                                         pressureStep);
    reading.dTemperatureCelsius = QString::number((low >> 4) * CelsiusPerStep, 'f', 1).toDouble();
    reading.nBits = quint8(low & 0x07);
    return reading;
}

} // namespace Core
} // namespace CorvelSensorPlugin

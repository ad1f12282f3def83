#include "plugins/IoLinkVesto2QGroup/protocol/Vesto2QProcessData.h"

#include "plugins/framework/fluid/FluidDeviceValue.h"
#include "plugins/framework/fluid/FluidStatusBits.h"
#include "plugins/framework/iolink/IoLinkAnswer.h"

namespace CorvelSensorPlugin {
namespace Core {

namespace {
constexpr double CelsiusPerStep = 0.1;
constexpr const char* kCheck = ":/newPrefix/icons/Check_box_albastru_50_Negru_mare.svg";
constexpr const char* kLow = ":/newPrefix/icons/signal-strentgh_low_mare.svg";
} // namespace

Vesto2QProcessData::Reading Vesto2QProcessData::oDecode(const QByteArray& answer)
{
    Reading reading;
    if (answer.size() < ShortestAnswer)
        return reading;
    const QByteArray word = answer.right(WordBytes);
    const quint16 low = quint16(quint8(word.at(2)) << 8 | quint8(word.at(3)));
    reading.bValid = true;
    // The pressure's steps, signed, in the word's first two bytes.
    reading.dPressureBar = FluidDeviceValue::dFromDevice(FluidUnits::Pressure, IoLinkAnswer::nNumber(word.left(2), 2, true));
    reading.dTemperatureCelsius = QString::number((low >> 4) * CelsiusPerStep, 'f', 1).toDouble();
    reading.nBits = quint8(low & 0x07);
    return reading;
}

const QVector<IoLinkStatusRows::Bit>& Vesto2QProcessData::oRows(bool output2Switching)
{
    static const FluidStatusBits::Rows rows{Output1Row, Output2Row, SignalRow, kCheck, kLow};
    static const QVector<IoLinkStatusRows::Bit> withOutput2 = FluidStatusBits::oBits(rows, true);
    static const QVector<IoLinkStatusRows::Bit> withoutOutput2 = FluidStatusBits::oBits(rows, false);
    return output2Switching ? withOutput2 : withoutOutput2;
}

} // namespace Core
} // namespace CorvelSensorPlugin

#include "plugins/IoLinkVesto2QGroup/vesto2p/protocol/Vesto2PProcessData.h"

#include "plugins/framework/fluid/FluidDeviceValue.h"
#include "plugins/framework/fluid/FluidStatusBits.h"
#include "plugins/framework/iolink/IoLinkAnswer.h"

#include <QString>

namespace CorvelSensorPlugin {
namespace Core {

namespace {
constexpr const char* kCheck = ":/newPrefix/icons/Check_box_galben_Negru_mare.svg";
constexpr const char* kLow = ":/newPrefix/icons/!_galben_cerc_negru.svg";
} // namespace

Vesto2PProcessData::Reading Vesto2PProcessData::oDecode(const QByteArray& answer)
{
    Reading reading;
    if (answer.size() < ShortestAnswer)
        return reading;
    const QByteArray word = answer.right(WordBytes);
    reading.bValid = true;
    // The pressure's steps, signed, in the word's first two bytes.
    reading.dPressureBar = FluidDeviceValue::dFromDevice(FluidUnits::Pressure, IoLinkAnswer::nNumber(word.left(2), 2, true));
    reading.nBits = quint8(quint8(word.at(3)) & 0x07);
    return reading;
}

const QVector<IoLinkStatusRows::Bit>& Vesto2PProcessData::oRows(bool output2Switching)
{
    static const FluidStatusBits::Rows rows{Output1Row, Output2Row, SignalRow, kCheck, kLow};
    static const QVector<IoLinkStatusRows::Bit> withOutput2 = FluidStatusBits::oBits(rows, true);
    static const QVector<IoLinkStatusRows::Bit> withoutOutput2 = FluidStatusBits::oBits(rows, false);
    return output2Switching ? withOutput2 : withoutOutput2;
}

} // namespace Core
} // namespace CorvelSensorPlugin

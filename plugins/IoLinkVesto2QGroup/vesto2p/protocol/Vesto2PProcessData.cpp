#include "plugins/IoLinkVesto2QGroup/vesto2p/protocol/Vesto2PProcessData.h"

#include "plugins/framework/fluid/FluidStatusBits.h"

#include <QString>

namespace CorvelSensorPlugin {
namespace Core {

namespace {
constexpr double BarPerStep = 0.0001;
constexpr const char* kCheck = ":/newPrefix/icons/Check_box_galben_Negru_mare.svg";
constexpr const char* kLow = ":/newPrefix/icons/!_galben_cerc_negru.svg";
} // namespace

Vesto2PProcessData::Reading Vesto2PProcessData::oDecode(const QByteArray& answer)
{
    Reading reading;
    if (answer.size() < ShortestAnswer)
        return reading;
    const QByteArray word = answer.right(WordBytes);
    const qint16 pressure = qint16(quint16(quint8(word.at(0)) << 8 | quint8(word.at(1))));
    reading.bValid = true;
    reading.dPressureBar = QString::number(pressure * BarPerStep, 'f', 4).toDouble();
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

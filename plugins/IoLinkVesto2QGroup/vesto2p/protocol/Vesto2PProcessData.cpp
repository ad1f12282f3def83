#include "plugins/IoLinkVesto2QGroup/vesto2p/protocol/Vesto2PProcessData.h"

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
    static const QVector<IoLinkStatusRows::Bit> withOutput2{
        {Output1Bit, Output1Row, "On", ":/newPrefix/icons/led_state_2_1.svg", "Off", ":/newPrefix/icons/led_state_1_1.svg", false},
        {Output2Bit, Output2Row, "On", ":/newPrefix/icons/led_state_2_2.svg", "Off", ":/newPrefix/icons/led_state_1_2.svg", false},
        {SignalLowBit, SignalRow, "Signal too low", kLow, "OK", kCheck, true},
    };
    static const QVector<IoLinkStatusRows::Bit> withoutOutput2{withOutput2.at(0), withOutput2.at(2)};
    return output2Switching ? withOutput2 : withoutOutput2;
}

} // namespace Core
} // namespace CorvelSensorPlugin

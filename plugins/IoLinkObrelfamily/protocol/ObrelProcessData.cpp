#include "plugins/IoLinkObrelfamily/protocol/ObrelProcessData.h"

#include <QtGlobal>

namespace CorvelSensorPlugin {
namespace Core {

ObrelProcessData::Reading ObrelProcessData::oDecode(const QByteArray& answer)
{
    Reading reading;
    if (answer.size() < MinimumAnswerBytes)
        return reading;
    const int word = quint8(answer.at(answer.size() - 2)) << 8 | quint8(answer.at(answer.size() - 1));
    reading.bValid = true;
    reading.nValue = qMin(word >> 4, int(MaximumValue));
    reading.nBits = quint8(word & 0x0F);
    return reading;
}

const QVector<IoLinkStatusRows::Bit>& ObrelProcessData::oStatusTable()
{
    static const QVector<IoLinkStatusRows::Bit> table{
        {0, Output1Row, "On", ":/newPrefix/icons/led_state_2_1.svg", "Off", ":/newPrefix/icons/led_state_1_1.svg", false},
        {1, Output2Row, "On", ":/newPrefix/icons/led_state_2_2.svg", "Off", ":/newPrefix/icons/led_state_1_2.svg", false},
        {2, SignalRow, "Signal too low", ":/newPrefix/icons/signal-strentgh_low_mare.svg", "OK",
         ":/newPrefix/icons/Check_box_galben_Negru_mare.svg", true},
        {3, NoSignalRow, "No signal", ":/newPrefix/icons/signal-strentgh_noSignal_mare.svg", "OK",
         ":/newPrefix/icons/led_state_F_2.svg", true},
    };
    return table;
}

} // namespace Core
} // namespace CorvelSensorPlugin

#include "plugins/IoLinkIskelfamily/protocol/IskelProcessData.h"

namespace CorvelSensorPlugin {
namespace Core {

bool IskelProcessData::bDecode(const QByteArray& answer, Reading* reading)
{
    if (answer.size() != AnswerBytes)
        return false;
    for (int k = 0; k < Counters; ++k) {
        quint32 number = 0;
        for (int b = 0; b < 4; ++b)
            number = (number << 8) | quint8(answer.at(FirstCounterByte + 4 * k + b));
        reading->anCounters[k] = number;
    }
    reading->nStates = quint8(answer.at(StateByte));
    return true;
}

const QVector<IoLinkStatusRows::Bit>& IskelProcessData::oStateTable()
{
    static const QVector<IoLinkStatusRows::Bit> table{
        {4, 3, "On", ":/newPrefix/icons/Check_box_galben_Negru_mare.svg", "Off", ":/newPrefix/icons/circle_grey.svg", false},
        {3, 4, "On", ":/newPrefix/icons/led_state_F_1_mare.svg", "Off", ":/newPrefix/icons/led_state_F_2.svg", false},
        {2, 5, "Signal too low", ":/newPrefix/icons/signal-strentgh_low_mare.svg", "OK",
         ":/newPrefix/icons/contamination_ok.svg", false},
        {0, 6, "On", ":/newPrefix/icons/led_state_2_1.svg", "Off", ":/newPrefix/icons/led_state_1_1.svg", false},
        {1, 7, "On", ":/newPrefix/icons/led_state_2_2.svg", "Off", ":/newPrefix/icons/led_state_1_2.svg", false},
    };
    return table;
}

} // namespace Core
} // namespace CorvelSensorPlugin

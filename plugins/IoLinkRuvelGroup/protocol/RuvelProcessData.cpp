#include "plugins/IoLinkRuvelGroup/protocol/RuvelProcessData.h"

#include <QtGlobal>

namespace CorvelSensorPlugin {
namespace Core {

RuvelProcessData::Reading RuvelProcessData::oDecode(const QByteArray& answer)
{
    Reading reading;
    if (answer.size() != AnswerBytes)
        return reading;
    reading.bValid = true;
    reading.nValue = qMin(quint8(answer.at(4)) << 8 | quint8(answer.at(5)), int(MaximumValue));
    reading.nBits = quint8(answer.at(6));
    return reading;
}

const QVector<IoLinkStatusRows::Bit>& RuvelProcessData::oStatusTable()
{
    static const QVector<IoLinkStatusRows::Bit> table{
        {0, Output1Row, "On", ":/newPrefix/icons/led_state_2_1.svg", "Off", ":/newPrefix/icons/led_state_1_1.svg", false},
        {1, Output2Row, "On", ":/newPrefix/icons/led_state_2_2.svg", "Off", ":/newPrefix/icons/led_state_F_2.svg", false},
        {2, ContaminationRow, "On", ":/newPrefix/icons/signal-strentgh_low_mare.svg", "Off",
         ":/newPrefix/icons/contamination_ok.svg", true},
        {3, TemperatureRow, "Too high", ":/newPrefix/icons/temperature_high2_mare.svg", "OK",
         ":/newPrefix/icons/temperature_ok.svg", true},
    };
    return table;
}

} // namespace Core
} // namespace CorvelSensorPlugin

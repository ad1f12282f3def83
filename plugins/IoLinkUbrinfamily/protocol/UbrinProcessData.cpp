#include "plugins/IoLinkUbrinfamily/protocol/UbrinProcessData.h"

namespace CorvelSensorPlugin {
namespace Core {

UbrinProcessData::Reading UbrinProcessData::oDecode(const QByteArray& answer, int processDataType)
{
    Reading reading;
    if (answer.size() < ShortestAnswer)
        return reading;
    reading.bValid = true;
    if (quint8(answer.at(3)) == NoSensorByte) {
        reading.bNoSensor = true;
        return reading;
    }
    const int word = (quint8(answer.at(answer.size() - 2)) << 8) | quint8(answer.at(answer.size() - 1));
    reading.nWord = word;
    if (processDataType == 0) {
        reading.dDistanceMm = (word >> 2) * 0.1;
        reading.bOutputs = true;
        reading.bOutput1 = word & 0x1;
        reading.bOutput2 = word & 0x2;
    } else {
        reading.dDistanceMm = (word > CappedAbove ? int(CappedTo) : word) * 0.1;
    }
    return reading;
}

const QVector<IoLinkStatusRows::Bit>& UbrinProcessData::oStatusTable()
{
    static const QVector<IoLinkStatusRows::Bit> table{
        {0, Output1Row, "On", ":/newPrefix/icons/led_state_2_1.svg", "Off", ":/newPrefix/icons/led_state_1_1.svg", false},
        {1, Output2Row, "On", ":/newPrefix/icons/led_state_2_2.svg", "Off", ":/newPrefix/icons/led_state_1_2.svg", false},
    };
    return table;
}

} // namespace Core
} // namespace CorvelSensorPlugin

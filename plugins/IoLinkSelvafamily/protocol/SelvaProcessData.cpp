#include "plugins/IoLinkSelvafamily/protocol/SelvaProcessData.h"

namespace CorvelSensorPlugin {
namespace Core {

namespace {
constexpr const char* kWarning = ":/newPrefix/icons/!_galben_cerc_negru.svg";
constexpr const char* kQuiet = ":/newPrefix/icons/led_state_F_2.svg";
} // namespace

SelvaProcessData::Reading SelvaProcessData::oDecode(const QByteArray& answer)
{
    Reading reading;
    if (answer.size() != AnswerBytes)
        return reading;
    reading.bValid = true;
    const int last = answer.size() - 1;
    reading.nValue = quint8(answer.at(last - 2)) << 8 | quint8(answer.at(last - 1));
    reading.nStatus = quint8(answer.at(last));
    return reading;
}

const QVector<IoLinkStatusRows::Bit>& SelvaProcessData::oStatusTable()
{
    static const QVector<IoLinkStatusRows::Bit> table{
        {3, SwitchingStateRow, "On", ":/newPrefix/icons/Check_box_galben_Negru_mare.svg", "Off",
         ":/newPrefix/icons/circle_grey.svg", false},
        {2, 2, "On", kWarning, "Off", kQuiet, false},
        {1, 3, "On", kWarning, "Off", kQuiet, false},
        {0, 4, "On", ":/newPrefix/icons/led_state_2_1.svg", "Off", ":/newPrefix/icons/led_state_1_1.svg", false},
    };
    return table;
}

} // namespace Core
} // namespace CorvelSensorPlugin

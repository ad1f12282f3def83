#include "plugins/IoLinkPeldafamily/protocol/PeldaProcessData.h"

namespace CorvelSensorPlugin {
namespace Core {

namespace {
constexpr const char* kBlank = " ";
constexpr const char* kCheck = ":/newPrefix/icons/Check_box_albastru_50_Negru_mare.svg";
constexpr const char* kWarning = ":/newPrefix/icons/!_albastru_Triunghi_negru_mare.svg";
} // namespace

PeldaProcessData::Reading PeldaProcessData::oDecode(const QByteArray& answer)
{
    Reading reading;
    if (answer.size() != AnswerBytes)
        return reading;
    reading.bValid = true;
    reading.bNoDevice = quint8(answer.at(3)) == NoDeviceCode;
    reading.nDistance = quint8(answer.at(4)) << 8 | quint8(answer.at(5));
    reading.nStatus = quint8(answer.at(6));
    return reading;
}

int PeldaProcessData::nPotentiometer(const QByteArray& answer)
{
    if (answer.size() != PotentiometerAnswerBytes || quint8(answer.at(0)) != PotentiometerAnswerBytes - 1)
        return -1;
    return quint8(answer.at(4)) << 8 | quint8(answer.at(5));
}

const QVector<IoLinkStatusRows::Bit>& PeldaProcessData::oStatusTable()
{
    static const QVector<IoLinkStatusRows::Bit> table{
        {6, 8, "Too high", ":/newPrefix/icons/temperature_high2_mare.svg", "OK", ":/newPrefix/icons/temperature_ok.svg", true},
        {5, LaserRow, "Error", kWarning, "Off", kCheck, true},
        {4, 7, "Yes", kWarning, "No", kCheck, true},
        {3, 6, "No Signal", ":/newPrefix/icons/signal-strentgh_noSignal_mare.svg", "OK", kCheck, true},
        {1, 5, "On", ":/newPrefix/icons/signal-strentgh_low_mare.svg", "OK", ":/newPrefix/icons/contamination_ok.svg", true},
        {0, Output1Row, "On", ":/newPrefix/icons/led_state_2_1.svg", "Off", ":/newPrefix/icons/led_state_1_1.svg", false},
    };
    return table;
}

IoLinkStatusRows::Bit PeldaProcessData::oOutput2(bool customFields)
{
    if (customFields)
        return {2, Output2Row, "On", ":/newPrefix/icons/led_state_2_2.svg", kBlank, ":/newPrefix/icons/led_state_1_2.svg", false};
    return {2, Output2Row, "On", ":/newPrefix/icons/led_state_2_2.svg", "Off", ":/newPrefix/icons/led_state_1_2.svg", false};
}

} // namespace Core
} // namespace CorvelSensorPlugin

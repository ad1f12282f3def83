#include "plugins/IoLinkHobraGroup/protocol/HobraProcessData.h"

namespace CorvelSensorPlugin {
namespace Core {

namespace {

const char* const Checked = ":/newPrefix/icons/Check_box_albastru_50_Negru_mare.svg";

} // namespace

bool HobraProcessData::bFits(Layout layout, int size)
{
    // Nessa's value needs the longer answer; the others read the short one too.
    return size >= (layout == Layout::Nessa ? LongAnswerBytes : ShortAnswerBytes);
}

HobraProcessData::Reading HobraProcessData::oDecode(Layout layout, const QByteArray& answer)
{
    Reading reading;
    if (!bFits(layout, answer.size()))
        return reading;
    const auto byteAt = [&answer](int fromEnd) { return quint8(answer.at(answer.size() - fromEnd)); };
    reading.bValid = true;
    reading.nStatus = byteAt(1);
    // Hobra's value byte and Mehlo's middle byte both stand just before the status byte.
    reading.nValue = layout == Layout::Nessa ? byteAt(3) << 8 | byteAt(2) : byteAt(2);
    return reading;
}

const QVector<IoLinkStatusRows::Bit>& HobraProcessData::oWarningTable(Layout layout)
{
    static const QVector<IoLinkStatusRows::Bit> common{
        {6, TemperatureRow, "Too high", ":/newPrefix/icons/temperature_high2_mare.svg", "OK", ":/newPrefix/icons/temperature_ok.svg",
         true},
        {5, ErrorRow, "Error", ":/newPrefix/icons/!_albastru_Triunghi_negru_mare.svg", "Off", Checked, true},
        {4, FaultRow, "Yes", ":/newPrefix/icons/!_albastru_Triunghi_negru_mare.svg", "No", Checked, true},
        {3, SignalRow, "No Signal", ":/newPrefix/icons/signal-strentgh_noSignal_mare.svg", "OK", Checked, true},
        {1, SignalStrengthRow, "Signal too low", ":/newPrefix/icons/signal-strentgh_low_mare.svg", "OK",
         ":/newPrefix/icons/contamination_ok.svg", true},
    };
    static const QVector<IoLinkStatusRows::Bit> withSave = [] {
        QVector<IoLinkStatusRows::Bit> table{
            {7, SaveRow, "Busy", ":/newPrefix/icons/save_busy_mare.svg", "OK", ":/newPrefix/icons/save_ok.svg", false}};
        return table + common;
    }();
    return layout == Layout::Hobra ? withSave : common;
}

const QVector<IoLinkStatusRows::Bit>& HobraProcessData::oOutputTable()
{
    static const QVector<IoLinkStatusRows::Bit> table{
        {0, Output1Row, "On", ":/newPrefix/icons/led_state_2_1.svg", "Off", ":/newPrefix/icons/led_state_1_1.svg", false},
        {2, Output2Row, "On", ":/newPrefix/icons/led_state_2_2.svg", "Off", ":/newPrefix/icons/led_state_1_2.svg", false},
    };
    return table;
}

} // namespace Core
} // namespace CorvelSensorPlugin

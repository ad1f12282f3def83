#include "plugins/IoLinkRuvelGroup/protocol/RuvelProcessData.h"

#include <QtGlobal>

namespace CorvelSensorPlugin {
namespace Core {

RuvelProcessData::Reading RuvelProcessData::oDecode(const QByteArray& answer, const Reading& last)
{
    if (answer.size() < MinimumBytes)
        return Reading();
    if (quint8(answer.at(0)) == CountByte && answer.size() != AnswerBytes)
        return last;
    Reading reading;
    reading.bValid = true;
    const int end = answer.size();
    reading.nSignal = quint8(answer.at(end - 3));
    reading.nSwitchingPoint = quint8(answer.at(end - 2));
    reading.nBits = quint8(answer.at(end - 1));
    return reading;
}

QVector<RuvelProcessData::RowState> RuvelProcessData::oStateRows(int bits, bool outputLed)
{
    const auto on = [bits](int bit) { return (bits >> bit & 1) != 0; };
    QVector<RowState> rows;
    rows << (on(TemperatureBit) ? RowState{TemperatureRow, "Too high", ":/newPrefix/icons/temperature_high2_mare.svg", true, false}
                                : RowState{TemperatureRow, "OK", ":/newPrefix/icons/temperature_ok.svg", false, true});
    rows << (on(TeachBit) ? RowState{TeachRow, "Yes", ":/newPrefix/icons/!_albastru_Triunghi_negru_mare.svg", true, false}
                          : RowState{TeachRow, "No", ":/newPrefix/icons/Check_box_albastru_50_Negru_mare.svg", false, false});
    rows << (on(SignalLowBit)
                 ? RowState{ContaminationRow, "Signal too low", ":/newPrefix/icons/signal-strentgh_low_mare.svg", true, false}
                 : RowState{ContaminationRow, "OK", ":/newPrefix/icons/contamination_ok.svg", false, true});
    if (!outputLed)
        rows << RowState{Output1Row, " ", ":/newPrefix/icons/led_state_0.svg", false, true};
    else if (on(OutputBit))
        rows << RowState{Output1Row, "On", ":/newPrefix/icons/led_state_2_1.svg", true, false};
    else
        rows << RowState{Output1Row, "Off", ":/newPrefix/icons/led_state_1_1.svg", false, false};
    const bool warning = on(TemperatureBit) || on(TeachBit) || on(SignalLowBit);
    rows << (warning ? RowState{Output2Row, "On", ":/newPrefix/icons/led_state_F_1_mare.svg", true, false}
                     : RowState{Output2Row, "Off", ":/newPrefix/icons/led_state_F_2.svg", false, false});
    return rows;
}

const QVector<RuvelProcessData::InitialRow>& RuvelProcessData::oInitialRows()
{
    static const QVector<InitialRow> rows{
        {ValueRow, " 0", ":/newPrefix/icons/statistics.svg", true},
        {ThresholdRow, " 0", ":/newPrefix/icons/RedLine.png", true},
        {Output1Row, "Off", ":/newPrefix/icons/led_state_1_1.svg", false},
        {Output2Row, "Off", ":/newPrefix/icons/led_state_F_2.svg", false},
        {ContaminationRow, "Off", ":/newPrefix/icons/contamination_ok.svg", false},
        {TeachRow, "No", ":/newPrefix/icons/Check_box_albastru_50_Negru_mare.svg", false},
        {TemperatureRow, "OK", ":/newPrefix/icons/temperature_ok.svg", false},
    };
    return rows;
}

} // namespace Core
} // namespace CorvelSensorPlugin

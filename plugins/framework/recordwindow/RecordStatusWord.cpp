#include "plugins/framework/recordwindow/RecordStatusWord.h"

#include <QByteArray>

namespace CorvelSensorPlugin {
namespace Core {

int RecordStatusWord::nWord(const QByteArray& answer, int minimumBytes)
{
    if (answer.size() < qMax(2, minimumBytes))
        return -1;
    return int(quint8(answer.at(answer.size() - 2))) << 8 | int(quint8(answer.at(answer.size() - 1)));
}

QList<RecordStatusWord::Row> RecordStatusWord::oRows(int word, const QList<Bit>& table, bool* warning)
{
    QList<Row> rows;
    *warning = false;
    for (const Bit& bit : table) {
        const bool set = (word >> bit.nBit) & 1;
        if (set && bit.bWarning)
            *warning = true;
        rows.append({bit.nRow, QLatin1String(set ? bit.pcSet : bit.pcClear),
                     QLatin1String(set ? bit.pcSetIcon : bit.pcClearIcon)});
    }
    return rows;
}

RecordStatusWord::Row RecordStatusWord::oPinA2Row(int pinFunctionIndex, bool warning)
{
    if (pinFunctionIndex != 1 && pinFunctionIndex != 2)
        return {3, QStringLiteral(" "), QString()};
    const bool on = (pinFunctionIndex == 1) == warning;
    return on ? Row{3, QStringLiteral("On"), QStringLiteral("led_state_F_1_mare.svg")}
              : Row{3, QStringLiteral("Off"), QStringLiteral("led_state_F_2.svg")};
}

} // namespace Core
} // namespace CorvelSensorPlugin

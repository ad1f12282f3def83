#pragma once

#include <QList>
#include <QString>

namespace CorvelSensorPlugin {
namespace Core {

// The process-data word of a record sensor (the last two bytes of the poll's answer) as rows of
// the process-data view: the measured value in the high byte (row 0) where the family has one,
// and one row per status bit of the family's table.
class RecordStatusWord
{
public:
    struct Bit
    {
        int nBit;  // of the 16-bit word
        int nRow;
        const char* pcSet;
        const char* pcSetIcon;
        const char* pcClear;
        const char* pcClearIcon;
        bool bWarning;  // a set bit counts as a warning (for the pin-2 row)
    };
    struct Row
    {
        int nRow;
        QString oText;  // untranslated
        QString oIcon;  // file name below the icon folder; empty: no icon
    };

    // The word of a poll answer (its last two bytes); -1 when the answer has fewer than
    // minimumBytes.
    static int nWord(const QByteArray& answer, int minimumBytes = 6);
    // The rows of the bits in table order; warning gets whether a warning bit was set.
    static QList<Row> oRows(int word, const QList<Bit>& table, bool* warning);
    // The pin-2 row (row 3) for the pin-2 function index 1 or 2; any other index: a blank row.
    static Row oPinA2Row(int pinFunctionIndex, bool warning);
};

} // namespace Core
} // namespace CorvelSensorPlugin

#pragma once

#include <QVector>
#include <QtGlobal>

#include <functional>

class QTreeWidgetItem;

namespace CorvelSensorPlugin {
namespace Core {

// The status byte of a laser sensor's process data on its eight "Device to Master" rows: bit k
// drives the row firstRow + k. Bits 0 and 1 are the switching outputs (their own LED pictures),
// bits 2 to 7 warnings (a warning sign when set). Column 2 shows the picture, column 3 "On" or
// "Off". Rows the dock does not have are skipped.
class IoLinkStatusRows
{
public:
    using RowAt = std::function<QTreeWidgetItem*(int row)>;

    static void vShow(const RowAt& rowAt, int firstRow, quint8 status);

    // A family's own layout of the status byte: which bit drives which row, with the texts
    // (untranslated, in the "SensorWindow" context) and pictures of both states, and whether the
    // set bit is a fault.
    struct Bit
    {
        int nBit;
        int nRow;
        const char* pcOnText;
        const char* pcOnIcon;
        const char* pcOffText;
        const char* pcOffIcon;
        bool bFault;
    };
    // The rows of a table (rows the dock lacks are skipped); true when a fault bit is set.
    static bool bShow(const RowAt& rowAt, const QVector<Bit>& table, quint8 status);
    // One row in a state of its own: column 3 the text (translated), column 2 the picture.
    static void vShowRow(QTreeWidgetItem* item, const char* text, const char* icon);
    // After a language switch: a row whose column 3 still holds what vShowRow put there takes
    // that text in the language now installed at once, not only at the next process data. A row
    // shown some other way since is left alone.
    static void vRetranslateRow(QTreeWidgetItem* item);
    // The summary row of the faults: "On" with the fault picture, or "Off".
    static void vShowSummary(QTreeWidgetItem* item, bool fault);
    // Column 2's picture, from its resource path; loaded and set only when the row shows another
    // picture (process data comes several times a second, and each new picture makes the tree
    // lay the row out again).
    static void vSetPicture(QTreeWidgetItem* item, const char* icon);
    // The resource path of the picture of bit in the state on.
    static const char* pcIcon(int bit, bool on);
};

} // namespace Core
} // namespace CorvelSensorPlugin

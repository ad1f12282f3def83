#pragma once

#include "plugins/framework/iolink/IoLinkStatusRows.h"

#include <QByteArray>
#include <QVector>

namespace CorvelSensorPlugin {
namespace Core {

// The Obrel process data: the last two bytes of the master's answer to the poll are one word,
// most significant byte first. Bits 15 to 4 are the measured distance in millimetres (shown up
// to MaximumValue), bits 0 to 3 the two outputs and the two signal warnings.
class ObrelProcessData
{
public:
    // Shorter answers carry no word.
    enum { MinimumAnswerBytes = 6, MaximumValue = 3050 };
    // Rows of the process-data dock (catalogue order).
    enum { ValueRow = 0, Output1Row = 1, Output2Row = 2, SignalRow = 3, NoSignalRow = 4 };

    struct Reading
    {
        bool bValid = false;
        int nValue = 0;
        quint8 nBits = 0;  // bits 0 to 3 of the word
    };
    static Reading oDecode(const QByteArray& answer);

    // Bits 0 to 3 on rows 1 to 4.
    static const QVector<IoLinkStatusRows::Bit>& oStatusTable();
};

} // namespace Core
} // namespace CorvelSensorPlugin

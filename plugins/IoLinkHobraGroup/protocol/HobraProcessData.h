#pragma once

#include "plugins/framework/iolink/IoLinkStatusRows.h"

#include <QByteArray>
#include <QVector>

namespace CorvelSensorPlugin {
namespace Core {

// The process data of the three laser windows: the master's answer to the poll ends in the
// measured value and the status byte; the rows of the process-data dock they go to, by their
// fixed positions in the catalogue's category list.
class HobraProcessData
{
public:
    // How the answer's last bytes carry the value: Hobra the first of the last two bytes, Nessa
    // the first two of the last three (big-endian), Mehlo the middle one of the last three.
    enum class Layout { Hobra, Nessa, Mehlo };
    // The shortest poll answers the windows take (count byte, check octet, command, data): Hobra
    // and Mehlo 6 bytes, Nessa 7; a longer answer's last bytes count.
    enum { ShortAnswerBytes = 6, LongAnswerBytes = 7 };
    enum { ValueRow = 0, Output1Row = 1, Output2Row = 2, SaveRow = 3, WarningRow = 4, SignalStrengthRow = 5,
           SignalRow = 6, FaultRow = 7, TemperatureRow = 8, ErrorRow = 9 };

    struct Reading
    {
        bool bValid = false;
        int nValue = 0;
        quint8 nStatus = 0;
    };

    // Whether the layout takes an answer of this many bytes.
    static bool bFits(Layout layout, int size);
    static Reading oDecode(Layout layout, const QByteArray& answer);
    // The warning bits of the status byte (the save state with Hobra alone); their rows make the
    // common warning row.
    static const QVector<IoLinkStatusRows::Bit>& oWarningTable(Layout layout);
    // The two outputs' rows while they switch.
    static const QVector<IoLinkStatusRows::Bit>& oOutputTable();
};

} // namespace Core
} // namespace CorvelSensorPlugin

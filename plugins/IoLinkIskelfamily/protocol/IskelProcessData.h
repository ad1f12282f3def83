#pragma once

#include "plugins/framework/iolink/IoLinkStatusRows.h"

#include <QByteArray>
#include <QVector>
#include <QtGlobal>

namespace CorvelSensorPlugin {
namespace Core {

// The process data of an Iskel ring sensor: a 20-byte answer of the master whose bytes 4-7,
// 8-11 and 12-15 are three unsigned counters (most significant byte first) and whose last byte
// carries five states in its bits 0 to 4. The counters go to the dock's rows 0 to 2, the states
// to rows 3 to 7.
class IskelProcessData
{
public:
    enum { AnswerBytes = 20, Counters = 3, FirstCounterByte = 4, StateByte = 19, FirstStateRow = 3, Rows = 8 };

    struct Reading
    {
        quint32 anCounters[Counters] = {0, 0, 0};
        quint8 nStates = 0;
    };

    // False when the answer is not process data (another length).
    static bool bDecode(const QByteArray& answer, Reading* reading);
    // Which state bit drives which row, with the texts and pictures of both states.
    static const QVector<IoLinkStatusRows::Bit>& oStateTable();
};

} // namespace Core
} // namespace CorvelSensorPlugin

#pragma once

#include "plugins/framework/iolink/IoLinkStatusRows.h"

#include <QByteArray>
#include <QVector>

namespace CorvelSensorPlugin {
namespace Core {

// The Selva process data: the last three bytes of the master's 7-byte answer, the measured value
// (big-endian, 0 .. 65535) and the status byte. Bits 3 to 0 of the status byte drive the rows 1
// to 4 of the process-data dock; bit 3 is the switching state a teach waits for.
class SelvaProcessData
{
public:
    enum { AnswerBytes = 7 };
    // Rows of the process-data dock (catalogue order): the value, four states, two switches.
    enum { ValueRow = 0, SwitchingStateRow = 1, EmitterRow = 5, TeachInputRow = 6 };
    enum { SwitchingStateBit = 3 };

    struct Reading
    {
        bool bValid = false;
        int nValue = 0;
        quint8 nStatus = 0;
        bool bSwitched() const { return nStatus & (1u << SwitchingStateBit); }
    };
    static Reading oDecode(const QByteArray& answer);
    // The four state rows.
    static const QVector<IoLinkStatusRows::Bit>& oStatusTable();
};

} // namespace Core
} // namespace CorvelSensorPlugin

#pragma once

#include "plugins/framework/iolink/IoLinkStatusRows.h"

#include <QByteArray>
#include <QVector>

namespace CorvelSensorPlugin {
namespace Core {

// The Vesto2P process data: of the poll's answer (eight bytes at least) the last four bytes
// count: the pressure in steps of 0.0001 bar (signed, the first two of them) and, in the low
// nibble of the last one, the two outputs (bits 0 and 1: on) and the signal (bit 2: too low).
class Vesto2PProcessData
{
public:
    enum { ShortestAnswer = 8, WordBytes = 4 };
    // Rows of the process-data dock (catalogue order).
    enum { Output1Row = 0, Output2Row = 1, SignalRow = 2, PressureRow = 3, RowCount = 4 };
    enum Bits { Output1Bit = 0, Output2Bit = 1, SignalLowBit = 2 };

    struct Reading
    {
        bool bValid = false;
        double dPressureBar = 0.0;
        quint8 nBits = 0;
    };
    static Reading oDecode(const QByteArray& answer);

    // The output and signal rows: output 2 only while it is a switching output.
    static const QVector<IoLinkStatusRows::Bit>& oRows(bool output2Switching);
};

} // namespace Core
} // namespace CorvelSensorPlugin

#pragma once

#include "plugins/framework/iolink/IoLinkStatusRows.h"

#include <QByteArray>
#include <QVector>

namespace CorvelSensorPlugin {
namespace Core {

// The Vesto2Q process data: the last four bytes of the poll's answer (more than seven bytes in
// all) are one 32-bit word, most significant byte first: the pressure in steps of 0.0001 bar
// (signed, bits 31-16), the temperature in steps of 0.1 Celsius (12 bits, never negative, bits
// 15-4), then the signal status (bit 2: too low) and the two outputs (bits 1 and 0: on).
class Vesto2QProcessData
{
public:
    enum { ShortestAnswer = 8, WordBytes = 4 };
    // Rows of the process-data dock (catalogue order).
    enum { Output1Row = 0, Output2Row = 1, SignalRow = 2, TemperatureRow = 3, PressureRow = 4, RowCount = 5 };
    enum Bits { Output1Bit = 0, Output2Bit = 1, SignalLowBit = 2 };

    struct Reading
    {
        bool bValid = false;
        double dPressureBar = 0.0;
        double dTemperatureCelsius = 0.0;
        quint8 nBits = 0;
    };
    static Reading oDecode(const QByteArray& answer);

    // The output and signal rows: output 2 only while it is a switching output.
    static const QVector<IoLinkStatusRows::Bit>& oRows(bool output2Switching);
};

} // namespace Core
} // namespace CorvelSensorPlugin

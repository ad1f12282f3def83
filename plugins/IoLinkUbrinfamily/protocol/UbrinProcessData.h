#pragma once

#include "plugins/framework/iolink/IoLinkStatusRows.h"

#include <QByteArray>
#include <QVector>

namespace CorvelSensorPlugin {
namespace Core {

// The answer to the master's process-data poll (02 70 22): the count byte, the check octet, the
// command, then data whose first byte is 0x38 when the master has no sensor answering, and whose
// last two bytes are the process-data word, high byte first. Of process-data type 0 its bits 15
// to 2 are the distance in tenths of a millimetre, bit 0 output 1 and bit 1 output 2 (or 3); of
// any other type the whole word is the distance, more than 5000 shown as 4500.
class UbrinProcessData
{
public:
    enum { ShortestAnswer = 6, NoSensorByte = 0x38, CappedAbove = 5000, CappedTo = 4500 };
    // The process-data dock's rows.
    enum { ValueRow = 0, Output1Row = 1, Output2Row = 2 };

    struct Reading
    {
        bool bValid = false;     // an answer of ShortestAnswer bytes or more
        bool bNoSensor = false;  // the master says no sensor answers: nothing else is taken
        int nWord = 0;
        double dDistanceMm = 0.0;
        bool bOutputs = false;   // the word carries the output bits
        bool bOutput1 = false;
        bool bOutput2 = false;
    };

    static Reading oDecode(const QByteArray& answer, int processDataType);
    // The output rows by the word's bits 0 and 1.
    static const QVector<IoLinkStatusRows::Bit>& oStatusTable();
};

} // namespace Core
} // namespace CorvelSensorPlugin

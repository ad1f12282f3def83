#pragma once

#include "plugins/framework/iolink/IoLinkStatusRows.h"

#include <QVector>
#include <QtGlobal>

namespace CorvelSensorPlugin {
namespace Core {

// The process-data word of the Pirko group's sensors: the last two bytes of the poll's answer,
// the first the high byte. With the process data "distance and status" (type 0) it carries the
// distance and the state bits; any other type is the distance alone, all 16 bits.
class PirkoProcessWord
{
public:
    enum class Layout {
        // Bits 15 to 4 the distance in whole millimetres; bit 0 output 1, bit 1 output 2, bit 2
        // signal too low, bit 3 no signal.
        TwelveBits,
        // Bits 15 to 2 the distance in tenths; bit 0 output 1, bit 1 output 2.
        FourteenBits,
    };
    // The process data type whose word carries the state bits.
    enum { StatusType = 0 };

    struct Reading
    {
        double dValue = 0.0;
        bool bStatus = false;    // the state bits are valid
        int nBits = 0;
        bool bValueRow = true;   // the value row shows it (else the chart only)
    };

    // The reading of word for the process data type; the distance capped at cap.
    static Reading oDecode(quint16 word, int type, Layout layout, double cap);
    // The rows of the state bits: outputs 1 and 2 in rows 1 and 2, the signal rows 3 and 4 (the
    // twelve-bit layout only).
    static QVector<IoLinkStatusRows::Bit> oRows(Layout layout);
};

} // namespace Core
} // namespace CorvelSensorPlugin

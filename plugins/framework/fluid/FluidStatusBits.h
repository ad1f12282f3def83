#pragma once

#include "plugins/framework/iolink/IoLinkStatusRows.h"

#include <QVector>

namespace CorvelSensorPlugin {
namespace Core {

// The state bits of a pressure sensor's process data on its rows: bit 0 output 1, bit 1 output 2
// (only while it is a switching output) and bit 2 the signal (set: too low).
class FluidStatusBits
{
public:
    struct Rows
    {
        int nOutput1Row;
        int nOutput2Row;
        int nSignalRow;
        const char* pcSignalOkIcon;
        const char* pcSignalLowIcon;
    };
    static QVector<IoLinkStatusRows::Bit> oBits(const Rows& rows, bool output2Switching);
};

} // namespace Core
} // namespace CorvelSensorPlugin

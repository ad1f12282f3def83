#pragma once

#include "plugins/IoLinkVesto2QGroup/vesto/protocol/VestoModel.h"

#include <QByteArray>

namespace CorvelSensorPlugin {
namespace Core {

// The Vesto process data at the end of the poll's answer, most significant byte first.
// Flow model, the last four bytes (eight bytes in all at least): the temperature in steps of
// 0.1 Celsius (signed, bits 31-16), the flow in cm/s (bits 15-6), flow too low (bit 2) and the
// two outputs (bits 1 and 0: on). Temperature model, the last two bytes (six in all at least):
// the temperature in steps of 0.1 Celsius (bits 15-2, never negative) and the two outputs.
class VestoProcessData
{
public:
    // Rows of the process-data dock (catalogue order).
    enum { Output1Row = 0, Output2Row = 1, FlowLowRow = 2, TemperatureRow = 3, FlowRow = 4, RowCount = 5 };
    enum Bits { Output1Bit = 0, Output2Bit = 1, FlowLowBit = 2 };

    struct Reading
    {
        bool bValid = false;
        bool bHasFlow = false;
        double dTemperatureCelsius = 0.0;
        int nFlow = 0;  // cm/s
        quint8 nBits = 0;
    };

    // The shortest answer the model's poll gives: 8 bytes (flow model), else 6.
    static int nShortestAnswer(VestoModel::Kind model);
    // Nothing is decoded for a model of another name, nor from an answer that is too short.
    static Reading oDecode(VestoModel::Kind model, const QByteArray& answer);
};

} // namespace Core
} // namespace CorvelSensorPlugin

#pragma once

// The data blocks that Folvarr replies carry, each kept as the reply's bytes (multi-byte values
// little-endian on the wire). What the bytes mean is up to the family plug-in.

#include <QtGlobal>

namespace Utils {

struct IdentificationData
{
    quint8 au8Part16[16] = {};
    quint8 au8Part8[8] = {};
    quint8 au8Part4[4] = {};
    quint8 au8Part2[2] = {};
};

struct ReadOutProcessData
{
    quint8 au8Data[32] = {};
};

struct ReadOutProcessDataObrel
{
    quint8 au8Data[32] = {};
    quint32 u32Value = 0;
};

struct ReadOutDigitalOutputs
{
    quint8 au8Data[16] = {};
};

struct ReadOutAnalogOutputs
{
    quint8 au8Data[48] = {};
    quint32 u32Value = 0;
};

struct ReadOutParametersConfiguration
{
    quint8 au8Blocks[6][16] = {};
};

} // namespace Utils

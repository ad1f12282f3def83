#pragma once

#include <QByteArray>
#include <QtGlobal>

namespace CorvelSensorPlugin {
namespace Core {

// The process data of a pressure and temperature sensor: the last four bytes of the poll's
// answer (eight bytes at least in all) are one 32-bit word, most significant byte first: the
// pressure in the sensor's steps (signed, bits 31-16), the temperature in steps of 0.1 Celsius
// (12 bits, never negative, bits 15-4), then the signal status (bit 2: too low) and the two
// outputs (bits 1 and 0: on).
class FluidProcessWord
{
public:
    enum { ShortestAnswer = 8, WordBytes = 4 };

    struct Reading
    {
        bool bValid = false;
        double dPressureBar = 0.0;
        double dTemperatureCelsius = 0.0;
        quint8 nBits = 0;
    };
    // pressureStep: bar per count (0: the usual step, FluidDeviceValue).
    static Reading oDecode(const QByteArray& answer, double pressureStep = 0.0);
};

} // namespace Core
} // namespace CorvelSensorPlugin

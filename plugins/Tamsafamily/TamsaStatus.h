#pragma once

#include "plugins/framework/ascii/AsciiAnswer.h"
#include "plugins/framework/ascii/AsciiRequest.h"

#include <optional>

namespace CorvelSensorPlugin {
namespace Core {

// The family's status poll: the status ("0D0e", the temperature in tenths of a degree) four times,
// then the output state ("0WD"), and how their replies read.
class TamsaStatus
{
public:
    // Every fifth poll asks for the output state instead of the status.
    static constexpr int nOutputStateEvery = 5;

    static AsciiRequest oStatusRequest();
    // The output state, answered within timeoutMs (100 ms within the poll).
    static AsciiRequest oOutputStateRequest(int timeoutMs = 100);

    // The temperature of a status reply whose frame passed its check: the four characters at
    // payload position 2 (the measured temperature) or 7, in tenths. None for a reply that
    // failed its check or whose characters are no number.
    static std::optional<double> oTemperature(const AsciiAnswer& answer, bool measured);
    // The output bits of an output-state reply (the leading digits at payload position 3; 0 for
    // none, or for a reply that failed its check).
    static int nOutputState(const AsciiAnswer& answer);
    // The output LEDs: off while not connected; else an output's bit (bit 0 output 1, bit 1
    // output 2), inverted for an output type other than the first.
    struct Leds
    {
        bool bOutput1 = false;
        bool bOutput2 = false;
    };
    static Leds oLeds(bool connected, int type1, int type2, int bits);
};

} // namespace Core
} // namespace CorvelSensorPlugin

#pragma once

#include "plugins/framework/ascii/AsciiAnswer.h"
#include "plugins/framework/ascii/AsciiRequest.h"

#include <optional>

namespace CorvelSensorPlugin {
namespace Core {

// The status polls of the family and what their replies mean: the digital model's value
// ("0D0e", hundredths above the chart minimum) and output state ("0WQ3", every eighth poll),
// the analogue model's value ("0D00", signed thousandths from the value at 0 V).
class KemoStatus
{
public:
    // Every this many digital polls, the output state is asked instead of the value.
    static constexpr int nLedEvery = 8;

    static const AsciiRequest& oDigitalRequest();
    static const AsciiRequest& oLedRequest();
    static const AsciiRequest& oAnalogRequest();

    // The sample of a digital value reply: the five characters after "0D" read as hundredths
    // (no decimal number, "hhhhh" among them, reads as 0) plus the chart minimum. None when the
    // reply fails its frame check.
    static std::optional<double> oDigitalSample(const AsciiAnswer& answer, double chartMin);
    // The output status number of an output-state reply: the two characters after "0WQ" as
    // a decimal number (its leading digits; none, or a failed frame check, gives 0).
    static int nLedStatus(const AsciiAnswer& answer);
    // The sample of an analogue reply: "hhhhhh" is the chart maximum, "llllll" the minimum,
    // else low point L plus (or, when L lies above the high point H, minus) the signed
    // thousandths. None when the reply fails its frame check.
    static std::optional<double> oAnalogSample(const AsciiAnswer& answer, double low, double high, double chartMin,
                                               double chartMax);
};

} // namespace Core
} // namespace CorvelSensorPlugin

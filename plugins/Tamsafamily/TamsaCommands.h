#pragma once

#include "plugins/framework/ascii/AsciiAnswer.h"
#include "plugins/framework/ascii/AsciiRequest.h"

#include <optional>
#include <string>

namespace CorvelSensorPlugin {
namespace Core {

// The family's commands of the unit, the switching points and the output types, and how
// temperatures cross the line: in tenths of a degree Celsius as four characters ("0250",
// "-050"), whatever unit the window shows.
class TamsaCommands
{
public:
    // The temperature limits of a unit (0 °C, 1 °F).
    struct Limits
    {
        double dLow = 0.0;
        double dHigh = 0.0;
    };
    static Limits oLimits(int unit);

    // v rounded to one decimal, as the four characters of its tenths.
    static std::string oTenthsText(double celsius);
    // °C to °F and back, rounded to one decimal.
    static double dToFahrenheit(double celsius);
    static double dToCelsius(double fahrenheit);

    static AsciiRequest oReadUnit();
    // The unit of a unit reply (its character at position 6 as received); none when unanswered.
    static std::optional<int> oUnit(const AsciiAnswer& answer);
    static AsciiRequest oWriteUnit(int unit);

    static AsciiRequest oReadSwitchingPoint(int output);
    // The switching point of a reply in °C; none for a reply that failed its check.
    static std::optional<double> oSwitchingPoint(const AsciiAnswer& answer);
    static AsciiRequest oWriteSwitchingPoint(int output, double celsius);

    static AsciiRequest oReadOutputType(int output);
    static std::optional<int> oOutputType(const AsciiAnswer& answer);
    static AsciiRequest oWriteOutputType(int output, int type);
};

} // namespace Core
} // namespace CorvelSensorPlugin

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

    // A value at the tenth the sensor keeps (halves away from zero).
    static double dOneDecimal(double value);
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

    // The function of output 2's pin (0 switching, 1 analogue).
    static AsciiRequest oReadPinFunction();
    static std::optional<int> oPinFunction(const AsciiAnswer& answer);
    static AsciiRequest oWritePinFunction(int function);

    static AsciiRequest oReadOperateOutputs(int output);
    static std::optional<int> oOperateOutputs(const AsciiAnswer& answer);
    static AsciiRequest oWriteOperateOutputs(int output, int mode);

    // The analogue output's kind (0 voltage, otherwise current).
    static AsciiRequest oReadAnalogOutput();
    static std::optional<int> oAnalogOutput(const AsciiAnswer& answer);
    static AsciiRequest oWriteAnalogOutput(int kind);

    // The ends of the analogue span (high: the 10 V or 20 mA end), in °C.
    static AsciiRequest oReadSpanEnd(bool high);
    // Within -25 to 662 °C; a text that is no number as a whole reads as 0.
    static std::optional<double> oSpanEnd(const AsciiAnswer& answer);
    static AsciiRequest oWriteSpanEnd(bool high, double celsius);

    static AsciiRequest oReadEmissivity();
    // Three digits in hundredths ("095" is 0.95).
    static std::optional<double> oEmissivity(const AsciiAnswer& answer);
    static AsciiRequest oWriteEmissivity(double emissivity);

    static AsciiRequest oReadTime();
    static std::optional<int> oTime(const AsciiAnswer& answer);
    static AsciiRequest oWriteTime(int index);

    static AsciiRequest oReadLaserMode();
    static std::optional<int> oLaserMode(const AsciiAnswer& answer);
    static AsciiRequest oWriteLaserMode(int mode);

    // The rate the sensor takes after its next power-up: index 0 to 4 for 9600, 19200, 38400,
    // 57600 and 115200 Bd (codes 2 to 6).
    static AsciiRequest oWriteBaudRate(int index);
};

} // namespace Core
} // namespace CorvelSensorPlugin

#include "TamsaCommands.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace CorvelSensorPlugin {
namespace Core {

namespace {

// A request with the entry's character delay, or one of 1 ms.
AsciiRequest oCommand(const std::string& payload, const std::string& pattern, bool oneMs = false)
{
    AsciiRequest request = AsciiRequest::oFramed(payload, pattern);
    if (oneMs)
        request.withCharacterDelay(1);
    return request;
}

// The digit at a checked reply's payload position; none when the payload ends before it.
std::optional<int> oDigitAt(const AsciiAnswer& answer, std::size_t position)
{
    if (!answer.bValid() || answer.payload().size() <= position)
        return std::nullopt;
    return int(answer.nPayloadNumber(position, 1));
}

std::string oDigit(int value)
{
    return std::to_string(value);
}

} // namespace

TamsaCommands::Limits TamsaCommands::oLimits(int unit)
{
    return unit == 1 ? Limits{-13.0, 662.0} : Limits{-25.0, 350.0};
}

double TamsaCommands::dOneDecimal(double value)
{
    return std::round(value * 10.0) / 10.0;
}

std::string TamsaCommands::oTenthsText(double celsius)
{
    const long tenths = std::lround(dOneDecimal(celsius) * 10.0);
    char text[32];
    if (tenths < 0)
        std::snprintf(text, sizeof text, "-%03ld", std::labs(tenths));
    else
        std::snprintf(text, sizeof text, "%04ld", tenths);
    return text;
}

double TamsaCommands::dToFahrenheit(double celsius)
{
    return dOneDecimal(celsius * 1.8 + 32.0);
}

double TamsaCommands::dToCelsius(double fahrenheit)
{
    return dOneDecimal((fahrenheit - 32.0) / 1.8);
}

AsciiRequest TamsaCommands::oReadUnit()
{
    return oCommand("0WU", "/[0-9A-F]{2,2}0WU[0-9A-F]{3,3}\\.");
}

std::optional<int> TamsaCommands::oUnit(const AsciiAnswer& answer)
{
    // The answer as received: its character at position 6.
    const std::string& text = answer.text();
    const std::size_t slash = text.find('/');
    if (!answer.bMatched() || slash == std::string::npos || text.size() <= slash + 6)
        return std::nullopt;
    const char unit = text[slash + 6];
    return unit >= '0' && unit <= '9' ? unit - '0' : 0;
}

AsciiRequest TamsaCommands::oWriteUnit(int unit)
{
    return oCommand("0U" + std::to_string(unit), "/020MU[0-9A-F]{3,3}\\.");
}

AsciiRequest TamsaCommands::oReadSwitchingPoint(int output)
{
    return oCommand("0WC" + std::to_string(output), "/[0-9A-F]{3,3}WC(.*)\\.", true);
}

std::optional<double> TamsaCommands::oSwitchingPoint(const AsciiAnswer& answer)
{
    if (!answer.bValid())
        return std::nullopt;
    return double(answer.nPayloadNumber(4, 4)) * 0.1;
}

AsciiRequest TamsaCommands::oWriteSwitchingPoint(int output, double celsius)
{
    return oCommand("0S" + std::to_string(output) + oTenthsText(celsius), "/020MS[0-9a-f]{3,3}\\.", true);
}

AsciiRequest TamsaCommands::oReadOutputType(int output)
{
    return oCommand("0WA" + std::to_string(output), "/[0-9A-F]{2,2}0WA[0-9A-F]{4,4}\\.");
}

std::optional<int> TamsaCommands::oOutputType(const AsciiAnswer& answer)
{
    if (!answer.bValid())
        return std::nullopt;
    return int(answer.nPayloadNumber(4, 1));
}

AsciiRequest TamsaCommands::oWriteOutputType(int output, int type)
{
    return oCommand("0A" + std::to_string(output) + std::to_string(type), "/030MA[0-9A-F]{4,4}\\.");
}

AsciiRequest TamsaCommands::oReadPinFunction()
{
    return oCommand("0WT", "/[0-9A-F]{2,2}0WT0[0-9A-F]{3,3}\\.");
}

std::optional<int> TamsaCommands::oPinFunction(const AsciiAnswer& answer)
{
    return oDigitAt(answer, 4);
}

AsciiRequest TamsaCommands::oWritePinFunction(int function)
{
    return oCommand("0T0" + oDigit(function), "/030MT0[0-9A-F]{3,3}\\.");
}

AsciiRequest TamsaCommands::oReadOperateOutputs(int output)
{
    return oCommand("0WO" + oDigit(output), "/[0-9A-F]{2,2}0WO[0-9A-F]{4,4}\\.");
}

std::optional<int> TamsaCommands::oOperateOutputs(const AsciiAnswer& answer)
{
    return oDigitAt(answer, 4);
}

AsciiRequest TamsaCommands::oWriteOperateOutputs(int output, int mode)
{
    return oCommand("0O" + oDigit(output) + oDigit(mode), "/030MO[0-9A-F]{4,4}\\.");
}

AsciiRequest TamsaCommands::oReadAnalogOutput()
{
    return oCommand("0WQ", "/[0-9A-F]{2,2}0WQ[0-9A-F]{3,3}\\.");
}

std::optional<int> TamsaCommands::oAnalogOutput(const AsciiAnswer& answer)
{
    return oDigitAt(answer, 3);
}

AsciiRequest TamsaCommands::oWriteAnalogOutput(int kind)
{
    return oCommand("0Q0" + oDigit(kind), "/030MQ[0-9A-F]{4,4}\\.");
}

AsciiRequest TamsaCommands::oReadSpanEnd(bool high)
{
    return high ? oCommand("0We", "/[0-9A-F]{2,2}0We[-]{0,1}[0-9A-F]{5,6}\\.")
                : oCommand("0Wb", "/[0-9A-F]{2,2}0Wb[-]{0,1}[0-9A-F]{5,6}\\.");
}

std::optional<double> TamsaCommands::oSpanEnd(const AsciiAnswer& answer)
{
    const std::string& payload = answer.payload();
    if (!answer.bValid() || payload.size() <= 3)
        return std::nullopt;
    const std::string text = payload.substr(3, 4);
    char* end = nullptr;
    const long tenths = std::strtol(text.c_str(), &end, 10);
    const double celsius = end && *end == '\0' ? double(tenths) * 0.1 : 0.0;
    return std::min(std::max(celsius, oLimits(0).dLow), oLimits(1).dHigh);
}

AsciiRequest TamsaCommands::oWriteSpanEnd(bool high, double celsius)
{
    return oCommand((high ? "0pe" : "0pb") + oTenthsText(celsius), "/(.*).");
}

AsciiRequest TamsaCommands::oReadEmissivity()
{
    return AsciiRequest::oFramed("0Wm", "/(.*)\\.").withoutCharacterDelay();
}

std::optional<double> TamsaCommands::oEmissivity(const AsciiAnswer& answer)
{
    if (!answer.bValid() || answer.payload().size() <= 3)
        return std::nullopt;
    return std::strtod(answer.payload().substr(3, 3).c_str(), nullptr) * 0.01;
}

AsciiRequest TamsaCommands::oWriteEmissivity(double emissivity)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", emissivity);
    std::string digits;
    for (const char* c = text; *c; ++c) {
        if (*c != '.')
            digits += *c;
    }
    return oCommand("0e" + digits, "/040Me[0-9A-F]{5,5}\\.", true);
}

AsciiRequest TamsaCommands::oReadTime()
{
    return AsciiRequest::oFramed("0WF", "/(.*)\\.").withoutCharacterDelay();
}

std::optional<int> TamsaCommands::oTime(const AsciiAnswer& answer)
{
    return oDigitAt(answer, 3);
}

AsciiRequest TamsaCommands::oWriteTime(int index)
{
    return AsciiRequest::oFramed("0F" + oDigit(index), "/(.*)\\.").withoutCharacterDelay();
}

AsciiRequest TamsaCommands::oReadLaserMode()
{
    return oCommand("0WL", "/[0-9A-F]{2,2}0WL[0-9A-F]{3,3}\\.");
}

std::optional<int> TamsaCommands::oLaserMode(const AsciiAnswer& answer)
{
    return oDigitAt(answer, 3);
}

AsciiRequest TamsaCommands::oWriteLaserMode(int mode)
{
    return oCommand("0L0" + oDigit(mode), "/020L0[0-9A-F]{3,3}\\.");
}

AsciiRequest TamsaCommands::oWriteBaudRate(int index)
{
    return oCommand("0?BR" + oDigit(index + 2), "/[0-9A-F]{3,3}Ade[0-9]{1,1}[0-9A-Z]{2,2}\\.");
}

} // namespace Core
} // namespace CorvelSensorPlugin

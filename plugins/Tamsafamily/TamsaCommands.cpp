#include "TamsaCommands.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace CorvelSensorPlugin {
namespace Core {

namespace {

double dOneDecimal(double value)
{
    return std::round(value * 10.0) / 10.0;
}

// A request with the entry's character delay, or one of 1 ms.
AsciiRequest oCommand(const std::string& payload, const std::string& pattern, bool oneMs = false)
{
    AsciiRequest request = AsciiRequest::oFramed(payload, pattern);
    if (oneMs)
        request.withCharacterDelay(1);
    return request;
}

} // namespace

TamsaCommands::Limits TamsaCommands::oLimits(int unit)
{
    return unit == 1 ? Limits{-13.0, 662.0} : Limits{-25.0, 350.0};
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

} // namespace Core
} // namespace CorvelSensorPlugin

#include "KemoStatus.h"

#include <string>

namespace CorvelSensorPlugin {
namespace Core {

namespace {

// The leading decimal digits of text as a number (none: 0).
long nLeadingDecimal(const std::string& text)
{
    long value = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            break;
        value = value * 10 + (c - '0');
    }
    return value;
}

// The whole text as a decimal number; 0 when it is none.
long nDecimal(const std::string& text)
{
    if (text.empty())
        return 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return 0;
    }
    return nLeadingDecimal(text);
}

} // namespace

// The poll requests are asked for at every poll: each is framed once.
const AsciiRequest& KemoStatus::oDigitalRequest()
{
    // The whole frame, checksum and end included: a value counts only once its frame is checked.
    static const AsciiRequest request =
        AsciiRequest::oFramed("0D0e", "/[0-9A-F]{2,2}0D[0-9A-Fhl]{5,5}[0-9A-F]{2,2}\\.").withoutCharacterDelay();
    return request;
}

const AsciiRequest& KemoStatus::oLedRequest()
{
    static const AsciiRequest request =
        AsciiRequest::oFramed("0WQ3", "/[0-9A-F]{2,2}0WQ[0-9A-F]{5,5}\\.").withoutCharacterDelay();
    return request;
}

const AsciiRequest& KemoStatus::oAnalogRequest()
{
    static const AsciiRequest request =
        AsciiRequest::oFramed("0D00", "/[0-9A-F]{2,2}0D00[+-]{1,1}[0-9A-Fhl]{6,6}[a-z]{2,2}[0-9A-F]{2,2}\\.")
            .withoutCharacterDelay();
    return request;
}

std::optional<double> KemoStatus::oDigitalSample(const AsciiAnswer& answer, double chartMin)
{
    const std::string& payload = answer.payload();
    if (payload.size() < 7)
        return std::nullopt;
    return double(nDecimal(payload.substr(2, 5))) * 0.01 + chartMin;
}

int KemoStatus::nLedStatus(const AsciiAnswer& answer)
{
    const std::string& payload = answer.payload();
    if (payload.size() < 5)
        return 0;
    return int(nLeadingDecimal(payload.substr(3, 2)));
}

std::optional<double> KemoStatus::oAnalogSample(const AsciiAnswer& answer, double low, double high, double chartMin,
                                                double chartMax)
{
    const std::string& payload = answer.payload();
    if (payload.size() < 11)
        return std::nullopt;
    const std::string field = payload.substr(5, 6);
    if (field == "hhhhhh")
        return chartMax;
    if (field == "llllll")
        return chartMin;
    const double sign = payload[4] == '-' ? -1.0 : 1.0;
    const double offset = double(nDecimal(field)) * 0.001;
    return low > high ? low - sign * offset : low + sign * offset;
}

} // namespace Core
} // namespace CorvelSensorPlugin

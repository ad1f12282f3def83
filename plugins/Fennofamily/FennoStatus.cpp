#include "FennoStatus.h"

#include "FennoCommands.h"

#include <QColor>
#include <algorithm>

namespace CorvelSensorPlugin {
namespace Core {

std::vector<AsciiRequest> FennoStatus::oRequests(bool liveData)
{
    std::vector<AsciiRequest> requests;
    if (liveData)
        requests.push_back(
            AsciiRequest::oFramed("0D0p", "/[0-9A-F]{2,2}0M0D0p[0-9A-F]{17,17}\\.").withoutCharacterDelay());
    requests.push_back(AsciiRequest::oFramed("0D0s", "/0A0M0D0s[0-9A-F]{8,8}\\."));
    requests.push_back(AsciiRequest::oFramed("0W", "/[0-9A-F]{2,2}0M0W[0-9A-F]{10,10}\\."));
    return requests;
}

int FennoStatus::nDecimalField(const std::string& payload, std::size_t position, std::size_t width)
{
    int value = 0;
    for (std::size_t i = position; i < position + width && i < payload.size(); ++i) {
        if (payload[i] < '0' || payload[i] > '9')
            break;
        value = value * 10 + (payload[i] - '0');
    }
    return value;
}

int FennoStatus::nHue(int red, int green, int blue)
{
    const auto half = [](int value) { return std::clamp(value, 0, 511) / 2; };
    return QColor(half(red), half(green), half(blue)).hslHue();
}

FennoStatus::Reading FennoStatus::oRead(const std::vector<AsciiAnswer>& answers, bool liveData)
{
    Reading reading;
    std::size_t next = 0;
    const auto take = [&answers, &next]() -> const AsciiAnswer* {
        if (next >= answers.size() || !answers[next].bValid())
            return nullptr;
        return &answers[next++];
    };
    if (liveData) {
        const AsciiAnswer* hsl = take();
        if (!hsl)
            return reading;
        for (std::size_t i = 0; i < 5; ++i) {
            reading.oHsl[i] = FennoCommands::nHexAt(hsl->payload(), 6 + 3 * i, 3);
            if (reading.oHsl[i] < 0)
                return reading;
        }
        reading.bHsl = true;
    }
    const AsciiAnswer* rgb = take();
    if (!rgb)
        return reading;
    for (std::size_t i = 0; i < 3; ++i) {
        reading.oRgb[i] = FennoCommands::nHexAt(rgb->payload(), 6 + 2 * i, 2);
        if (reading.oRgb[i] < 0)
            return reading;
    }
    reading.bRgb = true;
    const AsciiAnswer* status = take();
    if (!status)
        return reading;
    reading.nLeds = nDecimalField(status->payload(), 4, 4);
    reading.nError = nDecimalField(status->payload(), 8, 3);
    reading.nClass = nDecimalField(status->payload(), 11, 1);
    reading.bStatus = true;
    reading.bComplete = true;
    return reading;
}

} // namespace Core
} // namespace CorvelSensorPlugin

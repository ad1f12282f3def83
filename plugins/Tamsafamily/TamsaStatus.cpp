#include "TamsaStatus.h"

#include <QString>

namespace CorvelSensorPlugin {
namespace Core {

AsciiRequest TamsaStatus::oStatusRequest()
{
    return AsciiRequest::oFramed("0D0e", "/[0-9A-F]{2,2}0D0[0-9A-Z]{3,3}:[0-9A-Z]{6,6}\\.", 120)
        .withoutLineDelay()
        .withoutCharacterDelay();
}

AsciiRequest TamsaStatus::oOutputStateRequest(int timeoutMs)
{
    return AsciiRequest::oFramed("0WD", "/030WD[0-9A-F]{4,4}\\.", timeoutMs).withoutLineDelay().withoutCharacterDelay();
}

std::optional<double> TamsaStatus::oTemperature(const AsciiAnswer& answer, bool measured)
{
    if (!answer.bValid())
        return std::nullopt;
    const std::string& payload = answer.payload();
    const std::size_t at = measured ? 2 : 7;
    if (payload.size() < at + 4)
        return std::nullopt;
    bool number = false;
    const int tenths = QString::fromLatin1(payload.substr(at, 4).c_str()).toInt(&number);
    if (!number)
        return std::nullopt;
    return tenths * 0.1;
}

int TamsaStatus::nOutputState(const AsciiAnswer& answer)
{
    return answer.bValid() ? int(answer.nPayloadNumber(3, 2)) : 0;
}

TamsaStatus::Leds TamsaStatus::oLeds(bool connected, int type1, int type2, int bits)
{
    if (!connected)
        return Leds();
    return Leds{(type1 != 0) != ((bits & 1) != 0), (type2 != 0) != ((bits & 2) != 0)};
}

} // namespace Core
} // namespace CorvelSensorPlugin

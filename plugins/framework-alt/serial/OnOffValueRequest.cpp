#include "plugins/framework-alt/serial/OnOffValueRequest.h"

#include <cstdio>

namespace CorvelSensorPlugin {
namespace Core {

AsciiRequest OnOffValueRequest::oRequest(int selector, int value)
{
    char payload[32];
    std::snprintf(payload, sizeof payload, "0A%.2d%.2d", selector, value);
    return AsciiRequest::oFramed(payload, "/[0-9A-F]{2,2}0MA0[0-9]{1,1}[0-9A-F]{2,2}\\.");
}

} // namespace Core
} // namespace CorvelSensorPlugin

#pragma once

#include "plugins/framework/ascii/AsciiRequest.h"

namespace CorvelSensorPlugin {
namespace Core {

// The on or off value of the second build's slash-framed sensors: "0A" + two digits of the
// selector (1 for on, 0 for off) + two digits of the value, confirmed by "0MA0" + a digit.
class OnOffValueRequest
{
public:
    static AsciiRequest oRequest(int selector, int value);
};

} // namespace Core
} // namespace CorvelSensorPlugin

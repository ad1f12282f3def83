#pragma once

#include "utils/UtilsGlobal.h"

#include <QtGlobal>

namespace Utils {
namespace Platform {

// A monotonic high-resolution counter with a fixed frequency (ticks per second).
class UTILS_EXPORT Clock
{
public:
    static qint64 counter();
    static qint64 frequency();
};

} // namespace Platform
} // namespace Utils

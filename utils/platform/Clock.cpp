#include "utils/platform/Clock.h"

#include <chrono>

namespace Utils {
namespace Platform {

qint64 Clock::counter()
{
    using namespace std::chrono;
    return duration_cast<nanoseconds>(steady_clock::now().time_since_epoch()).count();
}

qint64 Clock::frequency()
{
    return 1000000000LL;
}

} // namespace Platform
} // namespace Utils

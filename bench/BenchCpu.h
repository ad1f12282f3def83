// The CPU time the benchmark process has used so far, in seconds (all its threads).
#pragma once

#include <ctime>

namespace BenchCpu {

inline double dProcessSeconds()
{
    timespec ts;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}

} // namespace BenchCpu

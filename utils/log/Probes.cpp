#include "utils/log/Probes.h"

#include "utils/platform/Clock.h"
#include "utils/platform/ProcessMemory.h"

#include <cmath>

namespace {
quint64 g_nFrequency = 0;
quint64 g_nStartStamp = 0;
double g_dMemoryUsage = 0.0;

void readFrequency()
{
    if (g_nFrequency == 0) {
        g_nFrequency = quint64(Utils::Platform::Clock::frequency());
        g_nStartStamp = 0;
    }
}

quint64 takeStamp()
{
    // Wraps modulo 2^64 like any unsigned counter; differences stay right.
    return quint64(Utils::Platform::Clock::counter()) * 1000u;
}

// (ticks * factor) / frequency without overflow in the product, truncated to 32 bits.
quint32 scaled(quint64 ticks, unsigned factor)
{
    readFrequency();
    if (g_nFrequency == 0)
        return 0;
    const unsigned __int128 product = static_cast<unsigned __int128>(ticks) * factor;
    return static_cast<quint32>(static_cast<quint64>(product / g_nFrequency));
}
} // namespace

void vStartTimer(quint64* stamp)
{
    readFrequency();
    g_nStartStamp = takeStamp();
    if (stamp)
        *stamp = g_nStartStamp;
}

void vStopTimer(quint64* stamp)
{
    if (stamp)
        *stamp = takeStamp();
}

quint32 GetTimeMs(quint64 start, quint64 stop)
{
    return scaled(stop - start, 1);
}

quint32 GetTimeUs(quint64 start, quint64 stop)
{
    return scaled(stop - start, 1000);
}

quint32 ulTimestampUs()
{
    readFrequency();
    return scaled(takeStamp() - g_nStartStamp, 1000);
}

double GetMemoryUsageBytes()
{
    g_dMemoryUsage = double(Utils::Platform::ProcessMemory::privateBytes());
    return g_dMemoryUsage;
}

double GetMemoryUsageKBytes()
{
    return GetMemoryUsageBytes() / 1024.0;
}

double GetMemoryGapBytes()
{
    return std::fabs(double(Utils::Platform::ProcessMemory::privateBytes()) - g_dMemoryUsage);
}

double GetMemoryGapKBytes()
{
    return GetMemoryGapBytes() / 1024.0;
}

// Appends 10 million samples to one time series; reports the append rate and the memory each
// sample costs at the end. The first pass writes fresh memory; then the same series is cleared
// and refilled three times (the arrays keep their capacity) and the best refill shows the cost
// of appending alone. A note gives what writing the same amount of fresh memory costs on this
// machine: in a virtual machine that shadows page tables, first touches dominate the first pass.
#include "utils/ValueOverTime.h"
#include "utils/platform/ProcessMemory.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

const int sampleCount = 10000000;

double appendRate(Utils::ValueOverTime& series)
{
    const double start = 1.7e12;
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < sampleCount; ++i)
        series.vAppend(double(i % 1000), start + i);
    return double(sampleCount) / (double(timer.nsecsElapsed()) / 1e9) / 1e6;
}

double freshMemoryMs(size_t bytes)
{
    char* volatile block = static_cast<char*>(std::malloc(bytes));
    QElapsedTimer timer;
    timer.start();
    for (size_t i = 0; i < bytes; i += 64)
        block[i] = char(i);
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    std::free(block);
    return ms;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);

    const quint64 before = Utils::Platform::ProcessMemory::privateBytes();
    Utils::ValueOverTime series;
    const double coldRate = appendRate(series);
    const quint64 after = Utils::Platform::ProcessMemory::privateBytes();
    if (series.size() != sampleCount) {
        std::printf("BENCH valueovertime_append failed: %d samples kept\n", series.size());
        return 1;
    }
    double warmRate = 0;
    for (int pass = 0; pass < 3; ++pass) {
        series.vClear();
        warmRate = qMax(warmRate, appendRate(series));
    }

    std::printf("BENCH valueovertime_append_rate %.1f Msamples/s target >= 20\n", coldRate);
    std::printf("BENCH valueovertime_append_rate_refill %.1f Msamples/s target >= 20\n", warmRate);
    if (before == 0 || after == 0) {
        std::printf("BENCH valueovertime_bytes_per_sample skipped: process memory unknown\n");
    } else {
        const double perSample = after > before ? double(after - before) / sampleCount : 0.0;
        std::printf("BENCH valueovertime_bytes_per_sample %.1f bytes target <= 20\n", perSample);
    }
    std::printf("note: writing %d MB of fresh memory takes %.0f ms on this machine\n",
                int(2 * sizeof(double) * sampleCount >> 20), freshMemoryMs(2 * sizeof(double) * sampleCount));
    return 0;
}

// Appends 10 million samples to a time series as a chart does: with its two curves attached (the
// plot's and the timeline's), each following every append. The figure is the cold pass, which
// writes fresh memory as a chart filling up does; the same pass on a bare series, the memory each
// sample costs, and the best of three refills (arrays keeping their capacity) are printed too.
// A note gives what writing the same amount of fresh memory costs on this machine: in a virtual
// machine that shadows page tables, first touches dominate the cold pass.
#include "utils/charts/CurveFactory.h"
#include "utils/charts/CustomCurve.h"
#include "utils/charts/ValueOverTime.h"
#include "utils/platform/ProcessMemory.h"

#include <QApplication>
#include <QElapsedTimer>

#include <qwt_plot.h>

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
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    // The product path: a plot curve and a timeline curve on the series.
    QwtPlot plot;
    QwtPlot timeline;
    Utils::CurveFactory plotCurves(&plot);
    Utils::CurveFactory timelineCurves(&timeline);
    Utils::ValueOverTime drawn;
    plotCurves.poAttachData(&drawn);
    timelineCurves.poAttachData(&drawn);
    const double curvesRate = appendRate(drawn);
    if (drawn.size() != sampleCount || int(plotCurves.poCurve(&drawn)->dataSize()) != sampleCount) {
        std::printf("BENCH valueovertime_append_rate_curves failed: %d samples kept\n", drawn.size());
        return 1;
    }
    drawn.vClear();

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

    std::printf("BENCH valueovertime_append_rate_curves %.1f Msamples/s target >= 20\n", curvesRate);
    std::printf("BENCH valueovertime_append_rate_bare %.1f Msamples/s target >= 20\n", coldRate);
    std::printf("note: best refill of the bare series (capacity kept) %.1f Msamples/s\n", warmRate);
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

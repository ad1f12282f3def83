// Feeds a shown four-signal live chart (offscreen, incremental drawing on) with 60 s of data at
// 1 kHz per signal: 240 000 appends with simulated times, handed over as fast as the chart takes
// them, with the event loop run every 10 ms of data so that paints happen as in a live window.
// Reports the CPU time per second of data and the memory each stored sample costs.
#include "utils/charts/generic/GenericChart.h"
#include "utils/ValueOverTime.h"
#include "utils/platform/ProcessMemory.h"

#include <QApplication>
#include <QDateTime>
#include <QTest>

#include <cmath>
#include <cstdio>
#include <memory>
#include <ctime>

using Utils::Charts::GenericChart;

namespace {

double cpuSeconds()
{
    timespec ts;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}

// A shown chart of one plot per row at a fixed size.
std::unique_ptr<GenericChart> shownChart(int signalCount)
{
    auto chart = std::make_unique<GenericChart>(signalCount, nullptr, nullptr, false, false);
    for (int k = 0; k < signalCount; ++k) {
        chart->AddLayoutRow(1);
        chart->setScale(k, -110, 110);
    }
    chart->UpdateLayout();
    chart->resize(1200, 1000);
    chart->show();
    QTest::qWaitForWindowExposed(chart.get());
    return chart;
}

// Appends `count` samples per signal, 1 ms apart from `start`, running the event loop every
// 10 ms of data; returns the highest private memory seen.
quint64 feed(GenericChart& chart, int signalCount, double start, int count)
{
    quint64 peak = 0;
    for (int i = 0; i < count; ++i) {
        const double t = start + i;
        for (int k = 0; k < signalCount; ++k)
            chart.vAppendData(k, 100 * std::sin(i / 500.0 + k), true, -65000, false, -1, t);
        if (i % 10 == 9)
            QApplication::processEvents();
        if (i % 5000 == 4999)
            peak = qMax(peak, Utils::Platform::ProcessMemory::privateBytes());
    }
    QApplication::processEvents();
    return qMax(peak, Utils::Platform::ProcessMemory::privateBytes());
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    const int signalCount = 4;
    const int seconds = 60;
    const int rate = 1000;

    // A first, short run loads fonts, paint buffers and other one-time caches of the process,
    // so that the measured run shows what the chart itself costs.
    double start = double(QDateTime::currentMSecsSinceEpoch());
    {
        auto warmUp = shownChart(signalCount);
        feed(*warmUp, signalCount, start, 5 * rate);
    }
    QApplication::processEvents();

    auto chart = shownChart(signalCount);
    start = double(QDateTime::currentMSecsSinceEpoch());
    // One sample per signal first, so that the paint buffers exist before memory is measured.
    feed(*chart, signalCount, start, 1);
    QApplication::processEvents();
    const quint64 memoryBefore = Utils::Platform::ProcessMemory::privateBytes();

    const double cpuBefore = cpuSeconds();
    const quint64 memoryPeak = qMax(memoryBefore, feed(*chart, signalCount, start + 1, seconds * rate));
    const double cpu = cpuSeconds() - cpuBefore;

    int stored = 0;
    for (int k = 0; k < signalCount; ++k)
        stored += chart->getData(k)->size();
    const double perSecond = cpu * 1000.0 / seconds;
    const double perSample = stored > 0 ? double(memoryPeak - memoryBefore) / stored : 0;
    std::printf("BENCH genericchart_cpu_per_data_second %.2f ms target < 100\n", perSecond);
    std::printf("BENCH genericchart_memory_per_sample %.1f bytes target < 40\n", perSample);
    std::printf("# %d samples stored, peak private memory %.1f MB\n", stored, double(memoryPeak) / 1048576.0);
    return 0;
}

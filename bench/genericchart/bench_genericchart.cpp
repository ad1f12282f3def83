// Feeds a shown four-signal live chart (offscreen, incremental drawing on) with data at 1 kHz
// per signal in real time, as a device does: every 10 ms a timer hands over the samples whose
// time has come, stamped with the current time, so the chart's 20 ms draw throttle fires as often
// as in a live window. Reports the CPU time per second of data (the whole process: appends,
// drawing, event loop) and the memory each stored sample costs, from what the chart's series
// hold for their samples (their arrays' capacity; the process's private memory, which the
// allocator and the paint buffers move about, is printed beside it). KALVIO_BENCH_SECONDS sets
// the length of the run (default 30 s of data); KALVIO_BENCH_PAINTS=1 lists the widgets that painted
// in the measured run.
#include "bench/BenchCpu.h"
#include "bench/PaintTally.h"
#include "utils/charts/generic/GenericChart.h"
#include "utils/charts/ValueOverTime.h"
#include "utils/platform/ProcessMemory.h"

#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <cstdio>
#include <memory>
#include <ctime>

using Utils::Charts::GenericChart;

namespace {

// A shown chart of one plot per row at a fixed size; none when the window system never shows it.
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
    if (!QTest::qWaitForWindowExposed(chart.get()))
        return nullptr;
    return chart;
}

// Appends one sample per signal and millisecond, in real time for `count` milliseconds: a
// 10 ms timer hands over every sample whose time has come.
void feed(GenericChart& chart, int signalCount, int count)
{
    const double start = double(QDateTime::currentMSecsSinceEpoch());
    QElapsedTimer clock;
    clock.start();
    int next = 0;
    QEventLoop loop;
    QTimer ticks;
    ticks.setTimerType(Qt::PreciseTimer);
    QObject::connect(&ticks, &QTimer::timeout, &loop, [&]() {
        const int due = int(qMin<qint64>(clock.elapsed(), count));
        for (; next < due; ++next) {
            for (int k = 0; k < signalCount; ++k)
                chart.vAppendData(k, 100 * std::sin(next / 500.0 + k), true, -65000, false, -1, start + next);
        }
        if (next >= count)
            loop.quit();
    });
    ticks.start(10);
    loop.exec();
    QApplication::processEvents();
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    const int signalCount = 4;
    const int seconds = qEnvironmentVariableIsSet("KALVIO_BENCH_SECONDS")
        ? qMax(1, qEnvironmentVariableIntValue("KALVIO_BENCH_SECONDS"))
        : 30;
    const int rate = 1000;

    // A first, short run loads fonts, paint buffers and other one-time caches of the process,
    // so that the measured run shows what the chart itself costs.
    {
        auto warmUp = shownChart(signalCount);
        if (!warmUp) {
            std::printf("BENCH genericchart failed: the chart was not shown\n");
            return 1;
        }
        feed(*warmUp, signalCount, 2 * rate);
    }
    QApplication::processEvents();

    auto chart = shownChart(signalCount);
    if (!chart) {
        std::printf("BENCH genericchart failed: the chart was not shown\n");
        return 1;
    }
    // Samples first, so that the paint buffers exist before memory is measured.
    feed(*chart, signalCount, 20);
    QApplication::processEvents();
    const quint64 memoryBefore = Utils::Platform::ProcessMemory::privateBytes();

    // The history only grows during the run (it stays below the cut), so its end is the peak;
    // memory is read afterwards, outside the measured CPU time (reading it is not cheap).
    PaintTally paints;
    paints.vStart();
    const double cpuBefore = BenchCpu::dProcessSeconds();
    feed(*chart, signalCount, seconds * rate);
    const double cpu = BenchCpu::dProcessSeconds() - cpuBefore;
    paints.vPrint("live chart");
    const quint64 memoryPeak = qMax(memoryBefore, Utils::Platform::ProcessMemory::privateBytes());

    int stored = 0;
    size_t held = 0;
    for (int k = 0; k < signalCount; ++k) {
        stored += chart->getData(k)->size();
        held += chart->getData(k)->allocatedBytes();
    }
    const double perSecond = cpu * 1000.0 / seconds;
    const double perSample = stored > 0 ? double(held) / stored : 0;
    std::printf("BENCH genericchart_cpu_per_data_second %.2f ms target < 40\n", perSecond);
    std::printf("BENCH genericchart_memory_per_sample %.1f bytes target < 20\n", perSample);
    std::printf("# %d samples stored in %.1f MB; private memory grew by %.1f MB to %.1f MB\n", stored,
                double(held) / 1048576.0, (double(memoryPeak) - double(memoryBefore)) / 1048576.0,
                double(memoryPeak) / 1048576.0);
    return 0;
}

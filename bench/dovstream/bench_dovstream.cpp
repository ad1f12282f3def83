// The real window of a networked laser sensor, connected through the program's TCP channel to the
// simulated sensor streaming at its top rate (30 kHz: 200 continuous packets of 150 records a
// second), with its four charts and its parameter tree shown: what the window costs while it cuts
// the stream into packets, draws them and writes them to its measurement log.
//
// The window is shown at 1280 x 1024 (offscreen unless QT_QPA_PLATFORM says otherwise, e.g. xcb
// under Xvfb) and switched to continuous measurement as the user switches it (the intensity
// timeline on "Time"). The stream's packets carry the four output states; the simulator changes
// them in every packet, as often as the packets allow, and, as the floor the window is measured
// against, keeps them unchanged. After a warm-up that fills the charts' history the processor
// time of the whole process (GUI thread and channel thread; the simulator is another process) is
// measured over KALVIO_BENCH_ROUNDS pairs of rounds (default 5) of KALVIO_BENCH_SECONDS each
// (default 5 s), one with steady outputs, then one with switching outputs, and reported: the
// median share of one core with switching outputs, the median with steady ones, the median of the
// pairs' ratios (switching over steady) and how often an output lamp was redrawn a second. Then
// the packets decoded a second, and the private memory at the start and at the end of the
// measuring, in all, beside what the charts' bounded histories hold and in the allocator's heaps
// (KALVIO_BENCH_SECONDS=180 measures half an hour of streaming). Then the stream runs on to
// KALVIO_BENCH_STREAM_MINUTES from its start (default 4; bench/run: 20), with a line of the
// resident memory and the samples each plot keeps at every whole minute, and the resident memory's
// growth from the half of the stream to its end is reported: it levels off once every plot keeps
// as many samples as its cap allows.
// Run alone: build/bench/bin/bench_dovstream (bench/run runs every benchmark); KALVIO_BENCH_SHOT
// names a PNG file for a picture of the window at the end.
#include "DovBench.h"
#include "DovChart.h"
#include "DovLiveData.h"
#include "bench/BenchCpu.h"
#include "bench/BenchEnvironment.h"
#include "bench/BenchProcess.h"
#include "bench/PaintTally.h"
#include "utils/charts/ValueOverTime.h"
#include "utils/charts/generic/GenericChart.h"
#include "utils/platform/ProcessMemory.h"

#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QComboBox>
#include <QDockWidget>
#include <QElapsedTimer>
#include <QFile>
#include <QPixmap>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

using CorvelSensorPlugin::Core::DovChart;
using CorvelSensorPlugin::Core::SensorWindow;

namespace {

// Lets the window run for `ms` milliseconds of wall time.
void vRun(int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms)
        QTest::qWait(int(std::min<qint64>(100, ms - clock.elapsed())));
}

double dMedian(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
}

double dMegabytes(double bytes)
{
    return bytes / (1024.0 * 1024.0);
}

// The bytes the charts' histories hold (time and value of every sample): they grow by design up to
// the chart library's bound of samples per plot, which the 30 kHz plots reach within half a
// minute and the 200 Hz plots (temperature, rate) only after 75 minutes.
double dHistoryBytes(const Utils::Charts::GenericChart* chart)
{
    double bytes = 0;
    for (int plot = 0; plot < chart->count(); ++plot)
        bytes += double(chart->getData(plot)->size()) * 2.0 * sizeof(double);
    return bytes;
}

// The resident memory of the process (VmRSS), in bytes; 0 where it cannot be read.
double dResidentBytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() * 1024.0;
    }
    return 0;
}

// The samples each plot of the chart keeps, "a/b/c/d".
QString oKept(const Utils::Charts::GenericChart* chart)
{
    QStringList counts;
    for (int plot = 0; plot < chart->count(); ++plot)
        counts << QString::number(chart->getData(plot)->size());
    return counts.join(QLatin1Char('/'));
}

// The resident memory at the whole minutes of the stream, one line a minute; `at(minute)` gives
// the figure of a minute taken (0 when not).
class MinuteMemory
{
public:
    MinuteMemory(const Utils::Charts::GenericChart* chart, int minutes)
        : m_chart(chart)
        , m_resident(size_t(minutes + 1), 0.0)
    {
        m_clock.start();
        m_timer.setInterval(1000);
        QObject::connect(&m_timer, &QTimer::timeout, [this]() { vTake(); });
        m_timer.start();
    }

    double dMinutes() const { return double(m_clock.elapsed()) / 60000.0; }
    double at(int minute) const { return m_resident.at(size_t(minute)); }

private:
    void vTake()
    {
        const int minute = int(m_clock.elapsed() / 60000);
        if (minute < 1 || minute >= int(m_resident.size()) || m_resident[size_t(minute)] > 0)
            return;
        m_resident[size_t(minute)] = dResidentBytes();
        std::printf("dovstream minute %d: resident %.1f MB, private %.1f MB, samples kept per plot %s\n", minute,
                    dMegabytes(m_resident[size_t(minute)]),
                    dMegabytes(double(Utils::Platform::ProcessMemory::privateBytes())), qPrintable(oKept(m_chart)));
        std::fflush(stdout);
    }

    const Utils::Charts::GenericChart* m_chart;
    std::vector<double> m_resident;
    QElapsedTimer m_clock;
    QTimer m_timer;
};

} // namespace

int main(int argc, char* argv[])
{
    // As the program does at its start (KALVIO_BENCH_HEAP_AS_IS=1 leaves the allocator as it
    // comes, to compare).
    if (!qEnvironmentVariableIsSet("KALVIO_BENCH_HEAP_AS_IS"))
        Utils::Platform::ProcessMemory::vMapLargeBlocks();
    BenchEnvironment::vSetDefaults();
    QApplication app(argc, argv);
    BenchProcess::vPrepare("dovstream");
    const int seconds = qEnvironmentVariableIsSet("KALVIO_BENCH_SECONDS")
        ? qMax(1, qEnvironmentVariableIntValue("KALVIO_BENCH_SECONDS"))
        : 5;
    const int rounds = qEnvironmentVariableIsSet("KALVIO_BENCH_ROUNDS")
        ? qMax(1, qEnvironmentVariableIntValue("KALVIO_BENCH_ROUNDS"))
        : 5;
    // The minutes of streaming in all, from the stream's start (bench/run: 20).
    const int streamMinutes = qEnvironmentVariableIsSet("KALVIO_BENCH_STREAM_MINUTES")
        ? qMax(2, qEnvironmentVariableIntValue("KALVIO_BENCH_STREAM_MINUTES"))
        : 4;
    QTemporaryDir work;
    QDir::setCurrent(work.path());

    DovBench bench;
    if (!bench.bStartSimulator(QStringLiteral("dov-tesk.json"), {QStringLiteral("--switching-outputs")})) {
        std::printf("BENCH dovstream failed: the simulated sensor did not start\n");
        return 1;
    }
    SensorWindow* window = bench.window("TESK");
    window->resize(1280, 1024);
    window->show();
    if (!QTest::qWaitForWindowExposed(window)) {
        std::printf("BENCH dovstream failed: the window was not shown\n");
        return 1;
    }
    // Every chart dock and the parameter tree shown.
    Utils::Charts::GenericChart* chart = window->chartPanel()->chart();
    for (int plot = 0; plot < chart->count(); ++plot) {
        if (QDockWidget* dock = chart->getDockChartItem(plot)) {
            if (!dock->toggleViewAction()->isChecked())
                dock->toggleViewAction()->trigger();
        }
    }
    if (!bench.bConnectSensorToPc(window)) {
        std::printf("BENCH dovstream failed: the window did not connect\n");
        return 1;
    }
    window->chartPanel()->intensityTimelineCombo()->setCurrentIndex(0);
    if (!bench.process.bWaitForLine(QStringLiteral("STREAM START"), 5000)) {
        std::printf("BENCH dovstream failed: the stream did not start\n");
        return 1;
    }
    MinuteMemory minutes(chart, streamMinutes);
    // Warm-up: the charts fill their history to its bound (900000 samples, 30 s of distances),
    // so that the rounds see the window as it runs for good.
    vRun(35000);

    // Every change of each output lamp (what the tool bar redraws).
    std::vector<int> lampChanges(size_t(window->outputActions().size()), 0);
    for (int lamp = 0; lamp < window->outputActions().size(); ++lamp)
        QObject::connect(window->outputActions().at(lamp), &QAction::changed, &app,
                         [&lampChanges, lamp]() { ++lampChanges[size_t(lamp)]; });
    // The simulator's output states switched; false when it did not confirm.
    const auto outputs = [&bench](bool switching) {
        const QString confirmation = switching ? QStringLiteral("OUTPUTS SWITCHING") : QStringLiteral("OUTPUTS STEADY");
        const int before = bench.process.oLines(confirmation).size();
        bench.process.vWrite(switching ? "outputs switching" : "outputs steady");
        const bool confirmed =
            QTest::qWaitFor([&]() { return bench.process.oLines(confirmation).size() > before; }, 5000);
        // The packets on their way still carry the states before.
        vRun(300);
        return confirmed;
    };
    // The share of one core the process used over one round.
    const auto share = [seconds]() {
        const double cpu = BenchCpu::dProcessSeconds();
        QElapsedTimer clock;
        clock.start();
        vRun(seconds * 1000);
        return (BenchCpu::dProcessSeconds() - cpu) * 100.0 * 1000.0 / double(clock.elapsed());
    };

    std::vector<double> switching;
    std::vector<double> steady;
    std::vector<double> ratios;
    double lampSeconds = 0;
    std::vector<int> switchingLampChanges(lampChanges.size(), 0);
    const double memoryBefore = double(Utils::Platform::ProcessMemory::privateBytes());
    const double heapBefore = double(Utils::Platform::ProcessMemory::heapBytes());
    const double historyBefore = dHistoryBytes(chart);
    const qint64 packetsBefore = window->liveData()->nPackets();
    QElapsedTimer wall;
    wall.start();
    // KALVIO_BENCH_PAINTS=1: what the first round of each kind painted.
    PaintTally paints;
    for (int round = 0; round < rounds; ++round) {
        if (!outputs(false)) {
            std::printf("BENCH dovstream failed: the simulator did not keep its outputs steady\n");
            return 1;
        }
        if (round == 0)
            paints.vStart();
        steady.push_back(share());
        if (round == 0)
            paints.vPrint("outputs steady");
        if (!outputs(true)) {
            std::printf("BENCH dovstream failed: the simulator did not switch its outputs\n");
            return 1;
        }
        const std::vector<int> changesBefore = lampChanges;
        QElapsedTimer clock;
        clock.start();
        if (round == 0)
            paints.vStart();
        switching.push_back(share());
        if (round == 0)
            paints.vPrint("outputs switching");
        lampSeconds += double(clock.elapsed()) / 1000.0;
        for (size_t lamp = 0; lamp < lampChanges.size(); ++lamp)
            switchingLampChanges[lamp] += lampChanges[lamp] - changesBefore[lamp];
        ratios.push_back(switching.back() / steady.back());
    }
    const double measured = double(wall.elapsed()) / 1000.0;
    const qint64 packets = window->liveData()->nPackets() - packetsBefore;
    const double memoryAfter = double(Utils::Platform::ProcessMemory::privateBytes());
    const double heapAfter = double(Utils::Platform::ProcessMemory::heapBytes());
    const double historyAfter = dHistoryBytes(chart);
    // KALVIO_BENCH_SHOT: a picture of the window as the stream left it.
    if (qEnvironmentVariableIsSet("KALVIO_BENCH_SHOT"))
        window->grab().save(qEnvironmentVariable("KALVIO_BENCH_SHOT"));
    const auto roundsText = [](const std::vector<double>& values) {
        QString text;
        for (double value : values)
            text += QString::asprintf(" %.1f", value);
        return text.trimmed().toStdString();
    };
    std::printf("BENCH dovstream_window_cpu_share_of_one_core %.1f %% target < 20 (outputs switching; rounds %s)\n",
                dMedian(switching), roundsText(switching).c_str());
    std::printf("BENCH dovstream_steady_outputs_cpu_share_of_one_core %.1f %% target < 20 (rounds %s)\n",
                dMedian(steady), roundsText(steady).c_str());
    std::printf("BENCH dov_switching_ratio %.2f x target <= 1.3 (median of %d alternating pairs; %s)\n",
                dMedian(ratios), rounds, roundsText(ratios).c_str());
    // The busiest lamp: at most one change a display frame.
    const int busiest = switchingLampChanges.empty()
        ? 0 : *std::max_element(switchingLampChanges.begin(), switchingLampChanges.end());
    std::printf("BENCH dovstream_output_lamp_changes_per_second %.1f /s target <= 60 (the busiest lamp, outputs switching)\n",
                lampSeconds > 0 ? double(busiest) / lampSeconds : 0.0);
    std::printf("BENCH dovstream_packets_per_second %.1f packets/s target >= 195\n", double(packets) / measured);
    std::printf("BENCH dovstream_private_memory_growth %.1f MB target < 30 (%.1f MB -> %.1f MB over %.0f s)\n",
                dMegabytes(memoryAfter - memoryBefore), dMegabytes(memoryBefore), dMegabytes(memoryAfter), measured);
    std::printf("BENCH dovstream_memory_growth_beside_chart_history %.1f MB target < 5 (history %.1f MB -> %.1f MB)\n",
                dMegabytes((memoryAfter - historyAfter) - (memoryBefore - historyBefore)), dMegabytes(historyBefore),
                dMegabytes(historyAfter));
    // The allocator's heaps alone (long histories are mappings of their own): what creeps when
    // the replots' large blocks are carved from the heap.
    std::printf("BENCH dovstream_heap_growth %.1f MB target < 2 (%.1f MB -> %.1f MB)\n",
                dMegabytes(heapAfter - heapBefore), dMegabytes(heapBefore), dMegabytes(heapAfter));
    // The stream runs on to its end: the memory must level off once the kept samples reach
    // their cap, between the half of the stream and its end.
    while (minutes.dMinutes() < streamMinutes + 1.0 / 30.0)
        vRun(1000);
    const int half = streamMinutes / 2;
    const double first = minutes.at(1);
    const double middle = minutes.at(half);
    const double last = minutes.at(streamMinutes);
    if (first <= 0 || middle <= 0 || last <= 0) {
        std::printf("BENCH dovstream_resident_memory_level failed: no resident memory read\n");
        return 0;
    }
    std::printf("BENCH dovstream_resident_memory_level %.1f MB target < 2 (growth from %d to %d minutes of "
                "streaming; resident %.1f MB at 1, %.1f MB at %d, %.1f MB at %d minutes; samples kept %s)\n",
                dMegabytes(last - middle), half, streamMinutes, dMegabytes(first), dMegabytes(middle), half,
                dMegabytes(last), streamMinutes, qPrintable(oKept(chart)));
    return 0;
}

// Idle processor load of one open connection: the Eskar window, shown at 1280 x 1024 (offscreen
// unless QT_QPA_PLATFORM says otherwise), connected through the program's channel to the
// simulated sensor on a pseudo-terminal, whose values do not change. With live data switched off
// the window should do nothing but wait; with it on, a poll whose values did not change should
// cost next to nothing. A second window then connects to a sensor sending the simulator's default
// moving distance, and is measured with live data on (a new segment and value each poll). The process's processor time (user + system, this process only: the
// simulator is a child of its own) is measured over a span of the running event loop
// (KALVIO_BENCH_SECONDS, default 5 s), as a share of one core, with live data on and off, and the
// polls the simulator received in each span (none are expected with live data off), and with live
// data on the context switches of the process (all its threads) per request the simulator received.
// KALVIO_BENCH_PAINTS=1 lists the widgets that painted with live data on. The processor time per
// poll is printed too, for bench/run's ratio to floor_idle (the least a poll needs, in bare Qt).
// Run alone: build/bench/bin/bench_eskar_idle (bench/run runs every benchmark).

#include "EskarBench.h"
#include "bench/BenchProcess.h"
#include "bench/PaintTally.h"
#include "plugins/framework/chartwindow/Ui_SensorWindow.h"
#include "utils/platform/Pause.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <sys/resource.h>

namespace {

// The status poll as the simulator logs it.
const char* const Poll = "RX 02 70 22";

int spanMs()
{
    return 1000 * (qEnvironmentVariableIsSet("KALVIO_BENCH_SECONDS")
                       ? qMax(1, qEnvironmentVariableIntValue("KALVIO_BENCH_SECONDS"))
                       : 5);
}

rusage processUsage()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage;
}

double cpuMs(const rusage& usage)
{
    return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3
        + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
}

long contextSwitches(const rusage& usage)
{
    return usage.ru_nvcsw + usage.ru_nivcsw;
}

struct Span
{
    double dCorePercent = -1.0;
    int nPolls = 0;
    int nRequests = 0;  // every request, the polls among them
    long nSwitches = 0;
    double dCpuMs = 0;
};

// The processor time a poll of the span cost, against floor_idle's.
void vPrintPerPoll(const char* name, const Span& span)
{
    if (span.nPolls > 0)
        std::printf("BENCH %s %.3f ms target info (%d polls)\n", name, span.dCpuMs / span.nPolls, span.nPolls);
}

// Only the event loop for ms: QTest::qWait would wake every 10 ms on its own.
void runEventLoop(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// The event loop runs for spanMs(); the share of one core the process used meanwhile.
Span measure(EskarTest::Bench& bench)
{
    const QString poll = QLatin1String(Poll);
    const QString request = QStringLiteral("RX ");
    const int pollsBefore = bench.process.oLines(poll).size();
    const int requestsBefore = bench.process.oLines(request).size();
    QElapsedTimer wall;
    const rusage before = processUsage();
    wall.start();
    runEventLoop(spanMs());
    const rusage after = processUsage();
    Span span;
    span.dCorePercent = 100.0 * (cpuMs(after) - cpuMs(before)) / double(wall.elapsed());
    span.nPolls = bench.process.oLines(poll).size() - pollsBefore;
    span.nRequests = bench.process.oLines(request).size() - requestsBefore;
    span.nSwitches = contextSwitches(after) - contextSwitches(before);
    span.dCpuMs = cpuMs(after) - cpuMs(before);
    return span;
}

void setLiveData(EskarTest::DeviceWindow* window, bool on)
{
    QAction* live = window->form()->actionEnable_live_data;
    if (live->isChecked() != on)
        live->trigger();
}

// Starts the simulator with the given commands and connects a shown window to it; whether it
// went online.
bool bConnected(EskarTest::Bench& bench, const QStringList& commands)
{
    // The connect's pauses are shortened; the spans themselves run at the real time scale.
    Utils::Platform::Pause::setTimeScale(0.1);
    bool ok = bench.bStart(commands);
    EskarTest::DeviceWindow* window = bench.window.get();
    if (ok) {
        window->resize(1280, 1024);
        window->show();
        ok = QTest::qWaitForWindowExposed(window);
    }
    if (ok) {
        bench.vConnect();
        ok = EskarTest::Bench::bRunUntil(
                 [window]() { return !window->bConnectPhase() && !window->bProgressShown(); }, 30000)
            && window->isOnline();
    }
    Utils::Platform::Pause::setTimeScale(1.0);
    // What the connect leaves for after its dialog (the tool bars enabled, the plots and the
    // window drawn anew) is no part of a span: two polls are answered first.
    const QString poll = QLatin1String(Poll);
    const int polls = bench.process.oLines(poll).size();
    return ok && EskarTest::Bench::bRunUntil([&]() { return bench.process.oLines(poll).size() >= polls + 2; }, 30000);
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("KALVIO_SOURCE_DIR"))
        qputenv("KALVIO_SOURCE_DIR", KALVIO_SOURCE_TREE);
    QApplication app(argc, argv);
    BenchProcess::vPrepare("bench_eskar_idle");
    // The simulator logs into a file: the log's pipe would wake this process for every poll.
    QTemporaryDir simulatorLogs;
    SimProcess::vSetLogFolder(simulatorLogs.path());

    EskarTest::Bench bench;
    // A steady value first (the line of a held value grows as time goes on), then the moving
    // value the simulator sends by default (a new segment and a new value box each poll).
    if (!bConnected(bench, {"delay 0", "distance mm 300"})) {
        std::printf("BENCH eskar_idle failed (not connected)\n");
        return 1;
    }
    EskarTest::DeviceWindow* window = bench.window.get();
    setLiveData(window, true);
    PaintTally paints;
    paints.vStart();
    const Span live = measure(bench);
    paints.vPrint("live data on");
    setLiveData(window, false);
    runEventLoop(500);  // the poll in flight ends
    const Span idle = measure(bench);
    if (!window->isOnline()) {
        std::printf("BENCH eskar_idle failed (the window went offline)\n");
        return 1;
    }
    std::fprintf(stderr, "bench_eskar_idle: %d s each; polls received: %d with live data on, %d with it off\n",
                 spanMs() / 1000, live.nPolls, idle.nPolls);
    std::printf("BENCH eskar_idle_cpu_live_data_on %.2f %% target < 0.4\n", live.dCorePercent);
    vPrintPerPoll("eskar_idle_cpu_per_poll_live_data_on", live);
    std::printf("BENCH eskar_idle_cpu_live_data_off %.2f %% target < 0.5\n", idle.dCorePercent);
    if (live.nRequests > 0)
        std::printf("BENCH eskar_idle_switches_per_request %.2f (%d requests with live data on)\n",
                    double(live.nSwitches) / live.nRequests, live.nRequests);
    // The first window stays connected with live data off (it does nothing, as measured above).
    window->hide();
    EskarTest::Bench moving;
    if (!bConnected(moving, {"delay 0"})) {
        std::printf("BENCH eskar_idle_moving failed (not connected)\n");
        return 0;
    }
    setLiveData(moving.window.get(), true);
    PaintTally movingPaints;
    movingPaints.vStart();
    const Span movingSpan = measure(moving);
    movingPaints.vPrint("live data on, moving value");
    std::fprintf(stderr, "bench_eskar_idle: %d polls received with a moving value\n", movingSpan.nPolls);
    std::printf("BENCH eskar_idle_cpu_live_data_on_moving %.2f %% target < 0.6\n", movingSpan.dCorePercent);
    vPrintPerPoll("eskar_idle_cpu_per_poll_moving", movingSpan);
    return 0;
}

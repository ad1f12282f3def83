// Read-all of the Eskar catalogue's parameters: the Eskar window, offscreen, connected through
// the program's channel to the simulated sensor on a pseudo-terminal (answer delay 0).
//
// The read-all runs at the real time scale (1) and is timed as the window runs it: under its
// progress dialog (the connect and the read-all command both show it). Its time is split into
//  - the fixed pauses the window is told to make, counted, not measured: 5 ms before every id
//    of the address map, 20 ms after each read request and 20 + 50 ms after its poll, 7 ms
//    after each repeated read;
//  - the simulator and the pseudo-terminal: the same frames sent straight to a second
//    simulator with the same pauses between them (a device woken after a pause answers more
//    slowly than one that is kept busy), only the exchanges timed;
//  - the system's lateness in ending a sleep, measured on the same pauses of that run (every
//    sleep of this machine ends some 0.1 to 0.25 ms late), times the window's sleeps;
//  - the rest, our own overhead: the channel's thread hand-overs, the waits, decoding, the
//    tree and the dialog's steps. It is also printed with the lateness left in.
// The overhead is given for the typical parameter: the median time between two read requests as
// the simulator received them, less its pauses, lateness and the simulator's median parameter,
// so that a rare stall of the machine (which lands in any one parameter) weighs the same on both
// sides. The mean over all parameters (every stall counted as ours) has the same target. The
// processor time of the window's thread per parameter is printed beside them.
// Run alone: build/bench/bin/bench_eskar_readall (bench/run runs every benchmark).
// A second read-all at time scale 0.2 checks the pause count: the difference of the two runs
// is 0.8 times the pauses.

#include "EskarBench.h"
#include "bench/BenchProcess.h"
#include "RawTerminal.h"
#include "morlix/PortSettings.h"
#include "morlix/SensorBasic.h"
#include "plugins/framework/iolink/IoLinkExchange.h"
#include "plugins/IoLinkEskarfamily/protocol/EskarFrames.h"
#include "utils/ProgressBarUi.h"
#include "utils/platform/Pause.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <QTest>
#include <cstdio>
#include <algorithm>
#include <sys/resource.h>
#include <memory>
#include <set>
#include <string>
#include <vector>

using CorvelSensorPlugin::Core::EskarFrames;
using CorvelSensorPlugin::Core::IoLinkExchange;
using Utils::Platform::Pause;

namespace {

constexpr double LinearScale = 0.2;

struct Run
{
    bool bOk = false;
    double dMs = 0.0;
    int nReads = 0;
    std::vector<std::string> oReadFrames;  // the read requests the simulator received
    int nIds = 0;                          // ids of the address map, each with its 5 ms pause
    double dFramesMs = 0.0;                // one parameter's three frames through the window
    std::vector<double> oGapsMs;           // between consecutive read requests, as the device saw them
    double dThreadCpuMs = 0.0;             // the window's thread on a processor during the read-all
};

// Processor time of the calling thread, ms.
double threadCpuMs()
{
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3
        + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
}

bool startSimulator(SimProcess& process)
{
    if (!process.bStart(QStringLiteral("kalvio-sim-iolink"), {"--device", SimProcess::oDeviceFile("eskar-laser.json")}))
        return false;
    process.vWrite("delay 0");
    return process.bWaitForLine(QStringLiteral("CMD delay 0 OK"));
}

// Connects the window at a short scale, then times one read-all at `scale`.
Run readAll(double scale)
{
    Run run;
    Pause::setTimeScale(0.1);
    EskarTest::Bench bench;
    if (!bench.bStart({"delay 0"}))
        return run;
    SimProcess& process = bench.process;
    EskarTest::DeviceWindow* window = bench.window.get();
    // The connect's progress dialog runs on after the connect; its end starts the live data.
    bench.vConnect();
    const bool settled = EskarTest::Bench::bRunUntil(
        [window]() { return !window->bConnectPhase() && !window->bProgressShown(); }, 30000);
    if (settled && window->isOnline() && window->bStopQuery()) {
        const int fetchesBefore = process.oLines(QStringLiteral("RX 02 73 27")).size();
        const int readsBefore = process.oLines(QStringLiteral("RX 05 ")).size();
        Pause::setTimeScale(scale);
        run.nIds = window->addressMap().size();
        const bool identifies = window->dMaximumRange() == 1010.0;  // would add the identity check
        // The simulator's log waits until the read-all is done: reading it is no work of the window.
        process.vWrite("stamps 1");
        const bool stamped = process.bWaitForLine(QStringLiteral("CMD stamps 1 OK"));
        process.vWrite("holdlog 1");
        const bool held = stamped && process.bWaitForLine(QStringLiteral("CMD holdlog 1 OK"));
        window->vShowDataFrameSenderUi(true);
        QElapsedTimer timer;
        const double cpuBefore = threadCpuMs();
        timer.start();
        window->bReadAllParameters();
        run.dMs = double(timer.nsecsElapsed()) / 1e6;
        run.dThreadCpuMs = threadCpuMs() - cpuBefore;
        // The simulator logs in order: once it has answered this command, every fetch is logged.
        process.vWrite("holdlog 0");
        if (held && process.bWaitForLine(QStringLiteral("CMD holdlog 0 OK"))) {
            run.nReads = process.oLines(QStringLiteral("RX 02 73 27")).size() - fetchesBefore;
            const QStringList reads = process.oLines(QStringLiteral("RX 05 ")).mid(readsBefore);
            qint64 previous = -1;
            for (QString line : reads) {
                // "RX <hex> OK T<us>"
                const qint64 stamp = line.section(QLatin1Char('T'), -1).toLongLong();
                if (previous >= 0)
                    run.oGapsMs.push_back(double(stamp - previous) / 1000.0);
                previous = stamp;
                line = line.mid(3).section(QLatin1Char(' '), 0, -3).remove(QLatin1Char(' '));
                run.oReadFrames.push_back(QByteArray::fromHex(line.toLatin1()).toStdString());
            }
            run.bOk = !identifies && window->isOnline() && run.nReads > 0
                && int(run.oReadFrames.size()) == run.nReads;
        }
        // The same frames through the window's transport alone (no pauses, no decoding, no tree).
        if (run.bOk) {
            constexpr int Rounds = 50;
            timer.restart();
            for (int i = 0; i < Rounds; ++i) {
                window->bSendFrame(run.oReadFrames.front(), false);
                window->bSendFrame(IoLinkExchange::oPollFrame(), true);
                window->oSendFrameAndRead(IoLinkExchange::oFetchFrame(), std::string());
            }
            run.dFramesMs = double(timer.nsecsElapsed()) / 1e6 / Rounds;
        }
        window->vShowDataFrameSenderUi(false);
        Pause::setTimeScale(0.1);
    }
    return run;
}

int repeatedReads(const Run& run)
{
    const std::set<std::string> distinct(run.oReadFrames.begin(), run.oReadFrames.end());
    return run.nReads - int(distinct.size());
}

// The fixed pauses of one read-all, ms per parameter read: 5 ms for every id, 20 + 20 + 50 ms
// for every read, and 7 ms for every read repeated (the same request sent twice).
double prescribedPausesMs(const Run& run)
{
    return (5.0 * run.nIds + 90.0 * run.nReads + 7.0 * repeatedReads(run)) / run.nReads;
}

// How many sleeps the window makes per parameter read: one per id, two per read (the waits
// before the poll and before the fetch), one per repeated read.
double sleepsPerParameter(const Run& run)
{
    return double(run.nIds + 2 * run.nReads + repeatedReads(run)) / run.nReads;
}

struct Reference
{
    double dExchangeMs = -1.0;  // the simulator's three answers, per parameter
    double dLatenessMs = 0.0;   // how late a sleep ends, per sleep
};

// The simulator's own time for the three frames of each parameter read (read request, poll,
// fetch), over the pseudo-terminal without our channel or window, with the read-all's pauses
// between them: ms per parameter, or -1.
Reference simulatorAnswers(const std::vector<std::string>& readFrames)
{
    Reference reference;
    SimProcess process;
    if (readFrames.empty() || !startSimulator(process))
        return reference;
    process.vWrite("holdlog 1");
    if (!process.bWaitForLine(QStringLiteral("CMD holdlog 1 OK")))
        return reference;
    RawTerminal terminal;
    if (!terminal.bOpen(process.oFirstLine()))
        return reference;
    bool ok = true;
    QElapsedTimer timer;
    qint64 nanoseconds = 0;
    qint64 lateNanoseconds = 0;
    const auto exchange = [&](const std::string& text, int pauseBeforeMs) {
        const QByteArray frame = QByteArray::fromStdString(text);
        timer.start();
        Pause::sleep(pauseBeforeMs);
        lateNanoseconds += timer.nsecsElapsed() - qint64(Pause::scaled(pauseBeforeMs)) * 1000000;
        timer.start();
        // The simulator writes each answer in one write.
        ok = ok && !terminal.oExchange(frame).isEmpty();
        nanoseconds += timer.nsecsElapsed();
    };
    Pause::setTimeScale(1.0);
    // The median parameter: a device that now and then answers late is not counted as ours,
    // while the window's time keeps every late answer (the overhead errs on the high side).
    std::vector<qint64> perParameter;
    for (const std::string& frame : readFrames) {
        const qint64 before = nanoseconds;
        exchange(frame, 5);
        exchange(IoLinkExchange::oPollFrame(), 20);
        exchange(IoLinkExchange::oFetchFrame(), 70);
        perParameter.push_back(nanoseconds - before);
    }
    terminal.vClose();
    process.vWrite("quit");
    if (ok) {
        std::sort(perParameter.begin(), perParameter.end());
        reference.dExchangeMs = double(perParameter.at(perParameter.size() / 2)) / 1e6;
        reference.dLatenessMs = double(lateNanoseconds) / 1e6 / double(3 * readFrames.size());
    }
    return reference;
}

// What one busy window costs (the read path shows one for each parameter's poll): shown and
// ended at once, ms each.
double busyWindowMs(QWidget* parent)
{
    constexpr int Rounds = 50;
    QElapsedTimer timer;
    timer.start();
    for (int i = 1; i <= Rounds; ++i) {
        Utils::ProgressBarUi waiter(parent);
        waiter.setModal(true);
        waiter.setShowUi(true);
        QTimer::singleShot(0, &waiter, [&waiter, i]() { waiter.exit(unsigned(i)); });
        waiter.exec(i);
    }
    return double(timer.nsecsElapsed()) / 1e6 / Rounds;
}

void print(const char* name, double value, const char* target)
{
    std::printf("BENCH %s %.3f ms target %s\n", name, value, target);
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("KALVIO_SOURCE_DIR"))
        qputenv("KALVIO_SOURCE_DIR", KALVIO_SOURCE_TREE);
    QApplication app(argc, argv);
    BenchProcess::vPrepare("bench_eskar_readall");

    const Run full = readAll(1.0);
    const Run scaled = readAll(LinearScale);
    if (!full.bOk || !scaled.bOk || full.nReads != scaled.nReads) {
        std::printf("BENCH eskar_readall failed (reads %d / %d)\n", full.nReads, scaled.nReads);
        return 1;
    }
    const double perFull = full.dMs / full.nReads;
    const double pauses = prescribedPausesMs(full);
    const double scaledPauses = (perFull - scaled.dMs / scaled.nReads) / (1.0 - LinearScale);
    const Reference reference = simulatorAnswers(full.oReadFrames);
    const double simulator = reference.dExchangeMs;
    const double lateness = reference.dLatenessMs * sleepsPerParameter(full);
    const double withLateness = perFull - pauses - (simulator >= 0.0 ? simulator : 0.0);
    const double meanOverhead = withLateness - lateness;
    // The typical parameter: the median time from one read request to the next as the device saw
    // it (one id, its read, poll and fetch: 5 + 20 + 70 ms of pauses in three sleeps), against the
    // simulator's median parameter. A gap with a skipped id or a repeated read lies above it.
    std::vector<double> gaps = full.oGapsMs;
    std::sort(gaps.begin(), gaps.end());
    const double medianGap = gaps.empty() ? -1.0 : gaps.at(gaps.size() / 2);
    const double overhead = medianGap - 95.0 - 3.0 * reference.dLatenessMs - (simulator >= 0.0 ? simulator : 0.0);
    QWidget parent;
    const double busy = busyWindowMs(&parent);
    std::fprintf(stderr, "bench_eskar_readall: a parameter's three frames through the window alone %.3f ms\n",
                 full.dFramesMs);
    std::fprintf(stderr,
                 "bench_eskar_readall: %d parameter reads of %d ids; %.1f ms at scale 1, %.1f ms at scale %.1f "
                 "(pauses by the difference %.3f ms per parameter); simulator and pseudo-terminal %.3f ms per "
                 "parameter%s; one busy window %.3f ms\n",
                 full.nReads, full.nIds, full.dMs, scaled.dMs, LinearScale, scaledPauses, simulator,
                 simulator >= 0.0 ? "" : " (not measured: overhead includes it)", busy);
    std::fprintf(stderr, "bench_eskar_readall: the window's thread on a processor %.3f ms per parameter\n",
                 full.dThreadCpuMs / full.nReads);
    std::fprintf(stderr, "bench_eskar_readall: %.2f sleeps per parameter, each ending %.3f ms late\n",
                 sleepsPerParameter(full), reference.dLatenessMs);
    print("eskar_readall_window_thread_cpu_per_parameter", full.dThreadCpuMs / full.nReads, "info");
    print("eskar_readall_per_parameter", perFull, "info");
    print("eskar_readall_fixed_pauses_per_parameter", pauses, "info");
    print("eskar_readall_simulator_per_parameter", simulator, "info");
    print("eskar_readall_sleep_lateness_per_parameter", lateness, "info");
    print("eskar_readall_overhead_with_lateness_per_parameter", withLateness, "info");
    print("eskar_readall_overhead_mean_per_parameter", meanOverhead, "< 1");
    print("eskar_readall_median_parameter", medianGap, "info");
    print("eskar_readall_overhead_per_parameter", overhead, "< 1");
    return 0;
}

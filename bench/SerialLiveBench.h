// One serial window of the second build with live data on, against its simulator on a
// pseudo-terminal: the window in its sub-window, shown at 1280 x 1024 (offscreen unless
// QT_QPA_PLATFORM says otherwise), connected as the user connects it (the port picked, "Sensor ->
// PC" in the direction dialog, the message answered), its live data on as a connect leaves it.
// The sensor's values do not change. The process's processor time (user + system, every thread;
// the simulator is a process of its own) over three spans of the running event loop of
// KALVIO_BENCH_SECONDS each (default 3 s), the median as a share of one core, beside the requests
// the simulator received a second. KALVIO_BENCH_PAINTS=1 lists the widgets that painted.
#pragma once

#include "PromptScript.h"
#include "SimProcess.h"
#include "bench/BenchCpu.h"
#include "bench/BenchProcess.h"
#include "bench/PaintTally.h"
#include "utils/platform/Pause.h"

#include <QAction>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMdiSubWindow>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace SerialLiveBench {

// Only the event loop for ms: QTest::qWait would wake every 10 ms on its own.
inline void vRunEventLoop(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// The process set up as the family tests set theirs up (test paths), quiet as every benchmark.
inline void vPrepare(const char* name)
{
    QStandardPaths::setTestModeEnabled(true);
    BenchProcess::vPrepare(name);
    // The simulator logs into a file: the log's pipe would wake this process for every request.
    static QTemporaryDir simulatorLogs;
    SimProcess::vSetLogFolder(simulatorLogs.path());
}

// rig: a SimWindowRig whose simulator and window were started; name: the benchmark's name in
// its lines. Returns the program's exit code.
template <class Rig>
int nRun(const char* name, Rig& rig)
{
    const int seconds = qEnvironmentVariableIsSet("KALVIO_BENCH_SECONDS")
        ? qMax(1, qEnvironmentVariableIntValue("KALVIO_BENCH_SECONDS"))
        : 3;
    if (!rig.window) {
        std::printf("BENCH %s failed (the simulator or the window did not start)\n", name);
        return 1;
    }
    rig.area.resize(1280, 1024);
    rig.area.show();
    if (auto* sub = qobject_cast<QMdiSubWindow*>(rig.window->parentWidget()))
        sub->showMaximized();
    if (!QTest::qWaitForWindowExposed(&rig.area)) {
        std::printf("BENCH %s failed (the window was not shown)\n", name);
        return 1;
    }
    // The connect's pauses are shortened; the spans run at the real time scale.
    Utils::Platform::Pause::setTimeScale(0.1);
    PromptScript prompts;
    prompts.answerButton(QMessageBox::Ok);
    rig.vPickPort(QStringLiteral("sensorToPc"));
    auto* live = rig.window->template findChild<QAction*>(QStringLiteral("actionEnable_live_data"));
    const bool connected = QTest::qWaitFor(
        [&rig, live]() { return rig.window && rig.window->bConnected() && rig.window->isOnline() && live && live->isChecked(); },
        30000);
    if (!connected) {
        std::printf("BENCH %s failed (not connected with live data on)\n", name);
        return 1;
    }
    Utils::Platform::Pause::setTimeScale(1.0);
    vRunEventLoop(2000);  // the chart fills its first view, the first polls' pop-ups are gone

    PaintTally paints;
    paints.vStart();
    std::vector<double> shares;
    const int requestsBefore = rig.sim.oLines(QStringLiteral("RX ")).size();
    QElapsedTimer wall;
    wall.start();
    for (int span = 0; span < 3; ++span) {
        const double cpu = BenchCpu::dProcessSeconds();
        QElapsedTimer clock;
        clock.start();
        vRunEventLoop(seconds * 1000);
        shares.push_back((BenchCpu::dProcessSeconds() - cpu) * 100.0 * 1000.0 / double(clock.elapsed()));
    }
    const double measured = double(wall.elapsed()) / 1000.0;
    const int requests = rig.sim.oLines(QStringLiteral("RX ")).size() - requestsBefore;
    paints.vPrint(name);
    if (!rig.window->isOnline()) {
        std::printf("BENCH %s failed (the window went offline)\n", name);
        return 1;
    }
    std::sort(shares.begin(), shares.end());
    std::printf("BENCH %s_cpu_share_of_one_core %.2f %% target < 2 (spans %.2f %.2f %.2f; %.1f requests/s)\n", name,
                shares[1], shares[0], shares[1], shares[2], double(requests) / measured);
    return 0;
}

} // namespace SerialLiveBench

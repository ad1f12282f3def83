// Start-up of the program as a user starts it: the real program from the build's program folder,
// with every shipped family's plug-in and catalogue there, offscreen, as at a first start (an
// empty settings folder). Timed from just before the program is started to its first window
// shown and painted, which a small generic plug-in (StartupProbe, loaded through
// QT_QPA_GENERIC_PLUGINS) notes in the program itself before it ends the program.
// One run first warms the file cache; the figure is the median of the runs after it. A start in
// which the program has not loaded every family's plug-in by then fails the benchmark.
// Each start of the program is followed by one of the floor (floor_startup, next to this
// benchmark: a bare Qt window with a menu, a tool bar, a dock holding a tree and a multi-document
// area), timed the same way; the ratio of the two medians is printed too. Beside the time, the
// processor time each start took (user and system, the program and what it started, up to its
// end just after the first paint), with the same medians and ratio.
// Run alone: build/bench/bin/bench_startup (bench/run runs every benchmark).
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <sys/resource.h>
#include <vector>

namespace {

// Starts of each, alternating: enough that a start slowed by whatever else the machine runs
// moves neither median.
constexpr int Runs = 15;

qint64 monotonicNs()
{
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// The processor time, in ms, of the children of this process that have ended.
double childrenCpuMs()
{
    rusage usage{};
    ::getrusage(RUSAGE_CHILDREN, &usage);
    return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3
        + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
}

// One start: ms to the first window, or -1 (the reason on the error output); *cpuMs takes the
// processor time of the start.
double startOnce(const QString& program, const QString& probeDir, QString* shown, QStringList* loaded,
                 double* cpuMs)
{
    QTemporaryDir scratch;
    const QString report = scratch.filePath(QStringLiteral("shown"));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("QT_PLUGIN_PATH"), probeDir);
    environment.insert(QStringLiteral("QT_QPA_GENERIC_PLUGINS"), QStringLiteral("kalviostartupprobe"));
    environment.insert(QStringLiteral("KALVIO_STARTUP_PROBE_FILE"), report);
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), scratch.filePath(QStringLiteral("config")));
    environment.remove(QStringLiteral("KALVIO_EXTRA_PORTS"));
    environment.remove(QStringLiteral("KALVIO_TIME_SCALE"));
    QProcess process;
    process.setProcessEnvironment(environment);
    // The program's own log lines are no part of the figure.
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    const double cpuBefore = childrenCpuMs();
    const qint64 started = monotonicNs();
    process.start(program, QStringList());
    if (!process.waitForFinished(30000)) {
        std::fprintf(stderr, "bench_startup: %s did not show a window within 30 s\n", qPrintable(program));
        process.kill();
        process.waitForFinished();
        return -1.0;
    }
    *cpuMs = childrenCpuMs() - cpuBefore;
    QFile file(report);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "bench_startup: the program ended (code %d) without showing a window\n",
                     process.exitCode());
        return -1.0;
    }
    const QList<QByteArray> lines = file.readAll().split('\n');
    const QByteArray line = lines.value(0).trimmed();
    *shown = QString::fromUtf8(line.mid(line.indexOf(' ') + 1));
    *loaded = QString::fromUtf8(lines.value(1)).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    return double(line.left(line.indexOf(' ')).toLongLong() - started) / 1e6;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QString bin = qEnvironmentVariableIsEmpty("KALVIO_BIN_DIR") ? QStringLiteral(KALVIO_BUILD_BIN_DIR)
                                                                       : qEnvironmentVariable("KALVIO_BIN_DIR");
    const QString program = QDir(bin).filePath(QStringLiteral("Kalvio"));
    QStringList families;
    // Every family plug-in of the program folder (its shared libraries are lib*.so), whether its
    // catalogue lies beside it or in a folder of its own.
    for (const QString& plugin : QDir(bin).entryList({QStringLiteral("*.so")}, QDir::Files)) {
        if (!plugin.startsWith(QLatin1String("lib")))
            families << QFileInfo(plugin).completeBaseName();
    }
    if (!QFile::exists(program)) {
        std::printf("BENCH startup_first_window skipped: %s missing\n", qPrintable(program));
        return 0;
    }
    const QString floor = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("floor_startup"));
    const bool withFloor = QFile::exists(floor);
    const QString probes = QStringLiteral(KALVIO_STARTUP_PROBE_DIR);
    QString shown;
    std::vector<double> times;
    std::vector<double> floorTimes;
    std::vector<double> cpu;
    std::vector<double> floorCpu;
    for (int run = 0; run <= Runs; ++run) {
        QStringList loaded;
        double cpuMs = 0.0;
        const double ms = startOnce(program, probes, &shown, &loaded, &cpuMs);
        if (ms < 0.0) {
            std::printf("BENCH startup_first_window failed\n");
            return 1;
        }
        QStringList missing;
        for (const QString& family : families)
            if (!loaded.contains(family + QStringLiteral(".so")))
                missing << family;
        if (!missing.isEmpty()) {
            std::fprintf(stderr, "bench_startup: not loaded when the window showed: %s\n",
                         qPrintable(missing.join(QLatin1Char(' '))));
            std::printf("BENCH startup_first_window failed: %d of %d families not loaded\n", missing.size(),
                        families.size());
            return 1;
        }
        QString floorShown;
        QStringList floorLoaded;
        double floorCpuMs = 0.0;
        const double floorMs = withFloor ? startOnce(floor, probes, &floorShown, &floorLoaded, &floorCpuMs) : 0.0;
        if (run > 0) {  // the first run warms the file cache
            times.push_back(ms);
            cpu.push_back(cpuMs);
            if (floorMs > 0.0) {
                floorTimes.push_back(floorMs);
                floorCpu.push_back(floorCpuMs);
            }
        }
    }
    std::sort(times.begin(), times.end());
    std::fprintf(stderr, "bench_startup: %d families in %s (%s); first window \"%s\"; %d starts: %.1f to %.1f ms\n",
                 families.size(), qPrintable(bin), qPrintable(families.join(QLatin1Char(' '))), qPrintable(shown),
                 Runs, times.front(), times.back());
    const double median = times.at(times.size() / 2);
    std::sort(cpu.begin(), cpu.end());
    const double cpuMedian = cpu.at(cpu.size() / 2);
    std::printf("BENCH startup_first_window %.1f ms target < 150\n", median);
    std::printf("BENCH startup_cpu %.1f ms target info\n", cpuMedian);
    if (floorTimes.size() != times.size()) {
        std::printf("BENCH startup_ratio skipped: the floor %s did not show its window\n", qPrintable(floor));
        return 0;
    }
    std::sort(floorTimes.begin(), floorTimes.end());
    const double floorMedian = floorTimes.at(floorTimes.size() / 2);
    std::printf("BENCH startup_floor_first_window %.1f ms (%.1f to %.1f)\n", floorMedian, floorTimes.front(),
                floorTimes.back());
    std::printf("BENCH startup_ratio %.2f x target <= 1.8\n", median / floorMedian);
    std::sort(floorCpu.begin(), floorCpu.end());
    const double floorCpuMedian = floorCpu.at(floorCpu.size() / 2);
    std::printf("BENCH startup_floor_cpu %.1f ms (%.1f to %.1f)\n", floorCpuMedian, floorCpu.front(), floorCpu.back());
    if (floorCpuMedian > 0.0)
        std::printf("BENCH startup_cpu_ratio %.2f x target <= 2.5\n", cpuMedian / floorCpuMedian);
    return 0;
}

#pragma once

// How the live chart's floors run, as bench_genericchart runs the product's chart: one sample per
// signal and millisecond in real time, handed over by a 10 ms timer, to a chart of the floor's
// own (a QWidget with vStart(time), vAppend(signal, value, time) and vDrawNew()). A first short
// run loads the one-time caches; then the processor time of the process per second of data is
// printed as the BENCH line `name`. KALVIO_BENCH_SECONDS sets the length (default 30 s of data);
// KALVIO_BENCH_SHOT names a PNG file for a picture of the chart at the end.
#include "../BenchCpu.h"

#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPixmap>
#include <QTimer>
#include <QWindow>

#include <cmath>
#include <cstdio>
#include <memory>

namespace FloorChartRun {

const int signalCount = 4;

template <class Chart>
void feed(Chart& chart, int count)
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
                chart.vAppend(k, 100 * std::sin(next / 500.0 + k), start + next);
        }
        chart.vDrawNew();
        if (next >= count)
            loop.quit();
    });
    ticks.start(10);
    loop.exec();
    QApplication::processEvents();
}

template <class Chart>
std::unique_ptr<Chart> shownChart()
{
    auto chart = std::make_unique<Chart>();
    chart->vStart(double(QDateTime::currentMSecsSinceEpoch()));
    chart->show();
    QElapsedTimer wait;
    wait.start();
    while ((!chart->windowHandle() || !chart->windowHandle()->isExposed()) && wait.elapsed() < 5000)
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    return chart;
}

template <class Chart>
int run(int argc, char** argv, const char* name)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int seconds = qEnvironmentVariableIsSet("KALVIO_BENCH_SECONDS")
        ? qMax(1, qEnvironmentVariableIntValue("KALVIO_BENCH_SECONDS"))
        : 30;
    {
        // As in the product's benchmark: a first short run loads the one-time caches.
        auto warmUp = shownChart<Chart>();
        feed(*warmUp, 2000);
    }
    QApplication::processEvents();
    auto chart = shownChart<Chart>();
    feed(*chart, 20);
    const double before = BenchCpu::dProcessSeconds();
    feed(*chart, seconds * 1000);
    const double cpu = BenchCpu::dProcessSeconds() - before;
    std::printf("BENCH %s %.2f ms\n", name, cpu * 1000.0 / seconds);
    // KALVIO_BENCH_SHOT names a PNG file for a picture of the chart as the feed left it.
    if (qEnvironmentVariableIsSet("KALVIO_BENCH_SHOT"))
        chart->grab().save(qEnvironmentVariable("KALVIO_BENCH_SHOT"));
    return 0;
}

} // namespace FloorChartRun

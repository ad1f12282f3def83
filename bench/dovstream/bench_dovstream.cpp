// The continuous stream of a networked laser sensor at its highest rate (30 kHz: 200 packets of
// 150 records a second), handed over in real time in 1448-byte TCP segments: cut into packets,
// decoded, drawn on a shown four-plot chart (intensity and distance of every record) and written
// to the measurement log with one write per packet, as a connected window does it. The chart
// takes each packet as one batch of appends. Reports the CPU time of the whole process as
// a share of one core. KALVIO_BENCH_SECONDS sets the length of the run (default 10 s).
#include "DovLiveData.h"
#include "DovLog.h"
#include "DovPackets.h"
#include "DovStream.h"
#include "bench/BenchCpu.h"
#include "utils/charts/generic/GenericChart.h"

#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <memory>

using namespace CorvelSensorPlugin::Core;
using Utils::Charts::GenericChart;

namespace {

struct Receiver
{
    DovLiveData live;
    int packets = 0;

    Receiver(GenericChart* chart, DovLog* log)
        : live(DovModel::Tesk, chart, log)
    {
    }

    void vReceive(const QByteArray& bytes) { packets += live.nTakeStream(bytes); }
};

// Hands over `count` packets at 200 a second, as 1448-byte segments whose time has come.
void feed(Receiver& receiver, int count)
{
    QByteArray all;
    for (int i = 0; i < 50; ++i) {
        QByteArray packet = DovPackets::oContinuous(quint16(i * 300));
        DovPackets::vPut(packet, 66, 30);  // the measuring range 30 .. 130
        DovPackets::vPut(packet, 68, 100);
        all += packet;
    }
    const qint64 bytesPerMs = DovStream::kPacketSize / 5;
    const qint64 total = qint64(count) * DovStream::kPacketSize;
    qint64 sent = 0;
    QElapsedTimer clock;
    clock.start();
    QEventLoop loop;
    QTimer ticks;
    ticks.setTimerType(Qt::PreciseTimer);
    QObject::connect(&ticks, &QTimer::timeout, &loop, [&]() {
        const qint64 due = qMin(total, clock.elapsed() * bytesPerMs);
        while (due - sent >= 1448 || (due == total && sent < total)) {
            const qint64 at = sent % all.size();
            const int size = int(std::min<qint64>({1448, total - sent, all.size() - at}));
            receiver.vReceive(all.mid(int(at), size));
            sent += size;
        }
        if (sent >= total)
            loop.quit();
    });
    ticks.start(5);
    loop.exec();
    QApplication::processEvents();
}

std::unique_ptr<GenericChart> shownChart()
{
    auto chart = std::make_unique<GenericChart>(4, nullptr, nullptr, false, false);
    for (int k = 0; k < 4; ++k) {
        chart->AddLayoutRow(1);
        chart->setScale(k, 0, 150);
    }
    chart->UpdateLayout();
    chart->resize(1200, 1000);
    chart->show();
    QTest::qWaitForWindowExposed(chart.get());
    return chart;
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int seconds = qEnvironmentVariableIsSet("KALVIO_BENCH_SECONDS")
        ? qMax(1, qEnvironmentVariableIntValue("KALVIO_BENCH_SECONDS"))
        : 10;
    QTemporaryDir folder;
    {
        auto warmUp = shownChart();
        DovLog log(folder.path());
        Receiver receiver(warmUp.get(), &log);
        feed(receiver, 200);
    }
    auto chart = shownChart();
    DovLog log(folder.path());
    Receiver receiver(chart.get(), &log);
    const double cpuBefore = BenchCpu::dProcessSeconds();
    feed(receiver, seconds * 200);
    const double share = (BenchCpu::dProcessSeconds() - cpuBefore) * 100.0 / seconds;
    std::printf("BENCH dovstream_packets %d of %d\n", receiver.packets, seconds * 200);
    std::printf("BENCH dovstream_cpu_share_of_one_core %.1f %% target < 25\n", share);
    return receiver.packets == seconds * 200 ? 0 : 1;
}

// The rule the polls of a connected IO-Link window keep to, on the ultrasonic family's window
// against the simulated master: the poll loop and the identity watchdog run independently, and
// the third unanswered poll takes the window offline, tells the user once and runs one connection
// check, whether the watchdog is due or not.
#include "tst_iolink_examples.h"

#include "PromptScript.h"
#include "SensorWindow.h"
#include "SensorWindowBench.h"
#include "morlix/SensorBasic.h"

#include <QRegularExpression>
#include <QtTest>

using namespace IoLinkExamples;

namespace {

// The window with the direction dialog answered "Sensor -> PC".
class DeviceWindow : public CorvelSensorPlugin::Core::SensorWindow
{
public:
    using SensorWindow::SensorWindow;
    int nAskConnectionDirection() override { return 1; }
};

Morlix::SensorBasic sensor()
{
    Morlix::SensorBasic entry;
    entry.setName("Ubrin 1000");
    return entry;
}

} // namespace

void TestIoLinkExamples::thirdMissedPollGoesOffline()
{
    PromptScript prompts;
    SensorWindowBench<DeviceWindow> bench;
    QVERIFY(bench.bStart(QStringLiteral("kalvio-sim-iolink"), QStringLiteral("ubrin-ultrasonic.json"), {},
                         [] { return new DeviceWindow(sensor()); }));
    bench.vConnect();
    QVERIFY(bench.window->isOnline());
    // The master falls silent as the watchdog's identification begins (its first frame).
    QVERIFY(bench.bCommand("silenton 03 51 12 01"));
    QVERIFY(bench.process.bWaitForLine(QStringLiteral("SILENT"), 60000));
    // The frames from the one that silenced it on.
    const QStringList log = bench.process.oLines();
    const int from = log.mid(0, log.indexOf(QStringLiteral("SILENT"))).filter(QRegularExpression(QStringLiteral("^RX "))).size() - 1;
    QVERIFY(bench.bRunUntil([&]() { return !bench.window->isOnline(); }, 120000));
    // The polls go on while the identification waits; the third unanswered one takes the window
    // offline with one connection check: the identification that had begun and that check, not a
    // watchdog's eleven identifications.
    const QStringList frames = bench.framesReceived(from);
    const bool thirdPollDecides = frames.count(QStringLiteral("02 22")) >= 3 && frames.count(QStringLiteral("03 12 01")) <= 3;
    QVERIFY2(thirdPollDecides, qPrintable(frames.join(QStringLiteral(" | "))));
}

// The temperature sensors' window connected through the program's serial channel to the simulated
// sensor on a pseudo-terminal, the user's way: the port picked, the direction dialog and the
// message boxes answered. The identification at 38400 Bd only, up to twelve times; the poll (the
// temperature four times, then the outputs' state), the chart and the LEDs.
#include "PromptScript.h"
#include "SensorWindow.h"
#include "SlashWindowRig.h"

#include "utils/charts/ValueOverTime.h"
#include "utils/charts/variants/SimpleTimeChart.h"

#include <QAction>
#include <QLoggingCategory>
#include <QtTest>

using namespace CorvelSensorPlugin::Core;

namespace {

const char kModel[] = "TT 1-25";
using Rig = SlashWindowRig<SensorWindow>;

} // namespace

class TestTamsaDevice : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QLoggingCategory::setFilterRules(QStringLiteral("qt.svg.warning=false"));
    }
    void identification_data();
    void identification();
    void liveData_data();
    void liveData();
};

// The version request at 38400 Bd, until the sensor answers or twelve went unanswered.
void TestTamsaDevice::identification_data()
{
    QTest::addColumn<QStringList>("knobs");
    QTest::addColumn<bool>("connects");
    QTest::addColumn<int>("requests");
    QTest::newRow("answers") << QStringList{} << true << 1;
    QTest::newRow("silent") << QStringList{"--silent"} << false << 12;
    QTest::newRow("another group") << QStringList{"--group", "27"} << false << 1;
}

void TestTamsaDevice::identification()
{
    QFETCH(QStringList, knobs);
    QFETCH(bool, connects);
    QFETCH(int, requests);
    Rig rig;
    QVERIFY(rig.bStart(QStringLiteral("tamsa-temperature.json"), kModel, knobs));
    PromptScript prompts;
    prompts.answerButton(QMessageBox::Ok);
    rig.vPickPort(QStringLiteral("sensorToPc"));
    QTRY_VERIFY_WITH_TIMEOUT(!prompts.requests.isEmpty(), 30000);
    QCOMPARE(rig.window->bConnected(), connects);
    QTRY_COMPARE(rig.received(QStringLiteral("/000V49.")).size(), requests);
    for (const QString& line : rig.received(QStringLiteral("/000V49.")))
        QVERIFY2(line.contains(QLatin1String("@38400")), qPrintable(line));
    if (connects) {
        QCOMPARE(rig.window->firmware(), QStringLiteral("3"));
        QCOMPARE(rig.window->windowTitle(), QStringLiteral("%1 fw: 3 (%2 - Baud 38400)").arg(kModel, rig.port()));
    } else {
        QCOMPARE(rig.window->windowTitle(), QStringLiteral("%1 (Offline)").arg(kModel));
    }
}

// Live data on: "/020D0e0C." four times, then "/010WD0D."; the chart takes the measured
// temperature (or the other one), the LEDs the output bits ("01": output 1 lit).
void TestTamsaDevice::liveData_data()
{
    QTest::addColumn<bool>("measured");
    QTest::addColumn<double>("value");
    QTest::newRow("measured temperature") << true << 25.3;
    QTest::newRow("the other temperature") << false << 24.5;
}

void TestTamsaDevice::liveData()
{
    QFETCH(bool, measured);
    QFETCH(double, value);
    Rig rig;
    QVERIFY(rig.bStart(QStringLiteral("tamsa-temperature.json"), kModel));
    PromptScript prompts;
    prompts.answerButton(QMessageBox::Ok);
    rig.vPickPort(QStringLiteral("sensorToPc"));
    QTRY_VERIFY_WITH_TIMEOUT(rig.window->bConnected() && rig.window->isOnline(), 30000);
    rig.window->vSetReadsMeasuredTemperature(measured);
    rig.window->findChild<QAction*>(QStringLiteral("actionEnable_live_data"))->trigger();
    const auto polls = [&rig]() {
        QStringList seen;
        for (const QString& line : rig.sim.oLines(QStringLiteral("RX /0"))) {
            if (line.startsWith(QLatin1String("RX /020D0e0C.")) || line.startsWith(QLatin1String("RX /010WD0D.")))
                seen << line.section(QLatin1Char(' '), 1, 1);
        }
        return seen;
    };
    QTRY_VERIFY_WITH_TIMEOUT(polls().size() >= 10, 30000);
    const QString status = QStringLiteral("/020D0e0C.");
    const QString outputs = QStringLiteral("/010WD0D.");
    QCOMPARE(polls().mid(0, 10), (QStringList{status, status, status, status, outputs, status, status, status, status,
                                              outputs}));
    QTRY_VERIFY(rig.window->chart()->poData()->size() >= 4);
    QCOMPARE(rig.window->chart()->poData()->oLast().y(), value);
    QTRY_VERIFY(rig.window->findChild<QAction*>(QStringLiteral("actionOutput_1"))->isEnabled());
    QVERIFY(!rig.window->findChild<QAction*>(QStringLiteral("actionOutput_2"))->isEnabled());
}

QTEST_MAIN(TestTamsaDevice)
#include "tst_tamsa_device.moc"

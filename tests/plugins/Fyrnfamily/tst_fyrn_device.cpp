// The colour sensors' window connected through the program's serial channel to the simulated
// sensor on a pseudo-terminal, the user's way: the port picked in the port list, the direction
// chosen in its dialog, the message boxes answered. The firmware code checked against the
// catalogue's list, the title with the code, and the generation the code tells.
#include "PromptScript.h"
#include "SensorWindow.h"
#include "SlashWindowRig.h"

#include "morlix/Globals.h"

#include <QLoggingCategory>
#include <QToolBar>
#include <QtTest>

using namespace CorvelSensorPlugin::Core;

namespace {

// Catalogue rates 9600;19200;38400, group 20, types 40 and 41, firmware codes 3, 4, 10 and 11.
// The simulated sensor answers at 19200 with code 3 and type 40.
const char kDigital[] = "FY 20-C3";
const char kDevice[] = "fyrn-colour.json";

const char kMismatch[] = "The connected sensor does not match currently selected sensor, please try again with "
                         "the proper sensor";

using Rig = SlashWindowRig<SensorWindow>;

} // namespace

class TestFyrnDevice : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void identification_data();
    void identification();
};

void TestFyrnDevice::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QLoggingCategory::setFilterRules(QStringLiteral("qt.svg.warning=false"));
    Morlix::Globals::setLanguage("en");
}

// "Sensor -> PC" and "PC -> Sensor": the version request at each rate from the last, the code
// of the answer on the list (or the usual mismatch warning), its number in the title.
void TestFyrnDevice::identification_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("knobs");
    QTest::addColumn<bool>("connects");
    QTest::addColumn<QString>("firmware");  // the title's " fw: " part
    QTest::addColumn<bool>("newGeneration");
    QTest::newRow("old code") << "sensorToPc" << QStringList() << true << "3" << false;
    QTest::newRow("code 10") << "sensorToPc" << QStringList{"--firmware", "8A"} << true << "10" << true;
    QTest::newRow("code 11, PC to sensor") << "pcToSensor" << QStringList{"--firmware", "8B"} << true << "11" << true;
    QTest::newRow("code not listed") << "sensorToPc" << QStringList{"--firmware", "85"} << false << "" << false;
    QTest::newRow("type not listed") << "sensorToPc" << QStringList{"--type", "42"} << false << "" << false;
}

void TestFyrnDevice::identification()
{
    QFETCH(QString, button);
    QFETCH(QStringList, knobs);
    QFETCH(bool, connects);
    QFETCH(QString, firmware);
    QFETCH(bool, newGeneration);
    Rig rig;
    QVERIFY(rig.bStart(QLatin1String(kDevice), kDigital, knobs));
    PromptScript prompts;
    prompts.answerButton(QMessageBox::Ok);
    rig.vPickPort(button);
    QTRY_VERIFY_WITH_TIMEOUT(!prompts.requests.isEmpty() && rig.received(QStringLiteral("/000V49.")).size() >= 2,
                             20000);
    if (!connects) {
        QTRY_VERIFY_WITH_TIMEOUT(prompts.messages().contains(QLatin1String(kMismatch)), 20000);
        QCOMPARE(rig.window->bConnected(), false);
        QCOMPARE(rig.combo()->currentIndex(), 0);
        QCOMPARE(rig.window->windowTitle(), QStringLiteral("%1 (Offline)").arg(kDigital));
        return;
    }
    QTRY_VERIFY2_WITH_TIMEOUT(rig.window->bConnected() && rig.window->isOnline(),
                              qPrintable((rig.received(QString()) + prompts.messages()).join(QLatin1Char('\n'))), 20000);
    QCOMPARE(rig.received(QStringLiteral("/000V49.")),
             (QStringList{"RX /000V49. @38400 IGNORED", "RX /000V49. @19200"}));
    QCOMPARE(rig.window->nFirmware(), firmware.toInt());
    QCOMPARE(rig.window->bNewDeviceGeneration(), newGeneration);
    QCOMPARE(rig.window->windowTitle(), QStringLiteral("%1 fw: %2 (%3 - Baud 19200)").arg(kDigital, firmware, rig.port()));
    QVERIFY(rig.window->findChild<QToolBar*>(QStringLiteral("sensorOperationsToolbar"))->isEnabled());
}

QTEST_MAIN(TestFyrnDevice)
#include "tst_fyrn_device.moc"

// The program's network search finds the simulated TESK sensor and connects to it: the device
// manager's discovery (over UDP, inside a network namespace of the test's own), the plug-in
// loaded from the program folder, its window opened by the device manager and connected to the
// simulated sensor at the address the discovery reported.
#include "SimProcess.h"

#include "app/devicemanager/DeviceManager.h"
#include "morlix/PluginManager.h"
#include "utils/TSingleton.h"

#include <QLineEdit>
#include <QLoggingCategory>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using AppCore::DeviceManagerSystem::DeviceManager;

namespace {

// The address the simulated sensor reports in its discovery answer.
const QString kSensorAddress = QStringLiteral("10.200.79.50");

} // namespace

class TestDovSearch : public QObject
{
    Q_OBJECT
private slots:
    void searchFindsAndConnects();
};

void TestDovSearch::searchFindsAndConnects()
{
    if (!SimProcess::bInTestNamespace())
        QSKIP("not inside the test network namespace (see in-netns.sh)");
    QLoggingCategory::setFilterRules(QStringLiteral("qt.svg.warning=false"));
    QTemporaryDir work;
    QVERIFY(QDir::setCurrent(work.path()));
    // The sensor's address on the namespace's second interface.
    QProcess ip;
    ip.start(QStringLiteral("ip"), {"addr", "add", kSensorAddress + "/24", "dev", "kv1"});
    ip.waitForFinished(5000);
    if (ip.exitCode() != 0)
        QSKIP("the sensor's address cannot be added in this namespace");

    SimProcess responder;
    QVERIFY(responder.bStart(QStringLiteral("kalvio-sim-kora"),
                             {QStringLiteral("--device"), SimProcess::oDeviceFile(QStringLiteral("kora-tesk.json"))}));
    SimProcess sensor;
    QVERIFY(sensor.bStart(QStringLiteral("kalvio-sim-dov"),
                          {QStringLiteral("--device"), SimProcess::oDeviceFile(QStringLiteral("dov-tesk.json")),
                           QStringLiteral("--address"), kSensorAddress}));
    QCOMPARE(sensor.oFirstLine(), QStringLiteral("READY 10.200.79.50:3000"));

    QMdiArea area;
    Morlix::PluginManager* plugins = TSingleton<Morlix::PluginManager>::instance();
    plugins->vSetPluginsSpace(&area);
    plugins->vSetPluginsPaths(QStringList() << QDir(qEnvironmentVariable("KALVIO_BIN_DIR")).canonicalPath());
    QVERIFY(plugins->oSensorMap().count("Dovfamily"));

    DeviceManager* manager = TSingleton<DeviceManager>::instance();
    manager->vSetSensorCatalogue(plugins->oSensorMap());
    manager->vSetSearching(true);
    manager->vStartSensorScan(1);
    QTRY_VERIFY_WITH_TIMEOUT(manager->oDiscoveredSensors().contains(QStringLiteral("Dovfamily")), 10000);

    manager->vConnectDirectToSesnsor(false, QStringLiteral("TESK"), kSensorAddress);
    QCOMPARE(area.subWindowList().size(), 1);
    auto* window = qobject_cast<QMainWindow*>(area.subWindowList().first()->widget());
    QVERIFY(window);
    auto* button = window->findChild<QPushButton*>(QStringLiteral("connectButton"));
    QVERIFY(button);
    QCOMPARE(button->text(), QStringLiteral("Disconnect"));
    QVERIFY(window->findChild<QPushButton*>(QStringLiteral("networkButton"))->isEnabled());
    QCOMPARE(window->findChild<QLineEdit*>(QStringLiteral("ipAddress"))->text(), kSensorAddress);
    QVERIFY(window->windowTitle().startsWith(QStringLiteral("TESK1/50 (10.200.79.50)")));
    QVERIFY(sensor.bWaitForLine(QStringLiteral("REQ \"get /peak \""), 5000));

    area.closeAllSubWindows();
    responder.vWrite("quit");
    sensor.vWrite("quit");
}

QTEST_MAIN(TestDovSearch)
#include "tst_dov_search.moc"

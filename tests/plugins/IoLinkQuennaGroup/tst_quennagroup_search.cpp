// The program's device search over a pseudo-terminal, once per simulated device of the group:
// the master's probe reads the device's identity bytes, the find is listed under the device's
// own plug-in with its model, and a double click opens that plug-in's window, which identifies
// the device and reads its parameter record.
#include "ProgramFolderTest.h"
#include "SimProcess.h"

#include "app/MainWindow.h"
#include "app/devicemanager/DeviceDetectedGui.h"
#include "app/devicemanager/DeviceDetectedUi.h"
#include "app/devicemanager/DeviceManager.h"
#include "morlix/SensorBasic.h"
#include "utils/TSingleton.h"

#include <QLoggingCategory>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTreeWidget>
#include <memory>

using AppCore::DeviceManagerSystem::DeviceDetectedGui;
using AppCore::DeviceManagerSystem::DeviceManager;

class TestQuennaGroupSearch : public ProgramFolderTest
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void eachDeviceOpensItsOwnFamily_data();
    void eachDeviceOpensItsOwnFamily();

private:
    QTreeWidget* poFound() const { return m_poWindow->poDetectedDock()->poUi()->treeWidget; }

    std::unique_ptr<AppCore::MainWindow> m_poWindow;
};

void TestQuennaGroupSearch::initTestCase()
{
    QLoggingCategory::setFilterRules(QStringLiteral("qt.svg.warning=false"));
    QCoreApplication::setApplicationName(QStringLiteral("Kalvio2"));
    QVERIFY(bSetUpProgramFolder());
    m_poWindow = std::make_unique<AppCore::MainWindow>(nullptr, qEnvironmentVariable("KALVIO_PROGRAM_DIR"));
    m_poWindow->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_poWindow.get()));
    m_poWindow->connectDeviceClickedSlot();
}

void TestQuennaGroupSearch::cleanupTestCase()
{
    m_poWindow.reset();
    qunsetenv("KALVIO_EXTRA_PORTS");
    vTearDownProgramFolder();
}

void TestQuennaGroupSearch::eachDeviceOpensItsOwnFamily_data()
{
    QTest::addColumn<QString>("device");
    QTest::addColumn<QString>("plugin");
    QTest::addColumn<QString>("model");
    QTest::newRow("Quenna") << "quenna-reflex.json" << "IoLinkQuennafamily" << "QN 110";
    QTest::newRow("Ulvar16") << "quenna-ulvar16.json" << "IoLinkUlvar16family" << "UV 16-200";
    QTest::newRow("Ulvar16Teach") << "quenna-ulvar16teach.json" << "IoLinkUlvar16Teachfamily" << "UV 16-T400";
    QTest::newRow("Lirva") << "quenna-lirva.json" << "IoLinkLirvafamily" << "LV 30";
}

void TestQuennaGroupSearch::eachDeviceOpensItsOwnFamily()
{
    QFETCH(QString, device);
    QFETCH(QString, plugin);
    QFETCH(QString, model);
    SimProcess sim;
    QVERIFY(sim.bStart(QStringLiteral("kalvio-sim-iolink"), {QStringLiteral("--device"), SimProcess::oDeviceFile(device)}));
    const QString port = sim.oFirstLine();
    // The only port of this search: the master's USB adapter on the pseudo-terminal.
    qputenv("KALVIO_EXTRA_PORTS", (port + QStringLiteral("=FTDI")).toLocal8Bit());

    // The user starts a search (it empties the list) and stops it once a device is listed.
    DeviceDetectedGui* dock = m_poWindow->poDetectedDock();
    DeviceManager* manager = TSingleton<DeviceManager>::instance();
    QSignalSpy stopped(dock, &DeviceDetectedGui::vStopSearch);
    QTest::mouseClick(dock->poUi()->pushButtonStartSearching, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!manager->oDiscoveredSensors().isEmpty(), 30000);
    QTest::mouseClick(dock->poUi()->pushButtonStartSearching, Qt::LeftButton);
    QVERIFY(stopped.count() > 0 || stopped.wait(10000));

    // The master was asked for the device's identity bytes; the find is the device's own family.
    QVERIFY(sim.oLines(QStringLiteral("RX ")).contains(QStringLiteral("RX 03 62 12 34 OK")));
    const DeviceManager::SensorMap found = manager->oDiscoveredSensors();
    QStringList listed;
    for (auto it = found.constBegin(); it != found.constEnd(); ++it)
        listed << it.key() + QLatin1Char(':') + QString::fromStdString(it.value().name());
    for (const Morlix::SensorBasic& find : manager->oFoundSensors())
        listed << QStringLiteral("(found: group %1, type %2)").arg(find.group()).arg(find.type().empty() ? -1 : find.type().front());
    QVERIFY2(found.uniqueKeys() == QStringList{plugin}, qPrintable(listed.join(QLatin1Char(' '))));
    QCOMPARE(QString::fromStdString(found.first().name()), model);
    const QList<QTreeWidgetItem*> rows = poFound()->findItems(model, Qt::MatchExactly, 0);
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows.first()->text(1), port);

    // A double click opens the family's window, which takes the device as its own: it reads
    // the parameter record after the identification.
    QMdiArea* area = m_poWindow->mdiArea();
    emit poFound()->itemDoubleClicked(rows.first(), 0);
    QCOMPARE(area->subWindowList().size(), 1);
    QWidget* window = area->subWindowList().first()->widget();
    QTRY_VERIFY_WITH_TIMEOUT(sim.oLines(QStringLiteral("RX ")).contains(QStringLiteral("RX 05 73 26 01 00 00 OK")), 30000);
    QVERIFY2(window->windowTitle().startsWith(model + QStringLiteral(" (")), qPrintable(window->windowTitle()));
    for (const Utils::Prompt::Request& request : qAsConst(m_oRequests))
        QVERIFY2(request.kind != Utils::Prompt::Kind::Message, qPrintable(request.text));
}

void TestQuennaGroupSearch::cleanup()
{
    // The window closes without storing the settings (the question answered with Ok, not Yes).
    m_poWindow->mdiArea()->closeAllSubWindows();
    QTRY_COMPARE(m_poWindow->mdiArea()->subWindowList().size(), 0);
    m_oRequests.clear();
}

QTEST_MAIN(TestQuennaGroupSearch)
#include "tst_quennagroup_search.moc"

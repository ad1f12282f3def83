// The program's device search over pseudo-terminals with the group's plug-ins in the program
// folder, one simulated device of each family behind its own master: the master's probe reads
// each device's identity bytes, every find is listed under the device's own plug-in with its
// model, and a double click opens that plug-in's window, which identifies the device and reads its
// parameter record.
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
#include <array>
#include <memory>

using AppCore::DeviceManagerSystem::DeviceDetectedGui;
using AppCore::DeviceManagerSystem::DeviceManager;

namespace {

struct Device
{
    const char* pcFile;
    const char* pcPlugin;
    const char* pcModel;
};

const std::array<Device, 4> kDevices{{{"quenna-reflex.json", "IoLinkQuennafamily", "QN 110"},
                                      {"quenna-ulvar16.json", "IoLinkUlvar16family", "UV 16-200"},
                                      {"quenna-ulvar16teach.json", "IoLinkUlvar16Teachfamily", "UV 16-T400"},
                                      {"quenna-lirva.json", "IoLinkLirvafamily", "LV 30"}}};

} // namespace

class TestQuennaGroupSearch : public ProgramFolderTest
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void oneSearchFindsEveryDevice();
    void eachDeviceOpensItsOwnFamily_data();
    void eachDeviceOpensItsOwnFamily();

private:
    QTreeWidget* poFound() const { return m_poWindow->poDetectedDock()->poUi()->treeWidget; }

    std::array<SimProcess, kDevices.size()> m_aoSims;
    std::unique_ptr<AppCore::MainWindow> m_poWindow;
};

void TestQuennaGroupSearch::initTestCase()
{
    QLoggingCategory::setFilterRules(QStringLiteral("qt.svg.warning=false"));
    QCoreApplication::setApplicationName(QStringLiteral("Kalvio2"));
    // Every master's USB adapter on its pseudo-terminal, for the whole test.
    QStringList ports;
    for (std::size_t i = 0; i < kDevices.size(); ++i) {
        QVERIFY(m_aoSims[i].bStart(QStringLiteral("kalvio-sim-iolink"),
                                   {QStringLiteral("--device"), SimProcess::oDeviceFile(QLatin1String(kDevices[i].pcFile))}));
        ports << m_aoSims[i].oFirstLine() + QStringLiteral("=FTDI");
    }
    qputenv("KALVIO_EXTRA_PORTS", ports.join(QLatin1Char(',')).toLocal8Bit());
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
    for (SimProcess& sim : m_aoSims)
        sim.vWrite("quit");
}

void TestQuennaGroupSearch::cleanup()
{
    // The window closes without storing the settings (the question answered with Ok, not Yes).
    m_poWindow->mdiArea()->closeAllSubWindows();
    QTRY_COMPARE(m_poWindow->mdiArea()->subWindowList().size(), 0);
    m_oRequests.clear();
}

// The user starts a search and stops it once four devices are listed: each is listed once, under
// its own plug-in, with its model and port; each master was asked for its device's identity bytes.
void TestQuennaGroupSearch::oneSearchFindsEveryDevice()
{
    DeviceDetectedGui* dock = m_poWindow->poDetectedDock();
    DeviceManager* manager = TSingleton<DeviceManager>::instance();
    QSignalSpy stopped(dock, &DeviceDetectedGui::vStopSearch);
    QTest::mouseClick(dock->poUi()->pushButtonStartSearching, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(manager->oDiscoveredSensors().size() >= int(kDevices.size()) || !stopped.isEmpty(), 60000);
    if (stopped.isEmpty()) {
        QTest::mouseClick(dock->poUi()->pushButtonStartSearching, Qt::LeftButton);
        QVERIFY(stopped.wait(10000));
    }

    const DeviceManager::SensorMap found = manager->oDiscoveredSensors();
    QStringList listed;
    for (auto it = found.constBegin(); it != found.constEnd(); ++it)
        listed << it.key() + QLatin1Char(':') + QString::fromStdString(it.value().name()) + QLatin1Char('@')
                      + QString::fromStdString(it.value().comPort());
    listed.sort();
    QStringList wanted;
    for (std::size_t i = 0; i < kDevices.size(); ++i) {
        wanted << QLatin1String(kDevices[i].pcPlugin) + QLatin1Char(':') + QLatin1String(kDevices[i].pcModel)
                      + QLatin1Char('@') + m_aoSims[i].oFirstLine();
        QVERIFY(m_aoSims[i].oLines(QStringLiteral("RX ")).contains(QStringLiteral("RX 03 62 12 34 OK")));
    }
    wanted.sort();
    QCOMPARE(listed, wanted);
}

void TestQuennaGroupSearch::eachDeviceOpensItsOwnFamily_data()
{
    QTest::addColumn<int>("device");
    for (std::size_t i = 0; i < kDevices.size(); ++i)
        QTest::newRow(kDevices[i].pcModel) << int(i);
}

// A double click on the listed device opens its family's window, which takes the device as its
// own: it identifies it and reads the parameter record, with no message.
void TestQuennaGroupSearch::eachDeviceOpensItsOwnFamily()
{
    QFETCH(int, device);
    const QString model = QLatin1String(kDevices[device].pcModel);
    SimProcess& sim = m_aoSims[device];
    const QList<QTreeWidgetItem*> rows = poFound()->findItems(model, Qt::MatchExactly, 0);
    QVERIFY2(!rows.isEmpty(), qPrintable(model + QStringLiteral(" was not listed by the search")));
    QCOMPARE(rows.first()->text(1), sim.oFirstLine());
    const int records = sim.oLines(QStringLiteral("RX 05 73 26 01 00 00 OK")).size();
    QMdiArea* area = m_poWindow->mdiArea();
    emit poFound()->itemDoubleClicked(rows.first(), 0);
    QCOMPARE(area->subWindowList().size(), 1);
    QWidget* window = area->subWindowList().first()->widget();
    QTRY_VERIFY_WITH_TIMEOUT(sim.oLines(QStringLiteral("RX 05 73 26 01 00 00 OK")).size() > records, 30000);
    QVERIFY2(window->windowTitle().startsWith(model + QStringLiteral(" (")), qPrintable(window->windowTitle()));
    for (const Utils::Prompt::Request& request : qAsConst(m_oRequests))
        QVERIFY2(request.kind != Utils::Prompt::Kind::Message, qPrintable(request.text));
}

QTEST_MAIN(TestQuennaGroupSearch)
#include "tst_quennagroup_search.moc"

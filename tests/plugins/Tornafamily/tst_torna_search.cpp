// One device search of the program over pseudo-terminals with the plug-ins in the program folder:
// the NFC reader that answers only at 38400 Bd with a roller sensor's tag on it is listed under
// the roller sensor plug-in on its port; a reader without a tag and a silent port are not. A
// double click on the listed sensor opens its window, which connects at the reader's rate.
#include "DetectedListOpen.h"
#include "ProgramFolderTest.h"
#include "PromptScript.h"
#include "SimProcess.h"

#include "app/MainWindow.h"
#include "app/devicemanager/DeviceDetectedGui.h"
#include "app/devicemanager/DeviceDetectedUi.h"
#include "app/devicemanager/DeviceManager.h"
#include "morlix/SensorBasic.h"
#include "utils/TSingleton.h"

#include <QLoggingCategory>
#include <QMdiArea>
#include <QRegularExpression>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTreeWidget>
#include <memory>

using AppCore::DeviceManagerSystem::DeviceDetectedGui;
using AppCore::DeviceManagerSystem::DeviceManager;

class TestTornaSearch : public ProgramFolderTest
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void searchListsTheTagOnItsReader();
    void listedSensorConnectsAtTheFoundRate();
    void cleanup();

private:
    SimProcess m_oReader;
    SimProcess m_oNoTag;
    SimProcess m_oSilent;
    std::unique_ptr<AppCore::MainWindow> m_poWindow;
};

void TestTornaSearch::initTestCase()
{
    QLoggingCategory::setFilterRules(QStringLiteral("qt.svg.warning=false"));
    QCoreApplication::setApplicationName(QStringLiteral("Kalvio2"));
    const QStringList device{QStringLiteral("--device"), SimProcess::oDeviceFile(QStringLiteral("torna-roller.json"))};
    QVERIFY(m_oReader.bStart(QStringLiteral("kalvio-sim-nfc"), device + QStringList{QStringLiteral("--rate"), QStringLiteral("38400")}));
    QVERIFY(m_oNoTag.bStart(QStringLiteral("kalvio-sim-nfc"), device + QStringList{QStringLiteral("--no-tag")}));
    QVERIFY(m_oSilent.bStart(QStringLiteral("kalvio-sim-nfc"), device + QStringList{QStringLiteral("--silent")}));
    QStringList ports;
    for (const SimProcess* sim : {&m_oReader, &m_oNoTag, &m_oSilent})
        ports << sim->oFirstLine() + QStringLiteral("=FTDI");
    qputenv("KALVIO_EXTRA_PORTS", ports.join(QLatin1Char(',')).toLocal8Bit());

    QVERIFY(bSetUpProgramFolder());
    m_poWindow = std::make_unique<AppCore::MainWindow>(nullptr, qEnvironmentVariable("KALVIO_PROGRAM_DIR"));
    m_poWindow->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_poWindow.get()));
}

void TestTornaSearch::cleanupTestCase()
{
    m_poWindow.reset();
    vTearDownProgramFolder();
    for (SimProcess* sim : {&m_oReader, &m_oNoTag, &m_oSilent})
        sim->vWrite("quit");
}

void TestTornaSearch::searchListsTheTagOnItsReader()
{
    m_poWindow->connectDeviceClickedSlot();
    DeviceDetectedGui* dock = m_poWindow->poDetectedDock();
    QSignalSpy stopped(dock, &DeviceDetectedGui::vStopSearch);
    QTest::mouseClick(dock->poUi()->pushButtonStartSearching, Qt::LeftButton);
    QVERIFY(stopped.wait(90000));

    // The probe's result on the reader's port: group 10, type 3, firmware [0], "NFC".
    DeviceManager* manager = TSingleton<DeviceManager>::instance();
    const DeviceManager::SensorMap probes = manager->oFoundSensors();
    const Morlix::SensorBasic* probed = nullptr;
    for (auto it = probes.constBegin(); it != probes.constEnd(); ++it) {
        if (it->customDescription() != "NFC")
            continue;
        QCOMPARE(it.key(), m_oReader.oFirstLine());
        QVERIFY(!probed);
        probed = &*it;
    }
    QVERIFY(probed);
    QCOMPARE(probed->group(), 10);
    QCOMPARE(probed->type(), std::vector<int>{3});
    QCOMPARE(probed->firmwareVersion(), std::vector<int>{0});

    // Matched against the catalogue: listed once, under the plug-in, on the reader's port.
    const DeviceManager::SensorMap found = manager->oDiscoveredSensors();
    QVERIFY2(found.uniqueKeys() == QStringList{QStringLiteral("Tornafamily")}, qPrintable(found.uniqueKeys().join(QLatin1Char(','))));
    QCOMPARE(found.size(), 1);
    QCOMPARE(QString::fromStdString(found.first().name()), QStringLiteral("Torna roller sensor"));
    QCOMPARE(QString::fromStdString(found.first().comPort()), m_oReader.oFirstLine());
    const QList<QTreeWidgetItem*> rows =
        dock->poUi()->treeWidget->findItems(QStringLiteral("Torna roller sensor"), Qt::MatchExactly, 0);
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows.first()->text(1), m_oReader.oFirstLine());

    // On the reader's port the sweep's rates in turn up to 38400 Bd, there register 11; the reader
    // without a tag is asked at every rate.
    const QStringList rx = m_oReader.oLines(QStringLiteral("RX "));
    // (Other families' probes leave their bytes in front of the reader's command.)
    QStringList identify;
    for (const QString& line : rx.filter(QStringLiteral("ATI\\r @")))
        identify << line.mid(line.indexOf(QStringLiteral("ATI\\r @")));
    QVERIFY2(identify.size() >= 4, qPrintable(rx.join(QStringLiteral(" | "))));
    QCOMPARE(identify.mid(0, 4), QStringList({QStringLiteral("ATI\\r @57600 IGNORED"), QStringLiteral("ATI\\r @19200 IGNORED"),
                                              QStringLiteral("ATI\\r @115200 IGNORED"), QStringLiteral("ATI\\r @38400")}));
    QVERIFY(rx.contains(QStringLiteral("RX AT+R11\\r @38400")));
    QCOMPARE(m_oNoTag.oLines(QStringLiteral("RX ")).filter(QStringLiteral("RX AT+R11\\r @115200")).size(), 1);
}

// The user double-clicks the listed sensor: its window says "connected"; the reader was asked
// for its identity and the tag's at 38400 Bd, where the search met it, and never at the
// catalogue's rates.
void TestTornaSearch::listedSensorConnectsAtTheFoundRate()
{
    const int before = m_oReader.oLines().size();
    // A message of a connect that failed is recorded (and answered), not waited for.
    PromptScript prompts;
    Utils::ConnectionStatus* status = poOpenFromDetectedList(m_poWindow.get(), 0, QStringLiteral("Torna roller sensor"));
    QVERIFY(status);
    QTRY_VERIFY2_WITH_TIMEOUT(status->isConnected(), qPrintable(prompts.messages().join(QStringLiteral(" | "))), 20000);
    const QStringList rx = m_oReader.oLines().mid(before).filter(QRegularExpression(QStringLiteral("^RX ")));
    const QString log = rx.join(QStringLiteral(" | "));
    QVERIFY2(rx.contains(QStringLiteral("RX ATI\\r @38400")), qPrintable(log));
    QVERIFY2(rx.contains(QStringLiteral("RX AT+R11\\r @38400")), qPrintable(log));
    QVERIFY2(rx.filter(QRegularExpression(QStringLiteral("@(?!38400$)"))).isEmpty(), qPrintable(log));
    // The tag's parameter block read after the identification.
    QVERIFY2(rx.contains(QStringLiteral("RX AT+R33\\r @38400")), qPrintable(log));
}

void TestTornaSearch::cleanup()
{
    QMdiArea* area = m_poWindow->mdiArea();
    area->closeAllSubWindows();
    QTRY_COMPARE(area->subWindowList().size(), 0);
}

QTEST_MAIN(TestTornaSearch)
#include "tst_torna_search.moc"

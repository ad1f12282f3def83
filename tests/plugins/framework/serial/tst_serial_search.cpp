// One device search of the program over pseudo-terminals: the switching sensor that answers the
// version query only at 19200 Bd is listed under Ambofamily, the one found by the binary request
// at 38400 Bd (its version answer muted) under Wessafamily. A double click on a listed sensor
// opens its window, which connects the way the search met the sensor.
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
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <memory>

using AppCore::DeviceManagerSystem::DeviceDetectedGui;
using AppCore::DeviceManagerSystem::DeviceManager;

class tst_serial_search : public ProgramFolderTest
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("qt.svg.warning=false"));
        QCoreApplication::setApplicationName(QStringLiteral("Kalvio2"));
        QVERIFY(m_oVersion.bStart(QStringLiteral("kalvio-sim-slash"),
                                  {QStringLiteral("--device"), SimProcess::oDeviceFile(QStringLiteral("ambo-switch.json"))}));
        QVERIFY(m_oBinary.bStart(QStringLiteral("kalvio-sim-slash"),
                                 {QStringLiteral("--device"), SimProcess::oDeviceFile(QStringLiteral("wessa-switch.json")),
                                  QStringLiteral("--no-ascii")}));
        qputenv("KALVIO_EXTRA_PORTS", (m_oVersion.oFirstLine() + QLatin1Char(',') + m_oBinary.oFirstLine()).toLocal8Bit());
        QVERIFY(bSetUpProgramFolder());
        m_poWindow = std::make_unique<AppCore::MainWindow>(nullptr, qEnvironmentVariable("KALVIO_PROGRAM_DIR"));
        m_poWindow->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_poWindow.get()));
    }
    void cleanupTestCase()
    {
        m_poWindow.reset();
        vTearDownProgramFolder();
        for (SimProcess* sim : {&m_oVersion, &m_oBinary})
            sim->vWrite("quit");
    }

    void oneSearchListsBoth()
    {
        m_poWindow->connectDeviceClickedSlot();
        DeviceDetectedGui* dock = m_poWindow->poDetectedDock();
        QSignalSpy stopped(dock, &DeviceDetectedGui::vStopSearch);
        QTest::mouseClick(dock->poUi()->pushButtonStartSearching, Qt::LeftButton);
        QVERIFY(stopped.wait(170000));
        const DeviceManager::SensorMap found = TSingleton<DeviceManager>::instance()->oDiscoveredSensors();
        QStringList names;
        for (auto it = found.constBegin(); it != found.constEnd(); ++it)
            names << it.key() + QLatin1Char(':') + QString::fromStdString(it.value().name()) + QLatin1Char('@')
                         + QString::fromStdString(it.value().comPort());
        names.sort();
        QCOMPARE(names, QStringList({QStringLiteral("Ambofamily:AS 18-T2@") + m_oVersion.oFirstLine(),
                                     QStringLiteral("Wessafamily:WS 30-B4@") + m_oBinary.oFirstLine()}));
        // The version query at 9600, 38400 and 115200 Bd went unanswered before 19200 Bd.
        QStringList rates;
        for (const QString& line : m_oVersion.oLines(QStringLiteral("RX /000V49.")))
            rates << line.section(QLatin1Char('@'), 1);
        QVERIFY2(rates.size() >= 4, qPrintable(rates.join(QLatin1Char('|'))));
        QCOMPARE(rates.mid(0, 4), QStringList({QStringLiteral("9600 IGNORED"), QStringLiteral("38400 IGNORED"),
                                               QStringLiteral("115200 IGNORED"), QStringLiteral("19200")}));
        QVERIFY(m_oBinary.oLines(QStringLiteral("RX BINARY")).contains(QStringLiteral("RX BINARY @38400")));
    }

    void cleanup()
    {
        QMdiArea* area = m_poWindow->mdiArea();
        area->closeAllSubWindows();
        QTRY_COMPARE(area->subWindowList().size(), 0);
    }

    void foundSensorConnectsAsFound_data()
    {
        QTest::addColumn<bool>("binary");
        QTest::addColumn<QString>("asked");     // the requests the window sends, as the simulator logs them
        QTest::addColumn<QString>("notAsked");  // what it must not send
        // Ambo's catalogue rates run from 115200 down to 9600: the sensor is asked at 19200 Bd
        // only, where the search met it.
        QTest::newRow("version answer") << false << "^RX /000V49\\. @19200$" << "^RX /000V49\\. @(?!19200$)";
        // Its version answer is muted: the binary request identifies it, at 38400 Bd.
        QTest::newRow("binary answer") << true << "^RX BINARY @38400$" << "^RX /000V49\\.";
    }
    // The user double-clicks the listed sensor: its window says "connected", and the simulator
    // saw the identification the search met it by, and the window's reads after it.
    void foundSensorConnectsAsFound()
    {
        QFETCH(bool, binary);
        QFETCH(QString, asked);
        QFETCH(QString, notAsked);
        SimProcess& sim = binary ? m_oBinary : m_oVersion;
        const int before = sim.oLines().size();
        // A message of a connect that failed is recorded (and answered), not waited for.
        PromptScript prompts;
        Utils::ConnectionStatus* status = poOpenFromDetectedList(m_poWindow.get(), 1, sim.oFirstLine());
        QVERIFY(status);
        QTRY_VERIFY2_WITH_TIMEOUT(status->isConnected(), qPrintable(prompts.messages().join(QStringLiteral(" | "))), 20000);
        const QStringList lines = sim.oLines().mid(before).filter(QRegularExpression(QStringLiteral("^RX ")));
        const QString log = lines.join(QStringLiteral(" | "));
        QVERIFY2(!lines.filter(QRegularExpression(asked)).isEmpty(), qPrintable(log));
        QVERIFY2(lines.filter(QRegularExpression(notAsked)).isEmpty(), qPrintable(log));
        // The parameter set read after the identification, answered at the sensor's rate.
        QVERIFY2(!lines.filter(QRegularExpression(QStringLiteral("^RX /[0-9A-F]{2}0g.* @(19200|38400)$"))).isEmpty(),
                 qPrintable(log));
    }

private:
    SimProcess m_oVersion;
    SimProcess m_oBinary;
    std::unique_ptr<AppCore::MainWindow> m_poWindow;
};

QTEST_MAIN(tst_serial_search)
#include "tst_serial_search.moc"

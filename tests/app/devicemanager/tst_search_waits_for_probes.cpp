// The device search with a plug-in whose serial probe lasts longer than the search's bar: when
// the bar is full the search waits for the port's probe, and the sensor that answers it then is
// listed; the user's stop ends the search at once; closing the program mid-search ends the
// probes before the plug-ins go.
#include "ProgramFolderTest.h"
#include "SimProcess.h"

#include "app/MainWindow.h"
#include "app/devicemanager/DeviceDetectedGui.h"
#include "app/devicemanager/DeviceDetectedUi.h"
#include "app/devicemanager/DeviceManager.h"
#include "morlix/SensorBasic.h"
#include "utils/TSingleton.h"
#include "utils/platform/Prompt.h"

#include <QDir>
#include <QFile>
#include <QLibrary>
#include <QLoggingCategory>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <memory>

using AppCore::DeviceManagerSystem::DeviceDetectedGui;
using AppCore::DeviceManagerSystem::DeviceManager;

class TestSearchWaitsForProbes : public ProgramFolderTest
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void fullBarWaitsForTheProbe();
    void stopEndsAtOnce();
    void closingMidSearchEndsTheProbes();

private:
    DeviceDetectedGui* poDock() const { return m_poWindow->poDetectedDock(); }
    SimProcess m_oSensor;
    std::unique_ptr<AppCore::MainWindow> m_poWindow;
};

void TestSearchWaitsForProbes::initTestCase()
{
    QLoggingCategory::setFilterRules(QStringLiteral("qt.svg.warning=false"));
    QCoreApplication::setApplicationName(QStringLiteral("Kalvio2"));
    // Silent until the bar is full.
    QVERIFY(m_oSensor.bStart(QStringLiteral("kalvio-sim-slash"),
                             {QStringLiteral("--device"), SimProcess::oDeviceFile(QStringLiteral("tamsa-temperature.json")),
                              QStringLiteral("--silent")}));
    qputenv("KALVIO_EXTRA_PORTS", m_oSensor.oFirstLine().toLocal8Bit());
    QVERIFY(bSetUpProgramFolder());
    m_poWindow = std::make_unique<AppCore::MainWindow>(nullptr, QStringLiteral(SLOW_PROBE_PLUGIN_DIR));
    m_poWindow->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_poWindow.get()));
    m_poWindow->connectDeviceClickedSlot();
}

namespace {
// The probe threads of this process still alive (a thread carries its object's name).
int nProbeThreads()
{
    int count = 0;
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile name(tasks.filePath(task + QStringLiteral("/comm")));
        if (name.open(QIODevice::ReadOnly) && name.readAll().trimmed() == "ProtocolScanner")
            ++count;
    }
    return count;
}
} // namespace

void TestSearchWaitsForProbes::cleanupTestCase()
{
    Utils::Prompt::setHandler(nullptr);
    // A probe left running after the stop finds the sensor and ends.
    m_oSensor.vWrite("silent 0");
    m_poWindow.reset();
    vTearDownProgramFolder();
    m_oSensor.vWrite("quit");
}

void TestSearchWaitsForProbes::fullBarWaitsForTheProbe()
{
    QSignalSpy stopped(poDock(), &DeviceDetectedGui::vStopSearch);
    QProgressBar* bar = poDock()->poUi()->progressBar;
    QTest::mouseClick(poDock()->poUi()->pushButtonStartSearching, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(bar->maximum() > 0 && bar->value() >= bar->maximum(), 120000);
    // Full, the probe still asking: the search goes on.
    QVERIFY(!stopped.wait(1000));
    QVERIFY(stopped.isEmpty());
    QVERIFY(TSingleton<DeviceManager>::instance()->bSearching());
    QCOMPARE(poDock()->poUi()->pushButtonStartSearching->accessibleName(), QStringLiteral("Stop"));
    // The sensor answers the next request: listed, then the search ends.
    m_oSensor.vWrite("silent 0");
    QVERIFY(stopped.wait(60000));
    const DeviceManager::SensorMap found = TSingleton<DeviceManager>::instance()->oDiscoveredSensors();
    QCOMPARE(found.uniqueKeys(), QStringList{QStringLiteral("SlowProbefixture")});
    QCOMPARE(QString::fromStdString(found.first().name()), QStringLiteral("SP-26"));
    QCOMPARE(QString::fromStdString(found.first().comPort()), m_oSensor.oFirstLine());
}

void TestSearchWaitsForProbes::stopEndsAtOnce()
{
    m_oSensor.vWrite("silent 1");
    QSignalSpy stopped(poDock(), &DeviceDetectedGui::vStopSearch);
    QPushButton* button = poDock()->poUi()->pushButtonStartSearching;
    QTest::mouseClick(button, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(TSingleton<DeviceManager>::instance()->bProbing(), 30000);
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(stopped.wait(5000));
    QCOMPARE(button->accessibleName(), QStringLiteral("Start"));
    // Stopped: the probe that still runs (round after round) no longer takes the port, and the
    // sensor is asked nothing more.
    const int asked = m_oSensor.oLines(QStringLiteral("RX")).size();
    QVERIFY2(!QTest::qWaitFor([&]() { return m_oSensor.oLines(QStringLiteral("RX")).size() > asked; }, 4000),
             qPrintable(m_oSensor.oLines(QStringLiteral("RX")).mid(asked).join(QLatin1String(" | "))));
}

void TestSearchWaitsForProbes::closingMidSearchEndsTheProbes()
{
    // The plug-in held loaded here too, so that it can be asked after the program has let it go.
    QLibrary plugin(QStringLiteral(SLOW_PROBE_PLUGIN_DIR) + QStringLiteral("/SlowProbefixture"));
    QVERIFY2(plugin.load(), qPrintable(plugin.errorString()));
    using Count = int (*)();
    const auto running = reinterpret_cast<Count>(plugin.resolve("nSlowProbesRunning"));
    QVERIFY(running);
    m_oSensor.vWrite("silent 1");
    QSignalSpy stopped(poDock(), &DeviceDetectedGui::vStopSearch);
    QTRY_VERIFY_WITH_TIMEOUT(!stopped.isEmpty() || !TSingleton<DeviceManager>::instance()->bSearching(), 10000);
    QTest::mouseClick(poDock()->poUi()->pushButtonStartSearching, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(TSingleton<DeviceManager>::instance()->bProbing(), 30000);
    QTRY_VERIFY_WITH_TIMEOUT(running() > 0, 30000);
    QVERIFY(nProbeThreads() > 0);
    Utils::Prompt::setHandler([](const Utils::Prompt::Request& request) {
        Utils::Prompt::Answer answer;
        answer.button = request.buttons.testFlag(QMessageBox::Yes) ? QMessageBox::Yes : QMessageBox::Ok;
        answer.accepted = true;
        return answer;
    });
    // The user closes the program while the plug-in's probe still asks the silent sensor.
    QVERIFY(m_poWindow->close());
    m_poWindow.reset();
    // No plug-in code runs any more once the window, and with it the plug-ins, are gone.
    QCOMPARE(running(), 0);
    // The probes' threads have ended their work; each system thread goes once it has taken its
    // last steps after that (a busy machine may give it its turn a while later).
    QTRY_COMPARE_WITH_TIMEOUT(nProbeThreads(), 0, 30000);
}

QTEST_MAIN(TestSearchWaitsForProbes)
#include "tst_search_waits_for_probes.moc"

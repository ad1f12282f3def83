// One device search of the program folder as built (every plug-in) with one pseudo-terminal per
// kind of serial device: the IO-Link master with a level sensor behind it, the switching sensor
// and the temperature sensor of the slash-framed protocol, the NFC reader with a roller sensor's
// tag, the Folvarr sensor and the register sensor. The user starts the search in the Detect
// Devices dock; when it ends each device is listed once, on its port, under its own plug-in.
#include "ProgramFolderTest.h"
#include "SimProcess.h"

#include "app/MainWindow.h"
#include "app/devicemanager/DeviceDetectedGui.h"
#include "app/devicemanager/DeviceDetectedUi.h"
#include "app/devicemanager/DeviceManager.h"
#include "morlix/SensorBasic.h"
#include "utils/TSingleton.h"

#include <QLoggingCategory>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTreeWidget>
#include <memory>

using AppCore::DeviceManagerSystem::DeviceDetectedGui;
using AppCore::DeviceManagerSystem::DeviceManager;

class TestSearchSerialKinds : public ProgramFolderTest
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void oneSearchListsEachUnderItsFamily();

private:
    struct Device
    {
        const char* pcSimulator;
        QStringList oArguments;
        bool bUsbAdapter;       // listed as a USB serial adapter, as the master and the reader are
        const char* pcListed;   // "<plug-in>:<model>"
    };
    static const QList<Device>& oDevices();
    std::vector<std::unique_ptr<SimProcess>> m_oSims;
    std::unique_ptr<AppCore::MainWindow> m_poWindow;
};

const QList<TestSearchSerialKinds::Device>& TestSearchSerialKinds::oDevices()
{
    static const QList<Device> devices{
        {"kalvio-sim-iolink", {"--device", SimProcess::oDeviceFile("vestoxl-level.json")}, true, "IoLinkVestoxLfamily:VXL 50"},
        {"kalvio-sim-slash", {"--device", SimProcess::oDeviceFile("ambo-switch.json")}, false, "Ambofamily:AS 18-T2"},
        {"kalvio-sim-slash", {"--device", SimProcess::oDeviceFile("tamsa-temperature.json")}, false, "Tamsafamily:TT 1-25"},
        {"kalvio-sim-nfc", {"--device", SimProcess::oDeviceFile("torna-roller.json"), "--rate", "38400"}, true,
         "Tornafamily:Torna roller sensor"},
        {"kalvio-sim-folvarr", {"--device", SimProcess::oDeviceFile("folvar-type6.json")}, false, "FolvarFamily:FV 60-3"},
        {"kalvio-sim-amsel", {"--device", SimProcess::oDeviceFile("amsel-plain.json")}, false, "AmselSensors:RKS 20"},
        // Register sensors of one group, each model told apart by its type.
        {"kalvio-sim-amsel", {"--device", SimProcess::oDeviceFile("amsel-window.json")}, false, "AmselSensors:RKS 20-WM"},
        {"kalvio-sim-amsel", {"--device", SimProcess::oDeviceFile("amsel-timeteach.json")}, false, "AmselSensors:RKS 40-T"},
    };
    return devices;
}

void TestSearchSerialKinds::initTestCase()
{
    QLoggingCategory::setFilterRules(QStringLiteral("qt.svg.warning=false"));
    QCoreApplication::setApplicationName(QStringLiteral("Kalvio2"));
    QStringList ports;
    for (const Device& device : oDevices()) {
        m_oSims.push_back(std::make_unique<SimProcess>());
        QVERIFY(m_oSims.back()->bStart(QString::fromLatin1(device.pcSimulator), device.oArguments));
        ports << m_oSims.back()->oFirstLine() + (device.bUsbAdapter ? QStringLiteral("=FTDI") : QString());
    }
    qputenv("KALVIO_EXTRA_PORTS", ports.join(QLatin1Char(',')).toLocal8Bit());
    QVERIFY(bSetUpProgramFolder());
    m_poWindow = std::make_unique<AppCore::MainWindow>(nullptr, qEnvironmentVariable("KALVIO_PROGRAM_DIR"));
    m_poWindow->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_poWindow.get()));
}

void TestSearchSerialKinds::cleanupTestCase()
{
    m_poWindow.reset();
    vTearDownProgramFolder();
    for (const auto& sim : m_oSims)
        sim->vWrite("quit");
}

void TestSearchSerialKinds::oneSearchListsEachUnderItsFamily()
{
    m_poWindow->connectDeviceClickedSlot();
    DeviceDetectedGui* dock = m_poWindow->poDetectedDock();
    QSignalSpy stopped(dock, &DeviceDetectedGui::vStopSearch);
    QTest::mouseClick(dock->poUi()->pushButtonStartSearching, Qt::LeftButton);
    QVERIFY(stopped.wait(240000));

    QStringList expected;
    for (int i = 0; i < oDevices().size(); ++i)
        expected << QString::fromLatin1(oDevices().at(i).pcListed) + QLatin1Char('@') + m_oSims.at(std::size_t(i))->oFirstLine();
    expected.sort();
    const DeviceManager::SensorMap found = TSingleton<DeviceManager>::instance()->oDiscoveredSensors();
    QStringList listed;
    for (auto it = found.constBegin(); it != found.constEnd(); ++it)
        listed << it.key() + QLatin1Char(':') + QString::fromStdString(it.value().name()) + QLatin1Char('@')
                      + QString::fromStdString(it.value().comPort());
    listed.sort();
    if (listed != expected) {
        // What each device heard, for the one that was missed.
        for (const auto& sim : m_oSims)
            qWarning().noquote() << sim->oFirstLine() << sim->oLines().mid(0, 60).join(QStringLiteral("\n  "));
    }
    QVERIFY2(listed == expected, qPrintable(listed.join(QLatin1Char('|')) + QStringLiteral(" != ") + expected.join(QLatin1Char('|'))));
    // The dock lists each on its port.
    QTreeWidget* tree = dock->poUi()->treeWidget;
    for (int i = 0; i < oDevices().size(); ++i) {
        const QString model = QString::fromLatin1(oDevices().at(i).pcListed).section(QLatin1Char(':'), 1);
        const QList<QTreeWidgetItem*> rows = tree->findItems(model, Qt::MatchExactly, 0);
        QVERIFY2(rows.size() == 1, qPrintable(model));
        QCOMPARE(rows.first()->text(1), m_oSims.at(std::size_t(i))->oFirstLine());
    }
}

QTEST_MAIN(TestSearchSerialKinds)
#include "tst_search_serial_kinds.moc"

// The device manager: registry of plug-in instances and channels, matching of finds against the
// catalogues, connecting, and the network discovery against the simulated networked sensor
// (inside the test's own network namespace, see in-netns.sh).
#include "PtyPeer.h"
#include "SimProcess.h"

#include "app/devicemanager/DesignationTable.h"
#include "app/devicemanager/DeviceManager.h"
#include "app/devicemanager/SensorScanner.h"
#include "morlix/CommunicationInterface.h"
#include "morlix/MdiSubWindow.h"
#include "morlix/PluginInterface.h"
#include "morlix/PluginManager.h"
#include "morlix/SensorBasic.h"
#include "utils/TSingleton.h"

#include <QDir>
#include <QMdiArea>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QUdpSocket>
#include <memory>
#include <cstring>
#include <pty.h>
#include <unistd.h>

Q_DECLARE_METATYPE(Morlix::SensorBasic*)

using AppCore::DeviceManagerSystem::DeviceManager;
using AppCore::DeviceManagerSystem::SensorScanner;

namespace {

// A plug-in instance as the program sees one: it counts the calls it gets.
class FakePlugin : public Morlix::PluginInterface
{
    Q_OBJECT
public:
    explicit FakePlugin(const QString& sensorName = QString()) : m_oName(sensorName) {}
    QString oPluginName() override { return QStringLiteral("Fake"); }
    QString oPluginGroup() override { return QStringLiteral("Fakes"); }
    QList<QVariant> oPluginInfoList() override { return {}; }
    void vAvailablePortsUpdated(const QStringList& ports) override { m_oPorts = ports; ++m_nPortUpdates; }
    void vUpdate(const QVariant& value) override { m_oUpdates << value; }
    void vActionExit(const QString& reason) override { m_oExits << reason; }
    QString getSensorName() override { return m_oName; }

    // Asks for a channel as a plug-in does.
    Morlix::CommunicationInterface* poConnect(int connectionType, const QString& port)
    {
        Morlix::PortSettings settings;
        settings.oPortName = port;
        settings.nConnectionType = connectionType;
        if (connectionType == 1) {
            settings.oIpAddress = "10.200.79.2";
            settings.nTcpPort = 5000;
        }
        Morlix::CommunicationInterface* channel = m_poUntouched;
        emit vRegisterConnection(settings, &channel, this);
        return channel;
    }

    QString m_oName;
    QStringList m_oPorts;
    int m_nPortUpdates = 0;
    QVariantList m_oUpdates;
    QStringList m_oExits;
    Morlix::CommunicationInterface* const m_poUntouched = reinterpret_cast<Morlix::CommunicationInterface*>(0x1);
};

Morlix::SensorBasic oEntry(const std::string& name, const std::string& id, int group, std::vector<int> types,
                           std::vector<int> firmware = {}, qint64 idd3 = 0)
{
    Morlix::SensorBasic entry;
    entry.setName(name);
    entry.setId(id);
    entry.setGroup(group);
    entry.setType(types);
    entry.setFirmwareVersion(firmware);
    entry.setIDD3(idd3);
    entry.setIcons(":/icons/" + name);
    return entry;
}

// Two plug-ins, "Alpha" and "Beta", with entries for every matching rule.
DeviceManager::SensorCatalogue oCatalogue()
{
    DeviceManager::SensorCatalogue catalogue;
    catalogue["Alpha"] = {oEntry("A-Dist", "adist", 7, {1, 2}), oEntry("A-Fifth", "afifth", 5, {3}, {11, 12}),
                          oEntry("A-Link", "alink", 41, {1}), oEntry("A-Idd", "aidd", 8, {4}, {}, 4660),
                          oEntry("TESK", "tesk", 13, {0})};
    catalogue["Beta"] = {oEntry("Torna-Reader", "torna", 20, {6}), oEntry("B-Nfc", "bnfc", 21, {6}),
                         oEntry("B-Flow", "bflow", 42, {2}), oEntry("A-Dist", "bdist", 9, {9})};
    return catalogue;
}

Morlix::SensorBasic oFind(const std::string& id, int group, std::vector<int> types, std::vector<int> firmware = {},
                          const std::string& kind = std::string())
{
    Morlix::SensorBasic find;
    find.setId(id);
    find.setGroup(group);
    find.setType(types);
    find.setFirmwareVersion(firmware);
    find.setCcustomDescription(kind);
    return find;
}

// Reports a find as a scanner does (the manager copies it).
void vFound(DeviceManager& manager, const QString& port, Morlix::SensorBasic find)
{
    manager.sensorDicovered(port, &find);
}

QString qs(const std::string& text)
{
    return QString::fromStdString(text);
}

// Status and communication information of the first listed device, read in place.
QStringList oFirstState(const DeviceManager& manager)
{
    const DeviceManager::SensorMap sensors = manager.oDiscoveredSensors();
    if (sensors.isEmpty())
        return QStringList();
    const Morlix::SensorBasic& record = sensors.constBegin().value();
    return QStringList() << qs(record.sensorStaus()) << qs(record.sensorCommInfo());
}

} // namespace

class TestDeviceManager : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();

    void registerConnectionNeedsRegisteredInstance();
    void serialConnectionReplacesChannel();
    void failedOpenGivesNoChannel();
    void portsHeldByChannels_data();
    void portsHeldByChannels();
    void tcpConnectionsStayTogether();
    void unregisterWithoutChannelKeepsStatus();
    void unregisterPluginCutsItsSignals();
    void deletedInstanceIsDropped();
    void reRegisteringKeepsChannels();
    void broadcastsReachEachInstanceOnce();
    void portListReachesInstances();

    void matching_data();
    void matching();
    void matchingNeedsSearchAndGroup();
    void twoDevicesOfOneFamily();
    void unknownIoLinkDevicesAreReported();
    void stopWithoutSearchDoesNothing();
    void savedDeviceIsListed();

    void connectingOpensOneWindowAndReconnects();

    void answerParsing_data();
    void answerParsing();
    void networkRequestIsSafe();
    void discoveryOverUdp();
    void answersOnlyWhileSearching();
    void changingAnAddress();
    void changingAnAddressThatCannotBeSent();

private:
    std::unique_ptr<DeviceManager> oManager(bool searching = true);

    std::unique_ptr<PtyPeer> m_poPty;
    QString m_oPtyPath;
};

void TestDeviceManager::initTestCase()
{
    qRegisterMetaType<Morlix::SensorBasic*>("Morlix::SensorBasic*");
    // A serial port the system cannot enumerate: a pseudo-terminal named through the
    // extra-ports variable, as an IO-Link master's adapter.
    m_poPty = std::make_unique<PtyPeer>();
    m_oPtyPath = m_poPty->path();
    QVERIFY(!m_oPtyPath.isEmpty());
    qputenv("KALVIO_EXTRA_PORTS", (m_oPtyPath + QStringLiteral("=FTDI")).toLocal8Bit());
}

void TestDeviceManager::cleanup()
{
    if (TSingleton<DeviceManager>::exists())
        TSingleton<DeviceManager>::deleteInstance();
}

std::unique_ptr<DeviceManager> TestDeviceManager::oManager(bool searching)
{
    auto manager = std::make_unique<DeviceManager>();
    manager->vSetSensorCatalogue(oCatalogue());
    manager->vSetSearching(searching);
    return manager;
}

// ---- registry -------------------------------------------------------------------------------

void TestDeviceManager::registerConnectionNeedsRegisteredInstance()
{
    auto manager = oManager();
    FakePlugin plugin;
    connect(&plugin, &Morlix::PluginInterface::vRegisterConnection, manager.get(), &DeviceManager::vRegisterConnection);
    QCOMPARE(plugin.poConnect(0, m_oPtyPath), plugin.m_poUntouched);
    QVERIFY(!manager->bIsRegistered(&plugin));

    // Registered, but without a port name: still nothing.
    manager->vRegisterPlugin(&plugin);
    QCOMPARE(plugin.poConnect(0, QString()), plugin.m_poUntouched);
    QVERIFY(manager->oChannels(&plugin).isEmpty());
}

void TestDeviceManager::serialConnectionReplacesChannel()
{
    auto manager = oManager();
    FakePlugin plugin;
    manager->vRegisterPlugin(&plugin);
    QPointer<Morlix::CommunicationInterface> first = plugin.poConnect(0, m_oPtyPath);
    QVERIFY(first);
    QPointer<Morlix::CommunicationInterface> second = plugin.poConnect(0, m_oPtyPath);
    QVERIFY(second);
    QVERIFY(!first);
    QCOMPARE(manager->oChannels(&plugin), QList<Morlix::CommunicationInterface*>() << second.data());
}

// A port that does not open gives the instance no channel, and its listed device stays
// "Disconnected" without channel, so that the next connect asks again.
void TestDeviceManager::failedOpenGivesNoChannel()
{
    auto manager = oManager();
    FakePlugin plugin(QStringLiteral("A-Dist"));
    manager->vRegisterPlugin(&plugin);
    QCOMPARE(plugin.poConnect(0, QStringLiteral("/dev/kalvio-none")), nullptr);
    QVERIFY(manager->oChannels(&plugin).isEmpty());
    QVERIFY(manager->bIsRegistered(&plugin));
    QVERIFY(!manager->bPortInUse(QStringLiteral("/dev/kalvio-none")));

    // A channel that opened is kept; a later failed open of another port drops it.
    QPointer<Morlix::CommunicationInterface> opened = plugin.poConnect(0, m_oPtyPath);
    QVERIFY(opened);
    QCOMPARE(plugin.poConnect(0, QStringLiteral("/dev/kalvio-none")), nullptr);
    QVERIFY(!opened);
    QVERIFY(manager->oChannels(&plugin).isEmpty());
}

void TestDeviceManager::portsHeldByChannels_data()
{
    QTest::addColumn<QString>("asked");  // %1: the pseudo-terminal's path, %2: its name below /dev
    QTest::addColumn<bool>("held");

    QTest::newRow("the path") << "%1" << true;
    QTest::newRow("the name below /dev") << "%2" << true;
    QTest::newRow("another port") << "/dev/kalvio-none" << false;
    QTest::newRow("no port") << "" << false;
}

void TestDeviceManager::portsHeldByChannels()
{
    QFETCH(QString, asked);
    QFETCH(bool, held);
    const QString port = QString(asked).replace(QStringLiteral("%1"), m_oPtyPath)
                             .replace(QStringLiteral("%2"), m_oPtyPath.mid(int(std::strlen("/dev/"))));
    auto manager = oManager();
    FakePlugin plugin;
    manager->vRegisterPlugin(&plugin);
    QVERIFY(!manager->bPortInUse(port));
    QVERIFY(plugin.poConnect(0, m_oPtyPath));
    QCOMPARE(manager->bPortInUse(port), held);
    // Given back: free again.
    manager->vUnregisterConnection(&plugin);
    QVERIFY(!manager->bPortInUse(port));
    // A TCP/IP channel holds no serial port, whatever its port text.
    plugin.poConnect(1, m_oPtyPath);
    QVERIFY(!manager->bPortInUse(port));
}

void TestDeviceManager::tcpConnectionsStayTogether()
{
    auto manager = oManager();
    FakePlugin plugin(QStringLiteral("A-Dist"));
    manager->vRegisterPlugin(&plugin);
    vFound(*manager, QStringLiteral("COM7"), oFind("adist", 7, {1}));
    QPointer<Morlix::CommunicationInterface> first = plugin.poConnect(1, QStringLiteral("10.200.79.2"));
    QPointer<Morlix::CommunicationInterface> second = plugin.poConnect(1, QStringLiteral("10.200.79.2"));
    QVERIFY(first && second && first != second);
    QCOMPARE(manager->oChannels(&plugin).size(), 2);

    emit plugin.vUnregisterConnection(&plugin);
    QVERIFY(!first && !second);
    QVERIFY(manager->bIsRegistered(&plugin));
    QVERIFY(manager->oChannels(&plugin).isEmpty());
    QCOMPARE(oFirstState(*manager), QStringList() << "Disconnected" << "NR");
}

void TestDeviceManager::unregisterWithoutChannelKeepsStatus()
{
    auto manager = oManager();
    FakePlugin plugin(QStringLiteral("A-Dist"));
    vFound(*manager, QStringLiteral("COM7"), oFind("adist", 7, {1}));
    manager->vRegisterPlugin(&plugin);
    manager->vUnregisterConnection(&plugin);
    QCOMPARE(oFirstState(*manager), QStringList() << "Unregister" << "NR");
    QVERIFY(manager->bIsRegistered(&plugin));
}

void TestDeviceManager::unregisterPluginCutsItsSignals()
{
    auto manager = oManager();
    FakePlugin plugin(QStringLiteral("A-Dist"));
    manager->vRegisterPlugin(&plugin);
    QPointer<Morlix::CommunicationInterface> channel = plugin.poConnect(0, m_oPtyPath);
    QVERIFY(channel);
    emit plugin.vUnregisterPlugin(&plugin);
    QVERIFY(!channel);
    QVERIFY(!manager->bIsRegistered(&plugin));
    QCOMPARE(plugin.poConnect(0, m_oPtyPath), plugin.m_poUntouched);
    QVERIFY(manager->oRegisteredPlugins().isEmpty());
}

void TestDeviceManager::deletedInstanceIsDropped()
{
    auto manager = oManager();
    auto* plugin = new FakePlugin();
    manager->vRegisterPlugin(plugin);
    QPointer<Morlix::CommunicationInterface> channel = plugin->poConnect(1, QStringLiteral("10.200.79.2"));
    QVERIFY(channel);
    delete plugin;
    QVERIFY(!channel);
    QVERIFY(manager->oRegisteredPlugins().isEmpty());
    manager->vExitPlugins();  // must not reach the deleted instance
}

void TestDeviceManager::reRegisteringKeepsChannels()
{
    auto manager = oManager();
    FakePlugin plugin;
    manager->vRegisterPlugin(&plugin);
    QPointer<Morlix::CommunicationInterface> channel = plugin.poConnect(0, m_oPtyPath);
    manager->vRegisterPlugin(&plugin);
    QVERIFY(channel);
    QCOMPARE(manager->oChannels(&plugin).size(), 1);
}

void TestDeviceManager::broadcastsReachEachInstanceOnce()
{
    auto manager = oManager();
    FakePlugin twoChannels;
    FakePlugin noChannel;
    manager->vRegisterPlugin(&twoChannels);
    manager->vRegisterPlugin(&noChannel);
    twoChannels.poConnect(1, QStringLiteral("10.200.79.2"));
    twoChannels.poConnect(1, QStringLiteral("10.200.79.2"));
    manager->vUpdatePlugins(QVariant(true));
    manager->vExitPlugins();
    for (FakePlugin* plugin : {&twoChannels, &noChannel}) {
        QCOMPARE(plugin->m_oUpdates, QVariantList() << QVariant(true));
        QCOMPARE(plugin->m_oExits, QStringList() << QStringLiteral("options"));
    }
}

void TestDeviceManager::portListReachesInstances()
{
    auto manager = oManager();
    // The first pass of the inventory arrives on this thread after construction.
    QTRY_VERIFY(manager->oAvailablePorts().contains(m_oPtyPath));
    QVERIFY(manager->oFtdiPorts().contains(m_oPtyPath));
    FakePlugin early;
    manager->vRegisterPlugin(&early);
    QVERIFY(early.m_oPorts.contains(m_oPtyPath));
    const int updates = early.m_nPortUpdates;
    manager->vComPortListChanged();
    QTRY_COMPARE(early.m_nPortUpdates, updates + 1);
    manager->vUnregisterPlugin(&early);
    manager->vComPortListChanged();
    QTest::qWait(50);
    QCOMPARE(early.m_nPortUpdates, updates + 1);
}

// ---- matching -------------------------------------------------------------------------------

void TestDeviceManager::matching_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<int>("group");
    QTest::addColumn<QList<int>>("types");
    QTest::addColumn<QList<int>>("firmware");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("key");       // empty: not listed
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");

    const QList<int> none;
    QTest::newRow("id wins over group and type") << "afifth" << 3 << QList<int>{77} << none << "" << "Alpha"
                                                 << "A-Fifth" << "ioLinkResponse";
    QTest::newRow("unknown id matches nothing") << "nope" << 7 << QList<int>{1} << none << "" << "" << "" << "";
    QTest::newRow("group and first type") << "" << 7 << QList<int>{2, 1} << none << "" << "Alpha" << "A-Dist" << "";
    QTest::newRow("only the first type counts") << "" << 7 << QList<int>{5, 1} << none << "" << "" << "" << "";
    QTest::newRow("no type numbers") << "" << 7 << none << none << "" << "" << "" << "";
    QTest::newRow("group 5 type 3 with listed firmware") << "" << 5 << QList<int>{3} << QList<int>{12} << ""
                                                         << "Alpha" << "A-Fifth" << "";
    QTest::newRow("group 5 type 3 with other firmware") << "" << 5 << QList<int>{3} << QList<int>{13} << "" << ""
                                                        << "" << "";
    QTest::newRow("NFC find of another family") << "" << 21 << QList<int>{6} << none << "NFC" << "NfcB-Nfcfamily"
                                                << "B-Nfc" << "NFC";
    QTest::newRow("NFC find of the reader family") << "" << 20 << QList<int>{6} << none << "NFC" << "Beta"
                                                   << "Torna-Reader" << "NFC";
    QTest::newRow("group 99 by type and IDD3") << "" << 99 << QList<int>{4} << QList<int>{4660} << "" << "Alpha"
                                               << "A-Idd" << "ioLinkResponse";
    QTest::newRow("group 99 with other IDD3") << "" << 99 << QList<int>{4} << QList<int>{4661} << "" << "" << ""
                                              << "";
    QTest::newRow("IO-Link answer gets its designation") << "" << 41 << QList<int>{1} << QList<int>{150}
                                                         << "ioLinkResponse" << "Alpha" << "LDX 41-100"
                                                         << "ioLinkResponse";
    QTest::newRow("designation with its own plug-in") << "" << 42 << QList<int>{2} << QList<int>{8}
                                                      << "ioLinkResponse" << "IoLinkVesto5Pfamily" << "FLX 42-P"
                                                      << "ioLinkResponse";
    QTest::newRow("IO-Link answer without firmware") << "" << 41 << QList<int>{1} << none << "ioLinkResponse"
                                                     << "Alpha" << "A-Link" << "ioLinkResponse";
    QTest::newRow("network find") << "" << 13 << QList<int>{0} << none << "DovResponse" << "Alpha" << "TESK"
                                  << "DovResponse";
    QTest::newRow("binary answer") << "" << 7 << QList<int>{2} << none << "FolvarResponse" << "Alpha" << "A-Dist"
                                   << "FolvarResponse";
}

void TestDeviceManager::matching()
{
    QFETCH(QString, id);
    QFETCH(int, group);
    QFETCH(QList<int>, types);
    QFETCH(QList<int>, firmware);
    QFETCH(QString, kind);
    QFETCH(QString, key);
    QFETCH(QString, name);
    QFETCH(QString, description);

    auto manager = oManager();
    QSignalSpy added(manager.get(), &DeviceManager::updateDiscoveredSensors);
    Morlix::SensorBasic find = oFind(id.toStdString(), group, std::vector<int>(types.begin(), types.end()),
                                     std::vector<int>(firmware.begin(), firmware.end()), kind.toStdString());
    // The rate the device answered the search at.
    find.setBaudRate("38400");
    manager->sensorDicovered(QStringLiteral("COM3"), &find);

    QCOMPARE(manager->oFoundSensors().size(), 1);
    const DeviceManager::SensorMap listed = manager->oDiscoveredSensors();
    if (key.isEmpty()) {
        QVERIFY(listed.isEmpty());
        QCOMPARE(added.count(), 0);
        return;
    }
    QCOMPARE(listed.size(), 1);
    QCOMPARE(added.count(), 1);
    QCOMPARE(listed.firstKey(), key);
    const Morlix::SensorBasic& record = listed.first();
    QCOMPARE(qs(record.name()), name);
    QCOMPARE(qs(record.id()), name);
    QCOMPARE(qs(record.comPort()), QStringLiteral("COM3"));
    QCOMPARE(qs(record.customDescription()), description);
    // The window opened for it connects at the rate the search met it at.
    QCOMPARE(qs(record.baudRate()), QStringLiteral("38400"));
    QCOMPARE(qs(record.sensorStaus()), QStringLiteral("Unregister"));
    QCOMPARE(qs(record.sensorCommInfo()), QStringLiteral("NR"));
}

void TestDeviceManager::matchingNeedsSearchAndGroup()
{
    auto manager = oManager(false);
    vFound(*manager, QStringLiteral("COM3"), oFind("adist", 7, {1}));
    manager->vSetSearching(true);
    vFound(*manager, QStringLiteral("COM4"), oFind("", 0, {1}));
    manager->sensorDicovered(QStringLiteral("COM5"), nullptr);
    QCOMPARE(manager->oFoundSensors().size(), 2);
    QVERIFY(manager->oDiscoveredSensors().isEmpty());
}

void TestDeviceManager::twoDevicesOfOneFamily()
{
    auto manager = oManager();
    Morlix::SensorBasic find = oFind("", 7, {1});
    manager->sensorDicovered(QStringLiteral("COM3"), &find);
    manager->sensorDicovered(QStringLiteral("COM4"), &find);
    const DeviceManager::SensorMap listed = manager->oDiscoveredSensors();
    QCOMPARE(listed.values(QStringLiteral("Alpha")).size(), 2);
    QStringList ports;
    for (const Morlix::SensorBasic& record : listed)
        ports << qs(record.comPort());
    ports.sort();
    QCOMPARE(ports, QStringList() << "COM3" << "COM4");
}

void TestDeviceManager::unknownIoLinkDevicesAreReported()
{
    auto manager = oManager();
    QSignalSpy reported(manager.get(), &DeviceManager::vUpdateSensorsSearched);
    Morlix::SensorBasic known = oFind("", 41, {1}, {300}, "ioLinkResponse");
    known.setSensorVarnholt("VARNHOLT");
    Morlix::SensorBasic unknown = oFind("", 77, {1}, {1}, "ioLinkResponse");
    unknown.setSensorVarnholt("OTHER");
    manager->sensorDicovered(QStringLiteral("COM3"), &known);
    manager->sensorDicovered(QStringLiteral("COM4"), &unknown);
    manager->vReportUnknownIoLinkSensors();
    QCOMPARE(reported.count(), 1);
    const auto map = reported.first().first().value<QMap<QString, QString>>();
    QCOMPARE(map.keys(), QStringList() << "COM4");
    QCOMPARE(map.value("COM4"), QStringLiteral("OTHER"));

    // Everything recognised: nothing to report.
    manager->vClearAllList();
    manager->sensorDicovered(QStringLiteral("COM3"), &known);
    manager->vReportUnknownIoLinkSensors();
    QCOMPARE(reported.count(), 1);
}

void TestDeviceManager::stopWithoutSearchDoesNothing()
{
    auto manager = oManager(false);
    manager->vStopSensorScan();
    manager->vSetSearching(true);
    manager->vStopSensorScan();  // no probes
    QVERIFY(manager->bSearching());
}

void TestDeviceManager::savedDeviceIsListed()
{
    auto manager = oManager();
    QSignalSpy added(manager.get(), &DeviceManager::updateDiscoveredSensors);
    manager->insertSavedDiscoveredSensor(QStringLiteral("TESK"), QStringLiteral("IPADDR=10.200.79.9;ETHADDR=00:11:22:33:44:66"));
    manager->insertSavedDiscoveredSensor(QStringLiteral("Nothing"), QStringLiteral("COM1"));
    QCOMPARE(added.count(), 0);
    QCOMPARE(manager->oDiscoveredSensors().size(), 1);
    QCOMPARE(manager->oDiscoveredSensors().firstKey(), QStringLiteral("Alpha"));
    QCOMPARE(manager->poNetworkScanner()->oKnownDevices().value("TESK"),
             QStringLiteral("IPADDR=10.200.79.9;ETHADDR=00:11:22:33:44:66"));
}

// ---- connecting, with the framework's test family and the simulated IO-Link master ---------

void TestDeviceManager::connectingOpensOneWindowAndReconnects()
{
    const QString pluginDir = qEnvironmentVariable("KALVIO_TEST_PLUGIN_DIR");
    if (!QDir(pluginDir).exists())
        QSKIP("the framework's test family is not built");
    SimProcess master;
    if (!master.bStart(QStringLiteral("kalvio-sim-iolink"), {}))
        QSKIP("the simulated IO-Link master is not built");

    QMdiArea area;
    Morlix::PluginManager* plugins = TSingleton<Morlix::PluginManager>::instance();
    plugins->vSetPluginsSpace(&area);
    plugins->vSetPluginsPaths(QStringList() << QDir(pluginDir).canonicalPath());
    if (!plugins->oSensorMap().count("IoLinkTestfamily"))
        QSKIP("the framework's test family did not load");

    // The master's pseudo-terminal is one of the ports the plug-in window offers.
    qputenv("KALVIO_EXTRA_PORTS", (m_oPtyPath + QStringLiteral("=FTDI,") + master.oFirstLine()).toLocal8Bit());
    DeviceManager* manager = TSingleton<DeviceManager>::instance();
    QTRY_VERIFY(manager->oAvailablePorts().contains(master.oFirstLine()));
    manager->vSetSensorCatalogue(plugins->oSensorMap());
    manager->vSetSearching(true);
    // The same model on two ports: one window for the port that was chosen.
    Morlix::SensorBasic find = oFind("tf100", 7, {1});
    manager->sensorDicovered(master.oFirstLine(), &find);
    manager->sensorDicovered(QStringLiteral("/dev/kalvio-none"), &find);
    QCOMPARE(manager->oDiscoveredSensors().size(), 2);

    manager->vConnectDirectToSesnsor(false, QStringLiteral("TF-100"), master.oFirstLine());
    QCOMPARE(area.subWindowList().size(), 1);
    QVERIFY(master.bWaitForLine(QStringLiteral("RX "), 5000));
    // Status and communication information of the device on a port (a copied record would
    // start over as "Unregister").
    auto stateOn = [&](const QString& port) {
        const DeviceManager::SensorMap sensors = manager->oDiscoveredSensors();
        for (const Morlix::SensorBasic& record : sensors)
            if (qs(record.comPort()) == port)
                return QStringList() << qs(record.sensorStaus()) << qs(record.sensorCommInfo());
        return QStringList();
    };
    QCOMPARE(stateOn(master.oFirstLine()), QStringList() << "Connected" << master.oFirstLine());
    QCOMPARE(stateOn(QStringLiteral("/dev/kalvio-none")), QStringList() << "Unregister" << "NR");

    // Already connected: nothing happens.
    manager->vConnectDirectToSesnsor(false, QStringLiteral("TF-100"), master.oFirstLine());
    QCOMPARE(area.subWindowList().size(), 1);

    // One device of that name: its window gives the channel back, and connecting again
    // reuses that window.
    area.closeAllSubWindows();
    QTRY_VERIFY(area.subWindowList().isEmpty());
    manager->vClearAllList();
    manager->sensorDicovered(master.oFirstLine(), &find);
    manager->vConnectDirectToSesnsor(false, QStringLiteral("TF-100"), master.oFirstLine());
    QCOMPARE(area.subWindowList().size(), 1);
    auto* window = qobject_cast<Morlix::MdiSubWindow*>(area.subWindowList().first());
    QVERIFY(window && window->poInterface());
    Morlix::PluginInterface* instance = window->poInterface();
    manager->vUnregisterConnection(instance);
    QVERIFY(manager->oChannels(instance).isEmpty());
    QCOMPARE(stateOn(master.oFirstLine()), QStringList() << "Disconnected" << "NR");
    const int frames = master.oLines(QStringLiteral("RX ")).size();
    manager->vConnectDirectToSesnsor(false, QStringLiteral("TF-100"), master.oFirstLine());
    QCOMPARE(area.subWindowList().size(), 1);
    QCOMPARE(manager->oChannels(instance).size(), 1);
    QCOMPARE(stateOn(master.oFirstLine()), QStringList() << "Connected" << master.oFirstLine());
    QTRY_VERIFY(master.oLines(QStringLiteral("RX ")).size() > frames);

    // "Connect to all" on an empty list does nothing.
    manager->vClearAllList();
    manager->vConnectDirectToSesnsor(true);
    QCOMPARE(area.subWindowList().size(), 1);

    // Closing the window unregisters its instance.
    QPointer<Morlix::CommunicationInterface> channel = manager->oChannels(instance).first();
    window->close();
    QTRY_VERIFY(!channel);
    QTRY_VERIFY(manager->oRegisteredPlugins().isEmpty());
    TSingleton<DeviceManager>::deleteInstance();
    plugins->bShutDown();
}

// ---- network discovery ----------------------------------------------------------------------

void TestDeviceManager::answerParsing_data()
{
    QTest::addColumn<QByteArray>("datagram");
    QTest::addColumn<QString>("ip");  // empty: dropped

    QTest::newRow("well formed") << QByteArray("<KORA DIR=\"Response\" ARTICLENUMBER=\"TESK-1\" DEVICENAME=\"d\" "
                                               "ETHADDR=\"00:11:22:33:44:55\" IPADDR=\"192.168.0.225\" TCP_PORT=\"5000\" />")
                                 << "192.168.0.225";
    QTest::newRow("address above 255") << QByteArray("<KORA ARTICLENUMBER=\"TESK\" DEVICENAME=\"d\" "
                                                     "ETHADDR=\"00:11:22:33:44:55\" IPADDR=\"192.168.0.256\" TCP_PORT=\"1\" />")
                                       << "";
    QTest::newRow("markup in the address") << QByteArray("<KORA ARTICLENUMBER=\"TESK\" DEVICENAME=\"d\" ETHADDR=\"00:11:22:33:44:55\" "
                                                         "IPADDR=\"1.2.3.4\"/><x a=\"\" TCP_PORT=\"1\" />")
                                           << "";
    QTest::newRow("no MAC address") << QByteArray("<KORA ARTICLENUMBER=\"TESK\" DEVICENAME=\"d\" ETHADDR=\"zz:11:22:33:44:55\" "
                                                  "IPADDR=\"1.2.3.4\" TCP_PORT=\"1\" />")
                                    << "";
    QTest::newRow("wrong order") << QByteArray("<KORA IPADDR=\"1.2.3.4\" ETHADDR=\"00:11:22:33:44:55\" "
                                               "ARTICLENUMBER=\"TESK\" DEVICENAME=\"d\" TCP_PORT=\"1\" />")
                                 << "";
    QTest::newRow("truncated") << QByteArray("<KORA ARTICLENUMBER=\"TESK\" DEVICENAME=\"d\" ETHADDR=\"00:11") << "";
    QTest::newRow("empty") << QByteArray() << "";
}

void TestDeviceManager::answerParsing()
{
    QFETCH(QByteArray, datagram);
    QFETCH(QString, ip);
    SensorScanner::Answer answer;
    QCOMPARE(SensorScanner::bParseAnswer(datagram, &answer), !ip.isEmpty());
    if (!ip.isEmpty()) {
        QCOMPARE(answer.oIpAddress, ip);
        QCOMPARE(answer.oEthAddress, QStringLiteral("00:11:22:33:44:55"));
        QCOMPARE(answer.oArticleNumber, QStringLiteral("TESK-1"));
    }
}

void TestDeviceManager::networkRequestIsSafe()
{
    QCOMPARE(SensorScanner::oScanRequest(),
             QByteArray("<KORA DIR=\"Request\" CMD=\"Device_ScanVarnholt\" IP=\"127.0.0.1\" />"));
    QCOMPARE(SensorScanner::oSetNetworkRequest(QStringLiteral("00:11:22:33:44:55"), QStringLiteral("10.0.0.7")),
             QByteArray("<KORA DIR=\"Request\" CMD=\"Device_SetNetwork\" ETHADDR=\"00:11:22:33:44:55\" IPADDR=\"10.0.0.7\" />"));
    QVERIFY(SensorScanner::oSetNetworkRequest(QStringLiteral("00:11:22:33:44:55\" X=\""), QStringLiteral("10.0.0.7")).isEmpty());
    QVERIFY(SensorScanner::oSetNetworkRequest(QStringLiteral("00:11:22:33:44:55"), QStringLiteral("10.0.0.7\"/>")).isEmpty());
    QVERIFY(SensorScanner::oSetNetworkRequest(QString(), QStringLiteral("10.0.0.7")).isEmpty());
}

void TestDeviceManager::discoveryOverUdp()
{
    if (!SimProcess::bInTestNamespace())
        QSKIP("not inside the test network namespace (see in-netns.sh)");
    SimProcess responder;
    QVERIFY(responder.bStart(QStringLiteral("kalvio-sim-kora"),
                             {QStringLiteral("--device"), SimProcess::oDeviceFile(QStringLiteral("kora-tesk.json")),
                              QStringLiteral("--duplicate"), QStringLiteral("3"), QStringLiteral("--malformed"),
                              QStringLiteral("--foreign")}));

    SensorScanner scanner;
    QStringList local = scanner.oLocalIpv4Addresses();
    local.sort();
    QCOMPARE(local, QStringList() << "10.200.79.1" << "10.200.79.2");

    QSignalSpy found(&scanner, &SensorScanner::sensorDiscovered);
    scanner.vStartBroadcastListener();
    scanner.vSendScanRequest();
    // One request from each local address; every answer of the one sensor reported once.
    QVERIFY(responder.bWaitForLine(QStringLiteral("RX 10.200.79.1 ")));
    QVERIFY(responder.bWaitForLine(QStringLiteral("RX 10.200.79.2 ")));
    QCOMPARE(responder.oLines(QStringLiteral("RX ")).size(), 2);
    QTRY_COMPARE(found.count(), 1);
    QTest::qWait(200);  // the broken, foreign and repeated answers that follow are dropped
    QCOMPARE(found.count(), 1);
    QCOMPARE(found.first().at(0).toString(), QStringLiteral("IPADDR=10.200.79.50;ETHADDR=00:11:22:33:44:55"));
    auto* sensor = found.first().at(1).value<Morlix::SensorBasic*>();
    QCOMPARE(sensor->group(), 13);
    QCOMPARE(sensor->type(), std::vector<int>{0});
    QCOMPARE(qs(sensor->customDescription()), QStringLiteral("DovResponse"));

    // The next search reports the device again.
    scanner.vStartBroadcastListener();
    scanner.vSendScanRequest();
    QTRY_COMPARE(found.count(), 2);
}

// Answers are taken only while a search runs, and a search lists a bounded number of devices:
// the answers here come over the loopback interface from the test itself.
void TestDeviceManager::answersOnlyWhileSearching()
{
    if (!SimProcess::bInTestNamespace())
        QSKIP("not inside the test network namespace (see in-netns.sh)");
    SensorScanner scanner;
    QSignalSpy found(&scanner, &SensorScanner::sensorDiscovered);
    QUdpSocket sender;
    auto answer = [](int n) {
        return QStringLiteral("<KORA DIR=\"Response\" ARTICLENUMBER=\"TESK-1\" DEVICENAME=\"d\" "
                              "ETHADDR=\"02:00:00:00:%1:%2\" IPADDR=\"10.200.80.%3\" TCP_PORT=\"5000\" />")
            .arg(n / 256, 2, 16, QLatin1Char('0'))
            .arg(n % 256, 2, 16, QLatin1Char('0'))
            .arg(n % 250 + 1)
            .toLatin1();
    };
    // Sends answers first..last-1 in small batches (so none is lost in the socket's buffer) and
    // waits until the scanner has read them all.
    auto send = [&](int first, int last) {
        QUdpSocket* listener = nullptr;
        for (QUdpSocket* socket : scanner.findChildren<QUdpSocket*>())
            if (socket->state() == QAbstractSocket::BoundState && socket->localPort() == SensorScanner::kAnswerPort)
                listener = socket;
        QVERIFY(listener);
        for (int n = first; n < last; ++n) {
            QCOMPARE(sender.writeDatagram(answer(n), QHostAddress::LocalHost, SensorScanner::kAnswerPort),
                     qint64(answer(n).size()));
            if ((n - first) % 16 == 15 || n == last - 1)
                QTRY_VERIFY(!listener->hasPendingDatagrams());
        }
    };

    scanner.vStartBroadcastListener();
    QVERIFY(scanner.bSearchOpen());
    send(0, 3);
    QCOMPARE(found.count(), 3);

    // After the search: read and dropped.
    scanner.vEndSearch();
    QVERIFY(!scanner.bSearchOpen());
    send(3, 40);
    QCOMPARE(found.count(), 3);

    // A new search takes the devices again, up to its limit.
    found.clear();
    scanner.vStartBroadcastListener();
    send(0, SensorScanner::kMaxAnswersPerSearch + 40);
    QCOMPARE(found.count(), SensorScanner::kMaxAnswersPerSearch);

    // The device manager ends the scanner's search with its own.
    auto manager = oManager();
    manager->vStartSensorScan(1);
    QVERIFY(manager->poNetworkScanner()->bSearchOpen());
    manager->vSetSearching(false);
    QVERIFY(!manager->poNetworkScanner()->bSearchOpen());
}

void TestDeviceManager::changingAnAddress()
{
    if (!SimProcess::bInTestNamespace())
        QSKIP("not inside the test network namespace (see in-netns.sh)");
    SimProcess responder;
    QVERIFY(responder.bStart(QStringLiteral("kalvio-sim-kora"),
                             {QStringLiteral("--device"), SimProcess::oDeviceFile(QStringLiteral("kora-tesk.json"))}));
    auto manager = oManager();
    manager->vStartSensorScan(1);
    QTRY_COMPARE(manager->oDiscoveredSensors().size(), 1);
    QCOMPARE(qs(manager->oDiscoveredSensors().constBegin().value().comPort()),
             QStringLiteral("IPADDR=10.200.79.50;ETHADDR=00:11:22:33:44:55"));

    // No device has that address, or the new address is no address: nothing is sent.
    QVERIFY(!manager->bChangeNetworkAddress(QStringLiteral("10.200.79.77"), QStringLiteral("10.200.79.99")));
    QVERIFY(!manager->bChangeNetworkAddress(QStringLiteral("10.200.79.777"), QStringLiteral("10.200.79.50")));
    QVERIFY(manager->bChangeNetworkAddress(QStringLiteral("10.200.79.77"), QStringLiteral("10.200.79.50")));
    QVERIFY(responder.bWaitForLine(QStringLiteral("SETNETWORK ")));
    const QStringList requests = responder.oLines(QStringLiteral("SETNETWORK "));
    QVERIFY(!requests.isEmpty());
    for (const QString& request : requests)
        QCOMPARE(request, QStringLiteral("SETNETWORK ETHADDR=00:11:22:33:44:55 IPADDR=10.200.79.77"));
    QCOMPARE(qs(manager->oDiscoveredSensors().constBegin().value().comPort()),
             QStringLiteral("IPADDR=10.200.79.77;ETHADDR=00:11:22:33:44:55"));
    QCOMPARE(manager->oDiscoveredSensors().firstKey(), QStringLiteral("Alpha"));
}

// With the answer port taken by another program, the request cannot be sent from any local
// address: the change reports failure.
void TestDeviceManager::changingAnAddressThatCannotBeSent()
{
    if (!SimProcess::bInTestNamespace())
        QSKIP("not inside the test network namespace (see in-netns.sh)");
    QUdpSocket blocker;
    QVERIFY(blocker.bind(QHostAddress::AnyIPv4, SensorScanner::kAnswerPort, QUdpSocket::DontShareAddress));
    SensorScanner scanner;
    scanner.vInsertKnownDevice(QStringLiteral("TESK"), QStringLiteral("IPADDR=10.200.79.50;ETHADDR=00:11:22:33:44:55"));
    QVERIFY(!scanner.bSetNetworkAddress(QStringLiteral("10.200.79.77"), QStringLiteral("10.200.79.50")));
}

QTEST_MAIN(TestDeviceManager)
#include "tst_devicemanager.moc"

#include "app/devicemanager/DeviceManager.h"

#include "app/communication/ComPortResourceManager.h"
#include "app/communication/CommunicationThread.h"
#include "app/devicemanager/CatalogueMatch.h"
#include "app/devicemanager/DeviceManagerData.h"
#include "app/devicemanager/PortText.h"
#include "app/devicemanager/ProtocolScanner.h"
#include "app/devicemanager/SensorScanner.h"
#include "morlix/MdiSubWindow.h"
#include "morlix/PluginInterface.h"
#include "morlix/PluginManager.h"
#include "utils/TSingleton.h"
#include "utils/platform/Prompt.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDebug>
#include <QFileInfo>
#include <QMdiSubWindow>
#include <QMetaType>
#include <QPointer>
#include <QSet>
#include <algorithm>

namespace AppCore {
namespace DeviceManagerSystem {

namespace {

const char* const kUnregister = "Unregister";
const char* const kConnected = "Connected";
const char* const kDisconnected = "Disconnected";
const char* const kNoChannel = "NR";
const char* const kIoLinkResponse = "ioLinkResponse";

QString qs(const std::string& text)
{
    return QString::fromStdString(text);
}

// One spelling for a serial port: "pts/3" and "/dev/pts/3" name the same device, and so does a
// link to it.
QString oCanonicalPort(const QString& port)
{
    const QString path = port.startsWith(QLatin1Char('/')) ? port : QStringLiteral("/dev/") + port;
    const QString canonical = QFileInfo(path).canonicalFilePath();
    return canonical.isEmpty() ? path : canonical;
}

// The sub-window that holds a plug-in instance, or null.
QMdiSubWindow* poWindowOf(Morlix::PluginInterface* plugin)
{
    for (QWidget* top : QApplication::topLevelWidgets()) {
        for (Morlix::MdiSubWindow* sub : top->findChildren<Morlix::MdiSubWindow*>())
            if (sub->poInterface() == plugin)
                return sub;
    }
    return nullptr;
}

} // namespace

DeviceManager::DeviceManager()
    : QObject(nullptr)
    , m_poData(new DeviceManagerData())
    , m_poNetworkScanner(nullptr)
{
    qRegisterMetaType<Morlix::SensorBasic>("Morlix::SensorBasic");
    qRegisterMetaType<Morlix::SensorBasic*>("Morlix::SensorBasic*");
    qRegisterMetaType<QMap<QString, QString>>("QMap<QString,QString>");

    m_poData->m_poPortInventory->poAvailablePortList()->attach(this);
    m_poNetworkScanner = new SensorScanner(this);
    connect(m_poNetworkScanner, &SensorScanner::sensorDiscovered, this, &DeviceManager::sensorDicovered);
}

DeviceManager::~DeviceManager()
{
    for (Morlix::PluginInterface* plugin : qAsConst(m_oInstances))
        disconnect(plugin, nullptr, this, nullptr);
    m_poData->m_poPortInventory->poAvailablePortList()->detach(this);
    delete m_poData;
    m_poData = nullptr;
    disconnect(m_poNetworkScanner, &SensorScanner::sensorDiscovered, this, &DeviceManager::sensorDicovered);
    delete m_poNetworkScanner;
    // The probes were released with the data; none may outlive the manager in plug-in code.
    ProtocolScanner::vEndReleasedProbes();
}

// ---- port list -------------------------------------------------------------------------------

void DeviceManager::update(void* observable)
{
    Q_UNUSED(observable);
    vComPortListChanged();
}

void DeviceManager::vComPortListChanged()
{
    emit vComportListUpdated(oAvailablePorts());
}

QStringList DeviceManager::oAvailablePorts() const
{
    QStringList ports;
    for (const std::string& name : m_poData->m_poPortInventory->oAvailablePorts())
        ports << qs(name);
    return ports;
}

QMap<QString, QSerialPortInfo> DeviceManager::oFtdiPorts() const
{
    return m_poData->m_poPortInventory->oFtdiPorts();
}

Communication::ComPortResourceManager* DeviceManager::poPortInventory() const
{
    return m_poData->m_poPortInventory;
}

// ---- registry --------------------------------------------------------------------------------

void DeviceManager::vRegisterPlugin(Morlix::PluginInterface* plugin)
{
    if (!plugin)
        return;
    connect(this, &DeviceManager::vComportListUpdated, plugin, &Morlix::PluginInterface::vAvailablePortsUpdated,
            Qt::UniqueConnection);
    plugin->vAvailablePortsUpdated(oAvailablePorts());
    connect(plugin, &Morlix::PluginInterface::vRegisterConnection, this, &DeviceManager::vRegisterConnection,
            Qt::UniqueConnection);
    connect(plugin, &Morlix::PluginInterface::vUnregisterConnection, this, &DeviceManager::vUnregisterConnection,
            Qt::UniqueConnection);
    connect(plugin, &Morlix::PluginInterface::vUnregisterPlugin, this, &DeviceManager::vUnregisterPlugin,
            Qt::UniqueConnection);
    // An instance deleted without unregistering must not stay behind as a dangling key.
    connect(plugin, &QObject::destroyed, this, &DeviceManager::vInstanceDestroyed, Qt::UniqueConnection);
    m_oInstances.insert(plugin, plugin);
    // Registering an instance again keeps the channels it holds.
    if (!m_poData->m_oChannels.contains(plugin))
        m_poData->m_oChannels.insert(plugin, nullptr);
}

void DeviceManager::vUnregisterPlugin(Morlix::PluginInterface* plugin)
{
    if (!plugin)
        return;
    vUnregisterConnection(plugin);
    disconnect(this, &DeviceManager::vComportListUpdated, plugin, &Morlix::PluginInterface::vAvailablePortsUpdated);
    disconnect(plugin, &Morlix::PluginInterface::vRegisterConnection, this, &DeviceManager::vRegisterConnection);
    disconnect(plugin, &Morlix::PluginInterface::vUnregisterConnection, this, &DeviceManager::vUnregisterConnection);
    disconnect(plugin, &Morlix::PluginInterface::vUnregisterPlugin, this, &DeviceManager::vUnregisterPlugin);
    disconnect(plugin, &QObject::destroyed, this, &DeviceManager::vInstanceDestroyed);
    if (m_oInstances.contains(plugin))
        vSetSensorStatus(plugin, kUnregister);
    m_poData->m_oChannels.remove(plugin);
    m_oInstances.remove(plugin);
}

void DeviceManager::vInstanceDestroyed(QObject* object)
{
    Morlix::PluginInterface* plugin = m_oInstances.take(object);
    if (!plugin)
        return;
    const QList<Morlix::CommunicationInterface*> channels = m_poData->m_oChannels.values(plugin);
    m_poData->m_oChannels.remove(plugin);
    for (Morlix::CommunicationInterface* channel : channels)
        delete channel;
    if (!channels.isEmpty())
        emit vPortsInUseChanged();
}

void DeviceManager::vRegisterConnection(const Morlix::PortSettings& settings, Morlix::CommunicationInterface** channel,
                                        Morlix::PluginInterface* plugin)
{
    if (!plugin || settings.oPortName.isEmpty() || !m_poData->m_oChannels.contains(plugin))
        return;

    Morlix::CommunicationInterface* last = m_poData->m_oChannels.value(plugin);
    if (last && settings.nConnectionType != 1) {
        m_poData->m_oChannels.remove(plugin, last);
        last->vCloseConnection();
        delete last;
        emit vPortsInUseChanged();
    }

    auto* created = new Communication::CommunicationThread();
    created->vSetPortSettings(settings);
    // A serial port that does not open gives no channel: the instance is not connected, and
    // the next connect asks again. A TCP/IP channel connects with its first frame.
    if (!created->bOpenConnection() && settings.nConnectionType != 1) {
        const bool inUse = created->bPortWasInUse();
        delete created;
        if (channel)
            *channel = nullptr;
        vReportPortNotOpened(plugin, settings.oPortName, inUse);
        return;
    }
    if (channel)
        *channel = created;
    m_poData->m_oChannels.insert(plugin, created);
    emit vPortsInUseChanged();
}

void DeviceManager::vUnregisterConnection(Morlix::PluginInterface* plugin)
{
    if (!plugin)
        return;
    const QList<Morlix::CommunicationInterface*> channels = m_poData->m_oChannels.values(plugin);
    if (channels.isEmpty() || (channels.size() == 1 && !channels.first()))
        return;
    m_poData->m_oChannels.remove(plugin);
    for (Morlix::CommunicationInterface* channel : channels)
        delete channel;
    vSetSensorStatus(plugin, kDisconnected);
    m_poData->m_oChannels.insert(plugin, nullptr);
    emit vPortsInUseChanged();
}

bool DeviceManager::bIsRegistered(Morlix::PluginInterface* plugin) const
{
    return m_poData->m_oChannels.contains(plugin);
}

QList<Morlix::CommunicationInterface*> DeviceManager::oChannels(Morlix::PluginInterface* plugin) const
{
    QList<Morlix::CommunicationInterface*> channels;
    for (Morlix::CommunicationInterface* channel : m_poData->m_oChannels.values(plugin))
        if (channel)
            channels << channel;
    return channels;
}

QList<Morlix::PluginInterface*> DeviceManager::oRegisteredPlugins() const
{
    return oUniqueInstances();
}

// The window that asked learns why it stays offline, once the connect step that asked has
// returned (a message box's own event loop must not run inside the plug-in's request).
void DeviceManager::vReportPortNotOpened(Morlix::PluginInterface* plugin, const QString& port, bool inUse)
{
    QString text;
    if (!inUse) {
        text = tr("The port %1 could not be opened.").arg(port);
    } else {
        const QString holder = oPortHolder(port);
        text = holder.isEmpty() ? tr("The port %1 is in use by another program.").arg(port)
                                : tr("The port %1 is in use by the window \"%2\".").arg(port, holder);
    }
    QPointer<QWidget> window = poWindowOf(plugin);
    const QString title = tr("Connecting to sensor...");
    QMetaObject::invokeMethod(this, [window, title, text] { Utils::Prompt::warning(window, title, text); },
                              Qt::QueuedConnection);
}

QString DeviceManager::oPortHolder(const QString& port) const
{
    const QString wanted = oCanonicalPort(port);
    for (auto it = m_poData->m_oChannels.constBegin(); it != m_poData->m_oChannels.constEnd(); ++it) {
        const Morlix::PortSettings* settings = it.value() ? it.value()->poPortSettings() : nullptr;
        if (!settings || settings->nConnectionType == 1 || oCanonicalPort(settings->oPortName) != wanted)
            continue;
        if (QMdiSubWindow* sub = poWindowOf(it.key()))
            return sub->windowTitle();
        return it.key()->getSensorName();
    }
    return QString();
}

bool DeviceManager::bPortInUse(const QString& port) const
{
    if (port.isEmpty())
        return false;
    const QString wanted = oCanonicalPort(port);
    for (Morlix::CommunicationInterface* channel : m_poData->m_oChannels) {
        if (!channel)
            continue;
        const Morlix::PortSettings* settings = channel->poPortSettings();
        if (settings && settings->nConnectionType != 1 && !settings->oPortName.isEmpty()
            && oCanonicalPort(settings->oPortName) == wanted)
            return true;
    }
    return false;
}

bool DeviceManager::bHasChannel(Morlix::PluginInterface* plugin) const
{
    return !oChannels(plugin).isEmpty();
}

QList<Morlix::PluginInterface*> DeviceManager::oUniqueInstances() const
{
    return m_poData->m_oChannels.uniqueKeys();
}

void DeviceManager::vUpdatePlugins(const QVariant& value)
{
    // Once per instance, however many channels it holds.
    for (Morlix::PluginInterface* plugin : oUniqueInstances())
        if (m_oInstances.contains(plugin))
            plugin->vUpdate(value);
}

void DeviceManager::vExitPlugins(const QString& reason)
{
    for (Morlix::PluginInterface* plugin : oUniqueInstances())
        if (m_oInstances.contains(plugin))
            plugin->vActionExit(reason);
}

void DeviceManager::vSetSensorStatus(Morlix::PluginInterface* plugin, const std::string& status)
{
    if (!plugin)
        return;
    const QString name = plugin->getSensorName();
    SensorMap& sensors = oDiscoveredForWrite();
    for (auto it = sensors.begin(); it != sensors.end(); ++it) {
        if (qs(it.value().name()) == name) {
            it.value().setSensorStatus(status);
            it.value().setSensorCommInfo(kNoChannel);
        }
    }
}

void DeviceManager::vSetCompleteName(QString sensorName)
{
    m_oCompleteName = sensorName;
}

QString DeviceManager::oGetCompleteName()
{
    return m_oCompleteName;
}

void DeviceManager::vClearSensorDiscoveredMap()
{
    m_oDiscoveredSensors.clear();
    m_oFoundSensors.clear();
}

void DeviceManager::vClearAllList()
{
    m_oDiscoveredSensors.clear();
    m_oFoundSensors.clear();
}

// ---- search and matching ---------------------------------------------------------------------

bool DeviceManager::bSearching() const
{
    return m_poData->m_bSearching;
}

bool DeviceManager::bProbing() const
{
    const QList<ProtocolScanner*> probes = m_poData->m_oProbes.values();
    return std::any_of(probes.begin(), probes.end(), [](const ProtocolScanner* probe) { return probe->bProbing(); });
}

void DeviceManager::vSetSearching(bool searching)
{
    m_poData->m_bSearching = searching;
    if (!searching)
        m_poNetworkScanner->vEndSearch();
}

SensorScanner* DeviceManager::poNetworkScanner() const
{
    return m_poNetworkScanner;
}

void DeviceManager::vSetSensorCatalogue(SensorCatalogue catalogue)
{
    m_oSensorCatalogue = std::move(catalogue);
}

DeviceManager::SensorMap DeviceManager::oDiscoveredSensors() const
{
    return m_oDiscoveredSensors;
}

DeviceManager::SensorMap DeviceManager::oFoundSensors() const
{
    return m_oFoundSensors;
}

void DeviceManager::vStartSensorScan(int interfaces)
{
    if (interfaces == 0 || interfaces == 2) {
        // One copy of the catalogues for all probes of this search: each port's probing ends at
        // the first find that names an entry of them.
        const auto catalogue = std::make_shared<const CatalogueMatch::Catalogue>(m_oSensorCatalogue);
        for (const std::string& name : m_poData->m_poPortInventory->oAvailablePorts()) {
            const QString key = QString::fromLatin1(name.c_str());
            // A port a connection holds is left alone: probing would change its line settings.
            if (bPortInUse(key))
                continue;
            if (ProtocolScanner* old = m_poData->m_oProbes.take(key))
                old->vRelease();
            auto* probe = new ProtocolScanner(name);
            probe->vSetCatalogue(catalogue);
            m_poData->m_oProbes.insert(key, probe);
            connect(probe, &ProtocolScanner::sensorDiscovered, this, &DeviceManager::vProbeFound,
                    Qt::UniqueConnection);
        }
    }
    if (interfaces == 0 || interfaces == 1) {
        m_poNetworkScanner->vStartBroadcastListener();
        m_poNetworkScanner->vSendScanRequest();
    }
}

void DeviceManager::vStopSensorScan()
{
    if (m_poData->m_oProbes.isEmpty() || !m_poData->m_bSearching)
        return;
    const QList<ProtocolScanner*> probes = m_poData->m_oProbes.values();
    for (ProtocolScanner* probe : probes)
        disconnect(probe, &ProtocolScanner::sensorDiscovered, this, &DeviceManager::vProbeFound);
    for (ProtocolScanner* probe : probes) {
        probe->vStop();
        QCoreApplication::processEvents();
    }
    vReleaseProbes();
}

void DeviceManager::vReleaseProbes()
{
    const QList<ProtocolScanner*> probes = m_poData->m_oProbes.values();
    m_poData->m_oProbes.clear();
    for (ProtocolScanner* probe : probes)
        probe->vRelease();
}

void DeviceManager::vEndProbes()
{
    vReleaseProbes();
    ProtocolScanner::vEndReleasedProbes();
}

void DeviceManager::vProbeFound(QString port, Morlix::SensorBasic sensor)
{
    sensorDicovered(port, &sensor);
}

void DeviceManager::sensorDicovered(QString port, Morlix::SensorBasic* sensor)
{
    if (!sensor)
        return;
    m_oFoundSensors.insert(port, *sensor);
    bMatchFind(port, *sensor);
}

void DeviceManager::vAddDiscovered(const QString& key, const Morlix::SensorBasic& record)
{
    oDiscoveredForWrite().insert(key, record);
    emit updateDiscoveredSensors();
}

bool DeviceManager::bMatchFind(const QString& port, const Morlix::SensorBasic& found)
{
    if (!m_poData->m_bSearching)
        return false;
    QString key;
    Morlix::SensorBasic record;
    if (!CatalogueMatch::bMatch(m_oSensorCatalogue, port, found, &key, &record))
        return false;
    vAddDiscovered(key, record);
    return true;
}

void DeviceManager::insertSavedDiscoveredSensor(QString sensorName, QString port)
{
    const std::string name = sensorName.toStdString();
    for (const auto& plugin : m_oSensorCatalogue) {
        for (const Morlix::SensorBasic& entry : plugin.second) {
            if (entry.name() != name)
                continue;
            if (sensorName == QLatin1String("TESK"))
                m_poNetworkScanner->vInsertKnownDevice(sensorName, port);
            Morlix::SensorBasic record;
            record.setId(name);
            record.setName(entry.name());
            record.setIcons(entry.icon());
            record.setComPort(port.toStdString());
            oDiscoveredForWrite().insert(qs(plugin.first), record);
            break;
        }
    }
}

void DeviceManager::vReportUnknownIoLinkSensors()
{
    if (m_oDiscoveredSensors.size() == m_oFoundSensors.size())
        return;
    QSet<QString> recognised;
    for (const Morlix::SensorBasic& record : qAsConst(m_oDiscoveredSensors))
        if (record.customDescription() == kIoLinkResponse)
            recognised.insert(qs(record.comPort()));
    QList<QPair<QString, QString>> ioLinkFinds;
    for (auto it = m_oFoundSensors.constBegin(); it != m_oFoundSensors.constEnd(); ++it)
        if (it.value().customDescription() == kIoLinkResponse)
            ioLinkFinds << qMakePair(it.key(), qs(it.value().isSensorVarnholt()));
    int recognisedPorts = 0;
    for (const Morlix::SensorBasic& record : qAsConst(m_oDiscoveredSensors))
        if (record.customDescription() == kIoLinkResponse)
            ++recognisedPorts;
    if (ioLinkFinds.size() == recognisedPorts)
        return;
    QMap<QString, QString> unknown;
    for (const auto& find : qAsConst(ioLinkFinds))
        if (!recognised.contains(find.first))
            unknown.insert(find.first, find.second);
    if (!unknown.isEmpty())
        emit vUpdateSensorsSearched(unknown);
}

bool DeviceManager::bChangeNetworkAddress(const QString& newAddress, const QString& oldAddress)
{
    if (!m_poNetworkScanner->bSetNetworkAddress(newAddress, oldAddress))
        return false;
    if (m_oDiscoveredSensors.isEmpty())
        return true;
    SensorMap& sensors = oDiscoveredForWrite();
    for (auto it = sensors.begin(); it != sensors.end(); ++it) {
        const QString portText = qs(it.value().comPort());
        if (it.value().name() != "TESK" || PortText::oAddress(portText) != oldAddress)
            continue;
        const QString key = it.key();
        Morlix::SensorBasic copy(it.value());
        copy.setIcons(it.value().icon());
        copy.setName("TESK");
        copy.setComPort(PortText::oNetwork(newAddress, PortText::oHardwareAddress(portText)).toStdString());
        sensors.erase(it);
        sensors.insert(key, copy);
        break;
    }
    return true;
}

// ---- connecting ------------------------------------------------------------------------------

Morlix::PluginInterface* DeviceManager::poCreateInstance(const QString& pluginName, const Morlix::SensorBasic& sensor)
{
    return TSingleton<Morlix::PluginManager>::instance()->poCreateInstance(pluginName, sensor);
}

// A copied record starts over as "Unregister"/"NR", and so does every record of a map that
// detaches from a copy someone still holds (oDiscoveredSensors). Every change of the list goes
// through here, so the states of the listed devices survive such a copy.
DeviceManager::SensorMap& DeviceManager::oDiscoveredForWrite()
{
    if (m_oDiscoveredSensors.isDetached())
        return m_oDiscoveredSensors;
    QList<QPair<std::string, std::string>> states;
    for (const Morlix::SensorBasic& record : qAsConst(m_oDiscoveredSensors))
        states << qMakePair(record.sensorStaus(), record.sensorCommInfo());
    m_oDiscoveredSensors.detach();
    int index = 0;
    for (auto it = m_oDiscoveredSensors.begin(); it != m_oDiscoveredSensors.end(); ++it, ++index) {
        it.value().setSensorStatus(states.at(index).first);
        it.value().setSensorCommInfo(states.at(index).second);
    }
    return m_oDiscoveredSensors;
}

Morlix::SensorBasic& DeviceManager::oDiscoveredAt(int index)
{
    return (oDiscoveredForWrite().begin() + index).value();
}

// A record reads "Connected" only once its instance holds a channel; an instance that did not
// (yet) ask for one leaves it "Disconnected" without channel, so the next connect reuses that window.
void DeviceManager::vMarkConnectAttempt(int index, Morlix::PluginInterface* plugin, const QString& commInfo)
{
    if (index >= m_oDiscoveredSensors.size())
        return;
    Morlix::SensorBasic& record = oDiscoveredAt(index);
    if (m_oInstances.contains(plugin) && bHasChannel(plugin)) {
        record.setSensorStatus(kConnected);
        record.setSensorCommInfo(commInfo.toStdString());
    } else {
        record.setSensorStatus(kDisconnected);
        record.setSensorCommInfo(kNoChannel);
    }
}

void DeviceManager::vConnectDirectToSesnsor(bool bConnectToAll, QString sensorName, QString comPortInfo)
{
    const QMultiMap<Morlix::PluginInterface*, Morlix::CommunicationInterface*> registry = m_poData->m_oChannels;

    if (bConnectToAll) {
        for (int i = 0; i < m_oDiscoveredSensors.size(); ++i) {
            const auto entry = m_oDiscoveredSensors.constBegin() + i;
            const QString pluginName = entry.key();
            const Morlix::SensorBasic& sensor = entry.value();
            const std::string status = sensor.sensorStaus();
            const QString name = qs(sensor.name());
            const QString comPort = qs(sensor.comPort());
            if (status == kUnregister) {
                Morlix::PluginInterface* instance = poCreateInstance(pluginName, sensor);
                if (!instance)
                    continue;
                vUnregisterPlugin(instance);
                vRegisterPlugin(instance);
                instance->setSensorName(name);
                instance->vAutoConnect(comPort);
                vMarkConnectAttempt(i, instance, comPort);
            } else if (status == kDisconnected && !registry.isEmpty()) {
                // Each open window once, however many channels it held.
                for (Morlix::PluginInterface* instance : registry.uniqueKeys()) {
                    if (!instance || !m_oInstances.contains(instance) || instance->getSensorName() != name)
                        continue;
                    vUnregisterConnection(instance);
                    instance->vAutoConnect(comPort);
                    vMarkConnectAttempt(i, instance, comPort);
                }
            }
        }
        return;
    }

    if (m_oDiscoveredSensors.isEmpty())
        return;
    bool connected = false;
    for (int i = 0; i < m_oDiscoveredSensors.size(); ++i) {
        const auto entry = m_oDiscoveredSensors.constBegin() + i;
        const QString pluginName = entry.key();
        // A copy of the record would start over as "Unregister": read the states here.
        const Morlix::SensorBasic& sensor = entry.value();
        const std::string status = sensor.sensorStaus();
        const std::string commInfo = sensor.sensorCommInfo();
        const QString name = qs(sensor.name());
        if (name != sensorName)
            continue;
        const QString comPort = qs(sensor.comPort());
        const QString portText = sensorName == QLatin1String("TESK") ? PortText::oAddress(comPort) : comPort;

        if (status == kUnregister) {
            if (comPortInfo != portText)
                continue;
            if (Morlix::PluginInterface* instance = poCreateInstance(pluginName, sensor)) {
                vRegisterPlugin(instance);
                instance->setSensorName(name);
                instance->vSetCompleteNameDescription(m_oCompleteName);
                instance->vAutoConnect(comPort);
                vMarkConnectAttempt(i, instance, portText);
            }
            return;
        }
        if (status != kDisconnected || registry.isEmpty())
            continue;

        Morlix::PluginInterface* existing = nullptr;
        for (auto it = registry.constBegin(); it != registry.constEnd(); ++it) {
            if (it.key() && m_oInstances.contains(it.key()) && it.key()->getSensorName() == name) {
                existing = it.key();
                break;
            }
        }
        if (!existing)
            continue;
        if (comPortInfo == portText && commInfo == kNoChannel) {
            if (!connected) {
                existing->vAutoConnect(comPort);
                vMarkConnectAttempt(i, existing, comPortInfo);
            }
        } else if (comPortInfo == portText) {
            if (!connected) {
                if (Morlix::PluginInterface* instance = poCreateInstance(pluginName, sensor)) {
                    vRegisterPlugin(instance);
                    instance->setSensorName(name);
                    instance->vAutoConnect(comPortInfo);
                    vMarkConnectAttempt(i, instance, comPortInfo);
                }
            }
            connected = true;
        } else if (!connected) {
            Morlix::PluginInterface* instance = poCreateInstance(pluginName, sensor);
            if (!instance)
                continue;
            vRegisterPlugin(instance);
            instance->setSensorName(name);
            instance->vAutoConnect(comPortInfo);
            vMarkConnectAttempt(i, instance, comPortInfo);
            connected = true;
        }
    }
}

} // namespace DeviceManagerSystem
} // namespace AppCore

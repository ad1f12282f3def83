#pragma once

#include "morlix/PortSettings.h"
#include "morlix/SensorBasic.h"
#include "utils/Observer.h"

#include <QHash>
#include <QMap>
#include <QObject>
#include <QSerialPortInfo>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <list>
#include <map>
#include <string>

namespace Morlix {
class CommunicationInterface;
class PluginInterface;
}

namespace AppCore {
namespace Communication {
class ComPortResourceManager;
}

namespace DeviceManagerSystem {

struct DeviceManagerData;
class SensorScanner;

// The hub between the plug-in instances and the program's communication resources: the port
// inventory, the network discovery, the sensor catalogues of the loaded plug-ins, the devices
// found by a search and the registry of plug-in instances with their channels.
// One per process (TSingleton), living on the GUI thread.
class DeviceManager : public QObject, public Utils::Observer
{
    Q_OBJECT
public:
    typedef std::map<std::string, std::list<Morlix::SensorBasic>> SensorCatalogue;
    typedef QMultiMap<QString, Morlix::SensorBasic> SensorMap;

    DeviceManager();
    ~DeviceManager() override;

    // Port inventory
    void update(void* observable) override;
    QMap<QString, QSerialPortInfo> oFtdiPorts() const;
    QStringList oAvailablePorts() const;
    Communication::ComPortResourceManager* poPortInventory() const;

    // Broadcasts to every registered instance (once per instance).
    void vUpdatePlugins(const QVariant& value);
    // reason: see Morlix::PluginInterface::vActionExit.
    void vExitPlugins(const QString& reason = QStringLiteral("options"));

    // Search and matching
    void vStartSensorScan(int interfaces);
    void vStopSensorScan();
    void vReportUnknownIoLinkSensors();
    bool bChangeNetworkAddress(const QString& newAddress, const QString& oldAddress);
    SensorMap oDiscoveredSensors() const;
    SensorMap oFoundSensors() const;
    void vSetSensorCatalogue(SensorCatalogue catalogue);
    bool bSearching() const;
    // True while a port's serial probe still offers the port to the plug-ins.
    bool bProbing() const;
    void vSetSearching(bool searching);
    SensorScanner* poNetworkScanner() const;

    // Registry views
    bool bIsRegistered(Morlix::PluginInterface* plugin) const;
    QList<Morlix::CommunicationInterface*> oChannels(Morlix::PluginInterface* plugin) const;
    QList<Morlix::PluginInterface*> oRegisteredPlugins() const;
    // True while a registered channel holds the serial port `port` (a path or a bare name
    // below /dev); such a port is never opened a second time.
    bool bPortInUse(const QString& port) const;

signals:
    void vComportListUpdated(const QStringList& ports);
    void updateDiscoveredSensors();
    void vUpdateSensorsSearched(QMap<QString, QString> unknown);
    // A registered channel took or let go of its port (bPortInUse may answer otherwise now).
    void vPortsInUseChanged();

public slots:
    void sensorDicovered(QString port, Morlix::SensorBasic* sensor);
    void insertSavedDiscoveredSensor(QString sensorName, QString port);
    void vComPortListChanged();
    void vRegisterConnection(const Morlix::PortSettings& settings, Morlix::CommunicationInterface** channel,
                             Morlix::PluginInterface* plugin);
    void vUnregisterConnection(Morlix::PluginInterface* plugin);
    void vRegisterPlugin(Morlix::PluginInterface* plugin);
    void vUnregisterPlugin(Morlix::PluginInterface* plugin);
    void vConnectDirectToSesnsor(bool bConnectToAll = false, QString sensorName = "", QString comPortInfo = "");
    void vSetCompleteName(QString sensorName = "");
    QString oGetCompleteName();
    void vClearSensorDiscoveredMap();
    void vClearAllList();
    // Stops the serial probes and waits until none runs a plug-in's code any more.
    void vEndProbes();

private slots:
    void vProbeFound(QString port, Morlix::SensorBasic sensor);
    void vInstanceDestroyed(QObject* object);

private:
    void vSetSensorStatus(Morlix::PluginInterface* plugin, const std::string& status);
    // A connect whose serial port did not open: the window that asked is told why.
    void vReportPortNotOpened(Morlix::PluginInterface* plugin, const QString& port, bool inUse);
    // The title of this program's window whose connection holds the serial port (empty: none).
    QString oPortHolder(const QString& port) const;
    void vAddDiscovered(const QString& key, const Morlix::SensorBasic& record);
    bool bMatchFind(const QString& port, const Morlix::SensorBasic& found);
    SensorMap& oDiscoveredForWrite();
    Morlix::SensorBasic& oDiscoveredAt(int index);
    bool bHasChannel(Morlix::PluginInterface* plugin) const;
    void vMarkConnectAttempt(int index, Morlix::PluginInterface* plugin, const QString& commInfo);
    Morlix::PluginInterface* poCreateInstance(const QString& pluginName, const Morlix::SensorBasic& sensor);
    QList<Morlix::PluginInterface*> oUniqueInstances() const;
    void vReleaseProbes();

    DeviceManagerData* m_poData;
    SensorCatalogue m_oSensorCatalogue;
    SensorMap m_oDiscoveredSensors;
    SensorMap m_oFoundSensors;
    SensorScanner* m_poNetworkScanner;
    QString m_oCompleteName;
    QHash<QObject*, Morlix::PluginInterface*> m_oInstances;
};

} // namespace DeviceManagerSystem
} // namespace AppCore

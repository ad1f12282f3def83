#include "app/devicemanager/ProtocolScanner.h"

#include "app/communication/SerialPortDevice.h"
#include "morlix/PluginCollection.h"
#include "morlix/PluginDescriptor.h"
#include "morlix/PluginManager.h"
#include "morlix/PortSettings.h"
#include "utils/TSingleton.h"

#include <QDebug>
#include <QCoreApplication>
#include <QMetaObject>
#include <QSet>

namespace AppCore {
namespace DeviceManagerSystem {

namespace {
const char* const TcpPortName = "TCPIP";

// Probes released but not yet deleted. Their deletion waits for their thread and for the owner's
// event loop; vEndReleasedProbes, or the application's teardown, deletes what is left.
QSet<ProtocolScanner*>& releasedProbes()
{
    static QSet<ProtocolScanner*> probes;
    return probes;
}

void vDeleteReleasedProbes()
{
    const QSet<ProtocolScanner*> probes = releasedProbes();
    releasedProbes().clear();
    qDeleteAll(probes);
}
} // namespace

ProtocolScanner::ProtocolScanner(const std::string& portName)
{
    qRegisterMetaType<Morlix::SensorBasic>("Morlix::SensorBasic");
    if (portName.empty())
        return;
    m_oPortName = portName;
    vStart();
}

ProtocolScanner::ProtocolScanner(const std::string& portName, const QList<ScanFunction>& scanFunctions)
    : m_bUseOwnList(true)
    , m_oOwnFunctions(scanFunctions)
{
    qRegisterMetaType<Morlix::SensorBasic>("Morlix::SensorBasic");
    if (portName.empty())
        return;
    m_oPortName = portName;
    vStart();
}

void ProtocolScanner::vEndReleasedProbes()
{
    // Each deletion stops its probe and waits for the plug-in code that runs in it.
    vDeleteReleasedProbes();
}

void ProtocolScanner::vStart()
{
    qDebug() << "START THREAD";
    vCreateDevice();
    m_bActive = true;
    // Started from the creator's event loop, so whoever created the probe has connected to
    // sensorDiscovered before the first plug-in is asked.
    QMetaObject::invokeMethod(
        this, [this] {
            if (m_bActive)
                start(QThread::NormalPriority);
        },
        Qt::QueuedConnection);
}

ProtocolScanner::~ProtocolScanner()
{
    // vRelease deletes a probe only after its thread has ended; a direct delete of a
    // running probe stops it and waits for the plug-in probe that runs at that moment.
    releasedProbes().remove(this);
    vStop();
    wait();
}

void ProtocolScanner::vCreateDevice()
{
    m_bActive = false;
    m_poResult.reset();
    setObjectName(QStringLiteral("ProtocolScanner"));
    Morlix::PortSettings settings;
    settings.oPortName = QString::fromStdString(m_oPortName);
    if (m_oPortName != TcpPortName) {
        m_poDevice.reset(new AppCore::Communication::SerialPortDevice);
        m_poDevice->vSetPortSettings(settings);
    }
}

void ProtocolScanner::vSetCatalogue(std::shared_ptr<const CatalogueMatch::Catalogue> catalogue)
{
    m_poCatalogue = std::move(catalogue);
}

void ProtocolScanner::vStop()
{
    m_bActive = false;
    // A plug-in's probe may go on for a while (round after round, each opening the port again):
    // from now on its opens fail and it reads nothing.
    if (m_poDevice)
        m_poDevice->vRetire();
    quit();
}

void ProtocolScanner::vRelease()
{
    disconnect(this, &ProtocolScanner::sensorDiscovered, nullptr, nullptr);
    vStop();
    static const bool teardownRegistered = (qAddPostRoutine(vDeleteReleasedProbes), true);
    Q_UNUSED(teardownRegistered)
    releasedProbes().insert(this);
    if (isRunning())
        connect(this, &QThread::finished, this, &QObject::deleteLater);
    else
        deleteLater();
}

void ProtocolScanner::vConnectionTimeout()
{
    m_bTimedOut = true;
}

bool ProtocolScanner::bScanFunctionAt(int index, ScanFunction* function) const
{
    *function = nullptr;
    if (m_bUseOwnList) {
        if (index >= m_oOwnFunctions.size())
            return false;
        *function = m_oOwnFunctions.at(index);
        return true;
    }
    if (!TSingleton<Morlix::PluginManager>::exists())
        return false;
    const Morlix::PluginCollection plugins = TSingleton<Morlix::PluginManager>::instance()->oPluginList();
    if (index >= plugins.size())
        return false;
    if (const Morlix::PluginDescriptor* plugin = plugins.at(index))
        *function = plugin->scanFunction();
    return true;
}

bool ProtocolScanner::bProbePlugins()
{
    struct Probing
    {
        std::atomic<bool>& bFlag;
        explicit Probing(std::atomic<bool>& flag) : bFlag(flag) { bFlag = true; }
        ~Probing() { bFlag = false; }
    } probing(m_bProbing);
    const QString port = QString::fromStdString(m_oPortName);
    // The first find of a group other than 0 that names no catalogue entry, reported when no
    // later probe's find names one.
    std::unique_ptr<Morlix::SensorBasic> unnamed;
    const auto report = [this, &port, &unnamed] {
        if (!m_poResult)
            m_poResult = std::move(unnamed);
        if (m_poResult)
            emit sensorDiscovered(port, *m_poResult);
        return true;
    };
    ScanFunction scan = nullptr;
    for (int i = 0; bScanFunctionAt(i, &scan); ++i) {
        if (!m_bActive)
            return report();
        if (!scan)
            continue;
        m_poResult.reset(scan(m_poDevice.get()));
        if (m_poResult && m_poResult->group() != 0) {
            if (!m_poCatalogue || CatalogueMatch::bMatch(*m_poCatalogue, port, *m_poResult, nullptr, nullptr))
                return report();
            if (!unnamed)
                unnamed = std::move(m_poResult);
        }
        m_poResult.reset();  // nothing usable, or a later find than the unnamed one kept: freed at once
    }
    if (unnamed)
        return report();
    return false;
}

void ProtocolScanner::run()
{
    if (!m_bActive)
        return;
    // Without a device (the port name "TCPIP") there is nothing to hand the plug-ins.
    if (m_poDevice && bProbePlugins())
        return;
    if (m_bActive)
        exec();
}

} // namespace DeviceManagerSystem
} // namespace AppCore

#include "app/communication/ComPortResourceManager.h"

#include "app/communication/HardwarePortScanner.h"

namespace AppCore {
namespace Communication {

ComPortResourceManager::ComPortResourceManager()
    : m_poScanner(nullptr)
{
    m_oHardwarePorts.attach(this);
    m_poScanner = new HardwarePortScanner(&m_oHardwarePorts);
    m_poScanner->vSetInterval(0);
}

ComPortResourceManager::~ComPortResourceManager()
{
    delete m_poScanner;
    m_poScanner = nullptr;
}

void ComPortResourceManager::update(void* observable)
{
    const auto* list = static_cast<StringList*>(static_cast<Utils::Observable*>(observable));
    if (!list)
        return;
    for (const std::string& name : list->oList())
        m_oKnownPorts.insert(name);
    vPublishPorts();
}

void ComPortResourceManager::vPublishPorts()
{
    m_oAvailablePorts.m_oList.assign(m_oKnownPorts.begin(), m_oKnownPorts.end());
    m_oAvailablePorts.notify();
}

std::list<std::string> ComPortResourceManager::oAvailablePorts() const
{
    return m_oAvailablePorts.oList();
}

QMap<QString, QSerialPortInfo> ComPortResourceManager::oFtdiPorts() const
{
    return m_poScanner->oFtdiPorts();
}

void ComPortResourceManager::vRescan()
{
    m_poScanner->vClearLastPorts();
    m_poScanner->vScanPorts();
}

} // namespace Communication
} // namespace AppCore

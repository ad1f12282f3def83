#pragma once

#include "app/communication/StringList.h"
#include "utils/Observer.h"

#include <QMap>
#include <QSerialPortInfo>
#include <QString>
#include <list>
#include <set>
#include <string>

// The port inventory: every serial port name seen since start, sorted by bytes, published
// through a StringList that only grows.
//
// Usage (device manager, GUI thread, with an event loop):
//   m_poPorts = new AppCore::Communication::ComPortResourceManager();  // starts the first pass
//   m_poPorts->poAvailablePortList()->attach(this);   // attach right away: the first pass is
//                                                     // published later on this thread
//   void DeviceManager::update(void* o) { auto names = m_poPorts->oAvailablePorts(); ... }
//   // At each search start (GUI thread): m_poPorts->vRescan();
//   delete m_poPorts;   // waits for the scanner thread
namespace AppCore {
namespace Communication {

class HardwarePortScanner;

class ComPortResourceManager : public Utils::Observer
{
public:
    ComPortResourceManager();
    virtual ~ComPortResourceManager();
    ComPortResourceManager(const ComPortResourceManager&) = delete;
    ComPortResourceManager& operator=(const ComPortResourceManager&) = delete;

    void update(void* observable) override;
    virtual void vPublishPorts();

    std::list<std::string> oAvailablePorts() const;
    QMap<QString, QSerialPortInfo> oFtdiPorts() const;

    // The published list, for attaching observers.
    StringList* poAvailablePortList() { return &m_oAvailablePorts; }
    HardwarePortScanner* poScanner() const { return m_poScanner; }
    // A pass on the calling thread after emptying the scanner's remembered list, so the
    // whole known set is published again (search start).
    void vRescan();

private:
    HardwarePortScanner* m_poScanner;
    StringList m_oHardwarePorts;
    StringList m_oAvailablePorts;
    std::set<std::string> m_oKnownPorts;
};

} // namespace Communication
} // namespace AppCore

#pragma once

#include <QMap>
#include <QString>

namespace Morlix {
class CommunicationInterface;
class PluginInterface;
}

namespace AppCore {
namespace Communication {
class ComPortResourceManager;
}

namespace DeviceManagerSystem {

class ProtocolScanner;

// The device manager's registry: the port inventory, the probes of a running search and every
// registered plug-in instance with its channels. Owned by the device manager.
struct DeviceManagerData
{
    DeviceManagerData();
    ~DeviceManagerData();
    DeviceManagerData(const DeviceManagerData&) = delete;
    DeviceManagerData& operator=(const DeviceManagerData&) = delete;

    Communication::ComPortResourceManager* m_poPortInventory;
    QMap<QString, ProtocolScanner*> m_oProbes;
    // Every registered instance with its channels; an instance without a channel has one
    // entry whose value is null. Values inserted later are listed first.
    QMultiMap<Morlix::PluginInterface*, Morlix::CommunicationInterface*> m_oChannels;
    bool m_bSearching;
};

} // namespace DeviceManagerSystem
} // namespace AppCore

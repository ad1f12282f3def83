#include "app/devicemanager/DeviceManagerData.h"

#include "app/communication/ComPortResourceManager.h"
#include "app/devicemanager/ProtocolScanner.h"
#include "morlix/CommunicationInterface.h"

#include <QSet>

namespace AppCore {
namespace DeviceManagerSystem {

DeviceManagerData::DeviceManagerData()
    : m_poPortInventory(new Communication::ComPortResourceManager())
    , m_bSearching(false)
{
}

DeviceManagerData::~DeviceManagerData()
{
    // Every channel once, even when listed under several instances.
    QSet<Morlix::CommunicationInterface*> channels;
    for (Morlix::CommunicationInterface* channel : qAsConst(m_oChannels))
        if (channel)
            channels.insert(channel);
    m_oChannels.clear();
    qDeleteAll(channels);

    // Probes delete themselves once their thread has ended.
    for (ProtocolScanner* probe : qAsConst(m_oProbes))
        probe->vRelease();
    m_oProbes.clear();

    delete m_poPortInventory;
}

} // namespace DeviceManagerSystem
} // namespace AppCore

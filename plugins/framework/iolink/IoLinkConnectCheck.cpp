#include "plugins/framework/iolink/IoLinkConnectCheck.h"

#include "plugins/framework/core/SensorWindowBase.h"
#include "plugins/framework/session/SessionWork.h"
#include "plugins/framework/iolink/IoLinkExchange.h"
#include "morlix/CommunicationInterface.h"
#include "morlix/PortSettings.h"

namespace CorvelSensorPlugin {
namespace Core {

IoLinkConnectCheck::IoLinkConnectCheck(SensorWindowBase* window, IoLinkTransport* transport,
                                       const IoLinkSchedule& schedule)
    : m_poWindow(window)
    , m_poTransport(transport)
    , m_oSchedule(schedule)
{
}

bool IoLinkConnectCheck::bRun(const Settings& settings) const
{
    Morlix::CommunicationInterface* channel = m_poWindow->poChannel();
    if (!channel)
        return false;
    Morlix::PortSettings port;
    if (const Morlix::PortSettings* current = channel->poPortSettings())
        port = *current;
    IoLinkSchedule check = m_oSchedule;
    check.dAnswerTimeoutMs = settings.dTimeoutMs;
    for (int attempt = 0; attempt < settings.nAttempts; ++attempt) {
        // The channel may close while an attempt waits; the user may stop the connect by closing
        // the window.
        channel = m_poWindow->poChannel();
        if (!channel || m_poWindow->work()->bStopRequested())
            return false;
        port.vSetBaudrateDefault(settings.nDefaultBaudRate);
        channel->vSetPortSettings(port);
        if (IoLinkExchange(m_poTransport, check).bCheckConnection())
            return true;
    }
    return false;
}

} // namespace Core
} // namespace CorvelSensorPlugin

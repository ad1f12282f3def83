#include "plugins/framework/iolink/IoLinkChannelTransport.h"

#include "plugins/framework/core/ChannelSender.h"
#include "plugins/framework/core/SensorWindowBase.h"
#include "plugins/framework/iolink/IoLinkExchange.h"

namespace CorvelSensorPlugin {
namespace Core {

IoLinkChannelTransport::IoLinkChannelTransport(const SensorWindowBase* window, std::function<bool()> showUi)
    : m_poSender(window->channelSender())
    , m_poWindow(window)
    , m_fShowUi(std::move(showUi))
{
}

bool IoLinkChannelTransport::bCheckConnection(const SensorWindowBase* window)
{
    const QByteArray answer =
        window->channelSender()->oSendFrameAndRead(IoLinkExchange::oConnectionCheckFrame(), std::string(), 3000.0, false);
    return IoLinkExchange::bIsConnectionAnswer(answer, IoLinkSchedule().nConnectionCheckAnswerBytes);
}

bool IoLinkChannelTransport::bShowUi(bool asked) const
{
    // The busy waiter only for a connected window.
    return asked && m_poWindow->isOnline() && (!m_fShowUi || m_fShowUi());
}

bool IoLinkChannelTransport::bSendFrame(const std::string& frame, bool showUi)
{
    return m_poSender->bSendFrame(frame, bShowUi(showUi));
}

QByteArray IoLinkChannelTransport::oSendFrameAndRead(const std::string& frame, double timeoutMs, bool showUi)
{
    return m_poSender->oSendFrameAndRead(frame, std::string(), timeoutMs, bShowUi(showUi));
}

} // namespace Core
} // namespace CorvelSensorPlugin

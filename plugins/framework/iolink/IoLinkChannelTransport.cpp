#include "plugins/framework/iolink/IoLinkChannelTransport.h"

#include "plugins/framework/core/ChannelSender.h"
#include "plugins/framework/core/SensorWindowBase.h"
#include "plugins/framework/iolink/IoLinkExchange.h"

namespace CorvelSensorPlugin {
namespace Core {

IoLinkChannelTransport::IoLinkChannelTransport(const SensorWindowBase* window, std::function<bool()> showUi,
                                               std::function<bool()> beforeRequest)
    : m_poSender(window->channelSender())
    , m_poWindow(window)
    , m_fShowUi(std::move(showUi))
    , m_fBeforeRequest(std::move(beforeRequest))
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
    if (m_fBeforeRequest && !m_fBeforeRequest())
        return false;
    return m_poSender->bSendFrame(frame, bShowUi(showUi));
}

QByteArray IoLinkChannelTransport::oSendFrameAndRead(const std::string& frame, double timeoutMs, bool showUi)
{
    if (m_fBeforeRequest && !m_fBeforeRequest())
        return QByteArray();
    return m_poSender->oSendFrameAndRead(frame, std::string(), timeoutMs, bShowUi(showUi));
}

} // namespace Core
} // namespace CorvelSensorPlugin

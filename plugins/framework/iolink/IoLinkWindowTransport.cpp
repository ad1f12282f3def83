#include "plugins/framework/iolink/IoLinkWindowTransport.h"

#include "plugins/framework/core/SensorWindowBase.h"
#include "plugins/framework/iolink/IoLinkExchange.h"

namespace CorvelSensorPlugin {
namespace Core {

IoLinkWindowTransport::IoLinkWindowTransport(SensorWindowBase* window, std::function<bool()> showUi,
                                             std::function<bool()> beforeRequest)
    : m_poWindow(window)
    , m_fShowUi(std::move(showUi))
    , m_fBeforeRequest(std::move(beforeRequest))
{
}

bool IoLinkWindowTransport::bCheckConnection(SensorWindowBase* window)
{
    const QByteArray answer = window->oSendFrameAndRead(IoLinkExchange::oConnectionCheckFrame(), std::string());
    return IoLinkExchange::bIsConnectionAnswer(answer, IoLinkSchedule().nConnectionCheckAnswerBytes);
}

bool IoLinkWindowTransport::bShowUi(bool asked) const
{
    return asked && (!m_fShowUi || m_fShowUi());
}

bool IoLinkWindowTransport::bSendFrame(const std::string& frame, bool showUi)
{
    if (m_fBeforeRequest && !m_fBeforeRequest())
        return false;
    return m_poWindow->bSendFrame(frame, bShowUi(showUi));
}

QByteArray IoLinkWindowTransport::oSendFrameAndRead(const std::string& frame, double timeoutMs, bool showUi)
{
    if (m_fBeforeRequest && !m_fBeforeRequest())
        return QByteArray();
    return m_poWindow->oSendFrameAndRead(frame, std::string(), timeoutMs, bShowUi(showUi) && m_poWindow->isOnline());
}

} // namespace Core
} // namespace CorvelSensorPlugin

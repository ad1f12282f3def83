#include "plugins/framework/iolink/IoLinkCountdown.h"

#include "plugins/framework/iolink/IoLinkFrame.h"
#include "plugins/framework/iolink/IoLinkAnswer.h"
#include "plugins/framework/iolink/IoLinkExchange.h"

namespace CorvelSensorPlugin {
namespace Core {

namespace {
constexpr int OneByteWrite = 6;  // the frame size of a one-byte value
} // namespace

IoLinkQueryCycle::Request IoLinkCountdown::oNext(const Step* step, int restart)
{
    IoLinkQueryCycle::Request request;
    request.oFrame = IoLinkExchange::oPollFrame();
    m_nCommand = IoLinkFrame::Prepare;
    if (m_nSelector < 1) {
        m_nSelector = restart;
        return request;
    }
    request.bPostSendPause = true;
    if (step) {
        request.nWaitBeforeMs = step->nWaitBeforeMs;
        if (step->eFrame == Frame::Fetch)
            request.oFrame = IoLinkExchange::oFetchFrame();
        else if (step->eFrame == Frame::Write)
            request.oFrame = IoLinkFrame::oWriteParameter({step->nIndex, step->nSubIndex, OneByteWrite}, step->nValue);
        else
            request.oFrame = IoLinkFrame::oReadParameter(step->nIndex, step->nSubIndex);
    }
    m_nCommand = quint8(request.oFrame.at(2));
    --m_nSelector;
    return request;
}

bool IoLinkCountdown::bAnswerFits(const QByteArray& answer, int leadBase) const
{
    return IoLinkAnswer::bFits(answer, m_nCommand, leadBase);
}

} // namespace Core
} // namespace CorvelSensorPlugin

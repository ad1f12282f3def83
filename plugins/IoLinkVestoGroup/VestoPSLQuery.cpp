#include "plugins/IoLinkVestoGroup/VestoPSLQuery.h"

#include "plugins/IoLinkVestoGroup/VestoxLQuery.h"
#include "plugins/framework/iolink/IoLinkFrame.h"
#include "plugins/framework/iolink/IoLinkAnswer.h"
#include "plugins/framework/iolink/IoLinkExchange.h"

namespace CorvelSensorPlugin {
namespace Core {

namespace {
constexpr int ProcessDataBytes = 5;
constexpr int ProcessDataLead = 0x04;
constexpr int PollCommand = 0x22;
constexpr int FetchCommand = 0x27;
} // namespace

IoLinkQueryCycle::Request VestoPSLQuery::oNextRequest(bool liveData)
{
    IoLinkQueryCycle::Request request;
    request.dTimeoutMs = VestoxLQuery::TimeoutMs;
    request.oFrame = IoLinkExchange::oPollFrame();
    m_eKind = Kind::Poll;
    if (!liveData) {
        m_nStep = 0;
    } else if (m_nStep >= 1) {
        --m_nStep;
        if (m_nStep == 19 || m_nStep == 9) {
            request.oFrame = IoLinkFrame::oReadParameter(m_nStep == 19 ? VestoxLQuery::SweepSecondIndex
                                                                       : VestoxLQuery::SweepFirstIndex, 0);
            m_eKind = Kind::Read;
        } else if (m_nStep == 10 || m_nStep == 0) {
            request.oFrame = IoLinkExchange::oFetchFrame();
            request.bPostSendPause = true;
            m_eKind = m_nStep == 10 ? Kind::FetchSecondHalf : Kind::FetchFirstHalf;
        }
    }
    if (m_nStep == 0)
        m_nStep = CycleLength;
    m_nCommand = quint8(request.oFrame.at(2));
    return request;
}

bool VestoPSLQuery::bAnswerFits(const QByteArray& answer) const
{
    // A poll the master has no data for is answered as a fetch (27 or A7).
    return IoLinkAnswer::bFits(answer, m_nCommand)
        || (m_nCommand == PollCommand && IoLinkAnswer::bFits(answer, FetchCommand));
}

VestoPSLQuery::Answer VestoPSLQuery::oTakeAnswer(const QByteArray& answer)
{
    Answer result;
    if (m_eKind == Kind::FetchFirstHalf || m_eKind == Kind::FetchSecondHalf) {
        const bool second = m_eKind == Kind::FetchSecondHalf;
        const QVector<QPointF> samples = VestoxLQuery::oSweepHalf(answer, second, MinimumHalfBytes);
        if (samples.isEmpty())
            return result;
        result.bSweepHalf = true;
        result.bSecondHalf = second;
        m_oCurve += samples;
        m_bSecondDone = second;
        if (second) {
            if (m_oCurve.size() == CurveSamples) {
                result.bCurveReady = true;
                result.oCurve = m_oCurve;
            }
            m_oCurve.clear();
        }
        return result;
    }
    if (answer.size() != ProcessDataBytes || quint8(answer.at(0)) != ProcessDataLead)
        return result;
    if (IoLinkAnswer::bNames(answer, FetchCommand)) {
        if (++m_nNoData > NoDataAllowance) {
            result.bReadAll = true;
            m_nNoData = 0;
        }
        return result;
    }
    m_nNoData = 0;
    result.bProcessData = true;
    result.nBits = quint8(answer.at(4));
    return result;
}

} // namespace Core
} // namespace CorvelSensorPlugin

#include "plugins/framework/iolink/IoLinkExchange.h"
#include "plugins/framework/iolink/IoLinkAnswer.h"
#include "plugins/IoLinkEskarfamily/protocol/EskarQuerySchedule.h"

#include "plugins/IoLinkEskarfamily/protocol/EskarDecoder.h"
#include "plugins/IoLinkEskarfamily/protocol/EskarFrames.h"

namespace CorvelSensorPlugin {
namespace Core {

namespace {
enum class Needs { Linearity, Exposure, ObjectInfo, Nothing };

enum class Frame { Read, Fetch, Write };

struct Step
{
    int nSelector;
    Needs eNeeds;
    int nWaitBeforeMs;
    Frame eFrame;
    int nIndex;
    int nSubIndex;
    int nValue;  // of a one-byte write
};

constexpr int OneByteWrite = 6;

const Step Steps[] = {
    {60, Needs::Linearity, 0, Frame::Read, EskarFrames::LinearityIndex, 0, 0},
    {57, Needs::Linearity, 250, Frame::Fetch, 0, 0, 0},
    {45, Needs::Exposure, 0, Frame::Read, EskarFrames::ExposureTimeIndex, 0, 0},
    {43, Needs::Exposure, 0, Frame::Fetch, 0, 0, 0},
    {35, Needs::ObjectInfo, 0, Frame::Write, EskarFrames::ObjectInfoResetIndex, 0, 0},
    {32, Needs::ObjectInfo, 0, Frame::Fetch, 0, 0, 0},
    {30, Needs::ObjectInfo, 0, Frame::Write, EskarFrames::ObjectInfoSelectIndex, 0, 1},
    {28, Needs::ObjectInfo, 0, Frame::Fetch, 0, 0, 0},
    {25, Needs::Nothing, 0, Frame::Read, EskarFrames::ProfileIndex, 0, 0},
    {22, Needs::Nothing, 200, Frame::Fetch, 0, 0, 0},
    {20, Needs::Nothing, 0, Frame::Read, EskarFrames::ProfileIndex, 1, 0},
    {17, Needs::Nothing, 200, Frame::Fetch, 0, 0, 0},
    {15, Needs::Nothing, 0, Frame::Read, EskarFrames::ProfileIndex, 2, 0},
    {12, Needs::Nothing, 200, Frame::Fetch, 0, 0, 0},
    {10, Needs::Nothing, 0, Frame::Read, EskarFrames::ProfileIndex, 3, 0},
    {7, Needs::Nothing, 200, Frame::Fetch, 0, 0, 0},
    {5, Needs::Nothing, 0, Frame::Read, EskarFrames::ProfileIndex, 4, 0},
    {2, Needs::Nothing, 200, Frame::Fetch, 0, 0, 0},
};

constexpr int PollAnswerBytes = 10;
constexpr int ExposureSelector = 42;
constexpr int ExposureAnswerBytes = 8;
constexpr int LinearitySelector = 56;
constexpr int ProfileFirstSelector = 21;
constexpr int ProfileNarrowSelector = 11;
constexpr int ProfileLastSelector = 1;
constexpr int ProfileChunkBytes = 230;
constexpr int ProfileNarrowChunkBytes = 220;
constexpr int ChunkHeaderBytes = 4;
} // namespace

IoLinkSchedule EskarQuerySchedule::oExchangeSchedule()
{
    IoLinkSchedule schedule;
    schedule.nReadPauseMs = 20;
    schedule.nPollCount = 1;
    schedule.nFetchPauseMs = 70;  // 20 ms after the poll, then 50 ms before the fetch
    schedule.nWritePauseMs = 100;
    schedule.dAnswerTimeoutMs = 2000.0;
    schedule.nFetchLeadBase = 5;
    schedule.nConnectionCheckAnswerBytes = 4;
    schedule.nIdentityPolls = 2;
    schedule.nIdentityPauseMs = 50;
    return schedule;
}

bool EskarQuerySchedule::bAnswerFits(const QByteArray& answer) const
{
    return IoLinkAnswer::bFits(answer, m_nCommand, oExchangeSchedule().nFetchLeadBase);
}

void EskarQuerySchedule::vApplyObjectInfo(int value)
{
    m_nObjectInfo = value;
    m_nSelector = m_bExposureTimeWindow ? 50 : value == 1 ? 40 : 0;
}

int EskarQuerySchedule::nRestartValue() const
{
    if (m_bLinearityRequest)
        return 65;
    if (m_bExposureTimeWindow)
        return 50;
    return m_nObjectInfo == 1 ? 40 : 0;
}

EskarQuerySchedule::Request EskarQuerySchedule::oNextRequest()
{
    Request request;
    request.oFrame = IoLinkExchange::oPollFrame();
    m_nCommand = IoLinkFrame::Prepare;
    if (m_nSelector < 1) {
        m_nSelector = nRestartValue();
        return request;
    }
    request.bPostSendPause = true;
    for (const Step& step : Steps) {
        if (step.nSelector != m_nSelector)
            continue;
        const bool applies = step.eNeeds == Needs::Nothing
            || (step.eNeeds == Needs::Linearity && m_bLinearityRequest)
            || (step.eNeeds == Needs::Exposure && m_bExposureTimeWindow)
            || (step.eNeeds == Needs::ObjectInfo && m_nObjectInfo == 1);
        if (!applies)
            break;
        request.nWaitBeforeMs = step.nWaitBeforeMs;
        if (step.eFrame == Frame::Fetch)
            request.oFrame = IoLinkExchange::oFetchFrame();
        else if (step.eFrame == Frame::Write)
            request.oFrame = IoLinkFrame::oWriteParameter({step.nIndex, step.nSubIndex, OneByteWrite}, step.nValue);
        else
            request.oFrame = IoLinkFrame::oReadParameter(step.nIndex, step.nSubIndex);
        break;
    }
    m_nCommand = quint8(request.oFrame.at(2));
    --m_nSelector;
    return request;
}

EskarQuerySchedule::Answer EskarQuerySchedule::oTakeAnswer(const QByteArray& answer)
{
    Answer result;
    const int c = m_nSelector;
    const int n = answer.size();
    result.oHex = EskarDecoder::oHexText(answer);
    // Only a poll's answer is process data.
    result.bProcessData = n == PollAnswerBytes && quint8(answer.at(2)) == IoLinkFrame::Prepare && c != 1 && c != 27 && c != 32 && c != ExposureSelector;
    result.bExposureTime = c == ExposureSelector && n == ExposureAnswerBytes;
    if (c == LinearitySelector) {
        m_bLinearityRequest = false;
        result.bLinearityDone = true;
        result.oLinearity = EskarDecoder::oLinearityRecord(answer);
    }
    if (m_nObjectInfo == 1) {
        const bool chunk = ((c == ProfileFirstSelector || c == 16 || c == 6 || c == ProfileLastSelector)
                            && n > ProfileChunkBytes)
            || (c == ProfileNarrowSelector && n > ProfileNarrowChunkBytes);
        if (c == ProfileFirstSelector && n > ProfileChunkBytes)
            m_oProfile.clear();
        if (chunk) {
            m_oProfile += EskarDecoder::oHexText(answer.mid(ChunkHeaderBytes));
            if (c == ProfileLastSelector) {
                result.bProfileReady = true;
                result.oProfile = m_oProfile;
            }
        }
    }
    return result;
}

} // namespace Core
} // namespace CorvelSensorPlugin

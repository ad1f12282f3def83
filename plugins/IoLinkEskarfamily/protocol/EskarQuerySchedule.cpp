#include "plugins/IoLinkEskarfamily/protocol/EskarQuerySchedule.h"

#include "plugins/IoLinkEskarfamily/protocol/EskarDecoder.h"
#include "plugins/IoLinkEskarfamily/protocol/EskarFrames.h"
#include "plugins/framework/iolink/IoLinkAnswer.h"
#include "plugins/framework/iolink/IoLinkCurveParts.h"

namespace CorvelSensorPlugin {
namespace Core {

namespace {
enum class Needs { Linearity, Exposure, ObjectInfo, Nothing };

using Frame = IoLinkCountdown::Frame;

// The Eskar schedule table: what each step needs to be sent, and the step itself.
const IoLinkCountdown::Entry<Needs> Steps[] = {
    {Needs::Linearity, {60, 0, Frame::Read, EskarFrames::LinearityIndex, 0, 0}},
    {Needs::Linearity, {57, 250, Frame::Fetch, 0, 0, 0}},
    {Needs::Exposure, {45, 0, Frame::Read, EskarFrames::ExposureTimeIndex, 0, 0}},
    {Needs::Exposure, {43, 0, Frame::Fetch, 0, 0, 0}},
    {Needs::ObjectInfo, {35, 0, Frame::Write, EskarFrames::ObjectInfoResetIndex, 0, 0}},
    {Needs::ObjectInfo, {32, 0, Frame::Fetch, 0, 0, 0}},
    {Needs::ObjectInfo, {30, 0, Frame::Write, EskarFrames::ObjectInfoSelectIndex, 0, 1}},
    {Needs::ObjectInfo, {28, 0, Frame::Fetch, 0, 0, 0}},
    {Needs::Nothing, {25, 0, Frame::Read, EskarFrames::ProfileIndex, 0, 0}},
    {Needs::Nothing, {22, 200, Frame::Fetch, 0, 0, 0}},
    {Needs::Nothing, {20, 0, Frame::Read, EskarFrames::ProfileIndex, 1, 0}},
    {Needs::Nothing, {17, 200, Frame::Fetch, 0, 0, 0}},
    {Needs::Nothing, {15, 0, Frame::Read, EskarFrames::ProfileIndex, 2, 0}},
    {Needs::Nothing, {12, 200, Frame::Fetch, 0, 0, 0}},
    {Needs::Nothing, {10, 0, Frame::Read, EskarFrames::ProfileIndex, 3, 0}},
    {Needs::Nothing, {7, 200, Frame::Fetch, 0, 0, 0}},
    {Needs::Nothing, {5, 0, Frame::Read, EskarFrames::ProfileIndex, 4, 0}},
    {Needs::Nothing, {2, 200, Frame::Fetch, 0, 0, 0}},
};

constexpr int LinearitySelector = 56;
} // namespace

IoLinkSchedule EskarQuerySchedule::oExchangeSchedule()
{
    return IoLinkCurveParts::oSchedule();  // 20 ms after the poll, then 50 ms before the fetch
}

bool EskarQuerySchedule::bAnswerFits(const QByteArray& answer) const
{
    return m_oCountdown.bAnswerFits(answer, oExchangeSchedule().nFetchLeadBase);
}

void EskarQuerySchedule::vApplyObjectInfo(int value)
{
    m_nObjectInfo = value;
    m_oCountdown.vSetSelector(m_bExposureTimeWindow ? 50 : value == 1 ? 40 : 0);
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
    const auto on = [this](Needs needs) {
        return needs == Needs::Nothing || (needs == Needs::Linearity && m_bLinearityRequest)
            || (needs == Needs::Exposure && m_bExposureTimeWindow) || (needs == Needs::ObjectInfo && m_nObjectInfo == 1);
    };
    return m_oCountdown.oNextOf(Steps, on, nRestartValue());
}

EskarQuerySchedule::Answer EskarQuerySchedule::oTakeAnswer(const QByteArray& answer)
{
    Answer result;
    const int c = m_oCountdown.nSelector();
    const int n = answer.size();
    result.oHex = EskarDecoder::oHexText(answer);
    // Only a poll's answer is process data.
    result.bProcessData = n == IoLinkCurveParts::PollAnswerBytes && IoLinkAnswer::bNames(answer, IoLinkFrame::Prepare)
                          && c != 1 && c != 27 && c != 32 && c != IoLinkCurveParts::ExposureSelector;
    result.bExposureTime = c == IoLinkCurveParts::ExposureSelector && n == IoLinkCurveParts::ExposureAnswerBytes;
    if (c == LinearitySelector) {
        m_bLinearityRequest = false;
        result.bLinearityDone = true;
        result.oLinearity = EskarDecoder::oLinearityRecord(answer);
    }
    if (m_nObjectInfo == 1) {
        const bool chunk = IoLinkCurveParts::bIsPart(c, n);
        if (c == IoLinkCurveParts::FirstSelector && n > IoLinkCurveParts::PartBytes)
            m_oProfile.clear();
        if (chunk) {
            m_oProfile += EskarDecoder::oHexText(answer.mid(IoLinkCurveParts::HeaderBytes));
            if (c == IoLinkCurveParts::LastSelector) {
                result.bProfileReady = true;
                result.oProfile = m_oProfile;
            }
        }
    }
    return result;
}

} // namespace Core
} // namespace CorvelSensorPlugin

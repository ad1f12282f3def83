#include "plugins/IoLinkCastofamily/protocol/CastoQuerySchedule.h"

#include "plugins/IoLinkCastofamily/protocol/CastoDecoder.h"
#include "plugins/framework/iolink/IoLinkCurveParts.h"
#include "plugins/framework/iolink/IoLinkFrame.h"

namespace CorvelSensorPlugin {
namespace Core {

namespace {

using Frame = IoLinkCountdown::Frame;

constexpr int ExposureIndex = 0x2690;
constexpr int CurveIndex = 0x1214;
constexpr int CurveSetupIndex = 0x1212;
constexpr int CurveSelectIndex = 0x1210;
constexpr int CurveWaitMs = 200;

// Which switch a step needs: the exposure window or the object information.
enum class Needs { Exposure, ObjectInfo };

const IoLinkCountdown::Entry<Needs> Steps[] = {
    {Needs::Exposure, {45, 0, Frame::Read, ExposureIndex, 0, 0}},
    {Needs::Exposure, {43, 0, Frame::Fetch, 0, 0, 0}},
    {Needs::ObjectInfo, {35, 0, Frame::Write, CurveSetupIndex, 0, 0}},
    {Needs::ObjectInfo, {32, 0, Frame::Fetch, 0, 0, 0}},
    {Needs::ObjectInfo, {30, 0, Frame::Write, CurveSelectIndex, 0, 1}},
    {Needs::ObjectInfo, {28, 0, Frame::Fetch, 0, 0, 0}},
    {Needs::ObjectInfo, {25, 0, Frame::Read, CurveIndex, 0, 0}},
    {Needs::ObjectInfo, {22, CurveWaitMs, Frame::Fetch, 0, 0, 0}},
    {Needs::ObjectInfo, {20, 0, Frame::Read, CurveIndex, 1, 0}},
    {Needs::ObjectInfo, {17, CurveWaitMs, Frame::Fetch, 0, 0, 0}},
    {Needs::ObjectInfo, {15, 0, Frame::Read, CurveIndex, 2, 0}},
    {Needs::ObjectInfo, {12, CurveWaitMs, Frame::Fetch, 0, 0, 0}},
    {Needs::ObjectInfo, {10, 0, Frame::Read, CurveIndex, 3, 0}},
    {Needs::ObjectInfo, {7, CurveWaitMs, Frame::Fetch, 0, 0, 0}},
    {Needs::ObjectInfo, {5, 0, Frame::Read, CurveIndex, 4, 0}},
    {Needs::ObjectInfo, {2, CurveWaitMs, Frame::Fetch, 0, 0, 0}},
};

} // namespace

IoLinkSchedule CastoQuerySchedule::oExchangeSchedule()
{
    return IoLinkCurveParts::oSchedule();
}

int CastoQuerySchedule::nRestartValue() const
{
    if (m_bLongCycle)
        return 65;
    if (m_bExposureWindow)
        return 50;
    return m_nObjectInfo == 1 ? 40 : 0;
}

IoLinkQueryCycle::Request CastoQuerySchedule::oNextRequest()
{
    const auto on = [this](Needs needs) { return needs == Needs::Exposure ? m_bExposureWindow : m_nObjectInfo == 1; };
    return m_oCountdown.oNextOf(Steps, on, nRestartValue());
}

bool CastoQuerySchedule::bAnswerFits(const QByteArray& answer) const
{
    return m_oCountdown.bAnswerFits(answer, oExchangeSchedule().nFetchLeadBase);
}

CastoQuerySchedule::Answer CastoQuerySchedule::oTakeAnswer(const QByteArray& answer)
{
    Answer result;
    const int s = m_oCountdown.nSelector();
    const int n = answer.size();
    result.oHex = CastoDecoder::oHexText(answer);
    result.bProcessData =
        n == IoLinkCurveParts::PollAnswerBytes && s != 1 && s != 27 && s != 32 && s != IoLinkCurveParts::ExposureSelector;
    result.bExposureTime = s == IoLinkCurveParts::ExposureSelector && n == IoLinkCurveParts::ExposureAnswerBytes;
    if (m_nObjectInfo != 1)
        return result;
    if (!IoLinkCurveParts::bIsPart(s, n))
        return result;
    if (s == IoLinkCurveParts::FirstSelector)
        m_oCurve.clear();
    m_oCurve += CastoDecoder::oHexText(answer.mid(IoLinkCurveParts::HeaderBytes));
    if (s == IoLinkCurveParts::LastSelector) {
        result.bCurveReady = true;
        result.oCurve = m_oCurve;
    }
    return result;
}

} // namespace Core
} // namespace CorvelSensorPlugin

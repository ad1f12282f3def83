#include "plugins/IoLinkCastofamily/protocol/CastoQuerySchedule.h"

#include "plugins/IoLinkCastofamily/protocol/CastoDecoder.h"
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

constexpr int PollAnswerBytes = 10;
constexpr int ExposureSelector = 42;
constexpr int ExposureAnswerBytes = 8;
constexpr int CurveFirstSelector = 21;
constexpr int CurveNarrowSelector = 11;
constexpr int CurveLastSelector = 1;
constexpr int CurvePartBytes = 230;
constexpr int CurveNarrowPartBytes = 220;
constexpr int PartHeaderBytes = 4;

} // namespace

IoLinkSchedule CastoQuerySchedule::oExchangeSchedule()
{
    IoLinkSchedule schedule;  // the kit's pauses, but for the fetch's
    schedule.nFetchPauseMs = 70;
    schedule.nFetchLeadBase = 5;
    return schedule;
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
    result.bProcessData = n == PollAnswerBytes && s != 1 && s != 27 && s != 32 && s != ExposureSelector;
    result.bExposureTime = s == ExposureSelector && n == ExposureAnswerBytes;
    if (m_nObjectInfo != 1)
        return result;
    const bool part = ((s == CurveFirstSelector || s == 16 || s == 6 || s == CurveLastSelector) && n > CurvePartBytes)
        || (s == CurveNarrowSelector && n > CurveNarrowPartBytes);
    if (!part)
        return result;
    if (s == CurveFirstSelector)
        m_oCurve.clear();
    m_oCurve += CastoDecoder::oHexText(answer.mid(PartHeaderBytes));
    if (s == CurveLastSelector) {
        result.bCurveReady = true;
        result.oCurve = m_oCurve;
    }
    return result;
}

} // namespace Core
} // namespace CorvelSensorPlugin

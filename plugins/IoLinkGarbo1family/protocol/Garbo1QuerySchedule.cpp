#include "plugins/IoLinkGarbo1family/protocol/Garbo1QuerySchedule.h"

#include "plugins/framework/ultrasonic/UltrasonicObjectData.h"
#include "plugins/framework/ultrasonic/UltrasonicProcessData.h"

namespace CorvelSensorPlugin {
namespace Core {

namespace {

using Frame = IoLinkCountdown::Frame;

// The steps marked true go only while the object information is on.
const IoLinkCountdown::Entry<bool> Steps[] = {
    {true, {12, 0, Frame::Read, Garbo1QuerySchedule::ObjectDataIndex, 0, 0}},
    {true, {8, 0, Frame::Fetch, 0, 0, 0}},
    {false, {5, 0, Frame::Read, Garbo1QuerySchedule::CrashCounterIndex, 0, 0}},
    {false, {2, 0, Frame::Fetch, 0, 0, 0}},
};

// The selectors after the fetches of the object data and the crash counter were sent.
constexpr int ObjectDataSelector = 7;
constexpr int CrashCounterSelector = 1;

} // namespace

IoLinkSchedule Garbo1QuerySchedule::oExchangeSchedule()
{
    return IoLinkSchedule();  // the kit's pauses
}

IoLinkQueryCycle::Request Garbo1QuerySchedule::oNextRequest(bool objectInfo)
{
    return m_oCountdown.oNextOf(Steps, [objectInfo](bool needsObjectInfo) { return objectInfo || !needsObjectInfo; }, Restart);
}

bool Garbo1QuerySchedule::bAnswerFits(const QByteArray& answer) const
{
    return m_oCountdown.bAnswerFits(answer, oExchangeSchedule().nFetchLeadBase);
}

UltrasonicWindow::AnswerKind Garbo1QuerySchedule::eAnswerKind(const QByteArray& answer) const
{
    const int selector = m_oCountdown.nSelector();
    if (answer.size() == UltrasonicProcessData::AnswerBytes && selector != CrashCounterSelector)
        return UltrasonicWindow::AnswerKind::ProcessData;
    if (selector == ObjectDataSelector && answer.size() >= UltrasonicObjectData::MinimumBytes)
        return UltrasonicWindow::AnswerKind::ObjectData;
    if (selector == CrashCounterSelector)
        return UltrasonicWindow::AnswerKind::CrashCounter;
    return UltrasonicWindow::AnswerKind::None;
}

} // namespace Core
} // namespace CorvelSensorPlugin

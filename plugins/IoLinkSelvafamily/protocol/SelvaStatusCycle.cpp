#include "plugins/IoLinkSelvafamily/protocol/SelvaStatusCycle.h"

namespace CorvelSensorPlugin {
namespace Core {

namespace {
using Step = IoLinkCountdown::Step;
using Frame = IoLinkCountdown::Frame;
} // namespace

SelvaStatusCycle::SelvaStatusCycle() = default;

IoLinkQueryCycle::Request SelvaStatusCycle::oNext()
{
    static const Step teachStatus{StatusRead, 0, Frame::Read, TeachStatusIndex, 0, 0};
    static const Step signalJump{StatusRead, 0, Frame::Read, SignalJumpIndex, 0, 0};
    static const Step statusFetch{StatusFetch, 0, Frame::Fetch, 0, 0, 0};
    static const Step modeRead{ModeRead, 0, Frame::Read, ConfigurationModeIndex, 0, 0};
    static const Step modeFetch{ModeFetch, 0, Frame::Fetch, 0, 0, 0};
    m_nLastSelector = m_oCountdown.nSelector();
    const Step* step = nullptr;
    switch (m_nLastSelector) {
    case StatusRead:
        step = m_bPrintJumpMode ? &signalJump : &teachStatus;
        break;
    case StatusFetch:
        step = &statusFetch;
        break;
    case ModeRead:
        step = m_bPrintJumpMode ? nullptr : &modeRead;
        break;
    case ModeFetch:
        step = m_bPrintJumpMode ? nullptr : &modeFetch;
        break;
    default:
        break;
    }
    return m_oCountdown.oNext(step, Restart);
}

bool SelvaStatusCycle::bFits(const QByteArray& answer, int leadBase) const
{
    return answer.size() == ProcessDataBytes || m_oCountdown.bAnswerFits(answer, leadBase);
}

SelvaStatusCycle::Answer SelvaStatusCycle::eClassify(const QByteArray& answer) const
{
    if (m_nLastSelector == StatusFetch) {
        if (answer.size() == StatusBytes)
            return Answer::TeachStatus;
        if (answer.size() == SignalJumpBytes && m_bPrintJumpMode)
            return Answer::SignalJump;
        return Answer::None;
    }
    if (m_nLastSelector == ModeFetch && !m_bPrintJumpMode && answer.size() == StatusBytes)
        return Answer::ConfigurationMode;
    return answer.size() == ProcessDataBytes ? Answer::ProcessData : Answer::None;
}

} // namespace Core
} // namespace CorvelSensorPlugin

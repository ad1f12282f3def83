#include "plugins/IoLinkAdrel1family/protocol/Adrel1PollCycle.h"

#include "plugins/framework/iolink/IoLinkFrame.h"
#include "plugins/framework/iolink/IoLinkAnswer.h"
#include "plugins/framework/iolink/IoLinkExchange.h"

#include <limits>

namespace CorvelSensorPlugin {
namespace Core {

namespace {
enum { Read1 = 20, Fetch1 = 17, Read2 = 12, Fetch2 = 9 };
} // namespace

std::string Adrel1PollCycle::oFrame(bool ssc1Jump, bool ssc2Jump) const
{
    switch (m_nStep) {
    case Read1:
        if (ssc1Jump)
            return IoLinkFrame::oReadParameter(Jump1Index, 0);
        break;
    case Read2:
        if (ssc2Jump)
            return IoLinkFrame::oReadParameter(Jump2Index, 0);
        break;
    case Fetch1:
    case Fetch2:
        if (bFetch(ssc1Jump, ssc2Jump))
            return IoLinkExchange::oFetchFrame();
        break;
    default:
        break;
    }
    return IoLinkExchange::oPollFrame();
}

bool Adrel1PollCycle::bFetch(bool ssc1Jump, bool ssc2Jump) const
{
    return (m_nStep == Fetch1 && ssc1Jump) || (m_nStep == Fetch2 && ssc2Jump);
}

Adrel1PollCycle::Answer Adrel1PollCycle::eClassify(const QByteArray& answer) const
{
    if (answer.size() == ProcessDataBytes)
        return Answer::ProcessData;
    if (answer.size() == JumpBytes && m_nStep == Fetch1)
        return Answer::Jump1;
    if (answer.size() == JumpBytes && m_nStep == Fetch2)
        return Answer::Jump2;
    return Answer::Ignored;
}

bool Adrel1PollCycle::bDecode(const QByteArray& answer, ProcessData* data)
{
    if (answer.size() != ProcessDataBytes)
        return false;
    data->nSignal = int(IoLinkAnswer::nNumber(answer.mid(4, 2), 2, false));
    data->nSsc1 = int(IoLinkAnswer::nNumber(answer.mid(6, 2), 2, false));
    data->nSsc2 = int(IoLinkAnswer::nNumber(answer.mid(8, 2), 2, false));
    data->nStatus = quint8(answer.at(10));
    return true;
}

bool Adrel1PollCycle::bDecodeJump(const QByteArray& answer, qint32* value)
{
    if (answer.size() != JumpBytes || quint8(answer.at(0)) != JumpLead)
        return false;
    const qint64 number = IoLinkAnswer::nNumber(answer.mid(3), 5, false);
    *value = number <= std::numeric_limits<qint32>::max() ? qint32(number) : 0;
    return true;
}

} // namespace Core
} // namespace CorvelSensorPlugin

#include "Adrel2PollCycle.h"

#include "plugins/framework/iolink/IoLinkFrame.h"

#include <limits>

namespace CorvelSensorPlugin {
namespace Core {

namespace {

constexpr int JumpIndex = 703;                     // maximum recorded signal jump
constexpr int MasterThresholdIndex[2] = {632, 633};  // dynamic thresholds of the cascade master
constexpr int SubUnitThresholdIndex[2] = {4138, 4139};  // ... of the selected sub unit

} // namespace

std::string Adrel2PollCycle::oProcessDataFrame()
{
    return IoLinkFrame::oBuild(0x22);
}

std::string Adrel2PollCycle::oFetchFrame()
{
    return IoLinkFrame::oBuild(0x27);
}

std::string Adrel2PollCycle::oJumpReadFrame()
{
    return IoLinkFrame::oReadParameter(JumpIndex, 0);
}

std::string Adrel2PollCycle::oThresholdReadFrame(int channel, bool subUnitSelected)
{
    const int i = channel == 2 ? 1 : 0;
    return IoLinkFrame::oReadParameter(subUnitSelected ? SubUnitThresholdIndex[i] : MasterThresholdIndex[i], 0);
}

std::string Adrel2PollCycle::oChannelRead(int channel, bool jump, bool dynamic, const Modes& modes) const
{
    std::string frame = oProcessDataFrame();
    if (jump)
        frame = oJumpReadFrame();
    if (dynamic) {
        if (modes.nSelectedSubUnit > 0)
            frame = oThresholdReadFrame(channel, true);
        else if (modes.bCascadeMaster)
            frame = oThresholdReadFrame(channel, false);
    }
    return frame;
}

std::string Adrel2PollCycle::oNextFrame(const Modes& modes) const
{
    switch (m_nStep) {
    case 20:
        return oChannelRead(1, modes.bSsc1Jump, modes.bSsc1Dynamic, modes);
    case 17:
        return modes.bSsc1Jump || modes.bSsc1Dynamic ? oFetchFrame() : oProcessDataFrame();
    case 12:
        return oChannelRead(2, modes.bSsc2Jump, modes.bSsc2Dynamic, modes);
    case 9:
        return modes.bSsc2Jump || modes.bSsc2Dynamic ? oFetchFrame() : oProcessDataFrame();
    default:
        return oProcessDataFrame();
    }
}

bool Adrel2PollCycle::bSignalJump(const QString& hex, qint32* value)
{
    if (hex.size() != 16 || !hex.startsWith(QLatin1String("07")))
        return false;
    bool ok = false;
    qint64 number = hex.right(10).toLongLong(&ok, 16);
    if (number & (qint64(1) << 39))  // five bytes in two's complement
        number -= qint64(1) << 40;
    *value = ok && number >= std::numeric_limits<qint32>::min() && number <= std::numeric_limits<qint32>::max()
                 ? qint32(number)
                 : 0;
    return true;
}

bool Adrel2PollCycle::bDynamicThreshold(const QString& hex, int* value)
{
    if (hex.size() != 12 || !hex.startsWith(QLatin1String("05")))
        return false;
    bool ok = false;
    const int number = hex.right(4).toInt(&ok, 16);
    if (!ok)
        return false;
    *value = number;
    return true;
}

Adrel2PollCycle::Answer Adrel2PollCycle::eClassify(int answerBytes, int* phase) const
{
    if (answerBytes == ProcessDataCascadeBytes || answerBytes == ProcessDataStandAloneBytes)
        return Answer::ProcessData;
    const int p = m_nStep == 17 ? 1 : m_nStep == 9 ? 2 : 0;
    if (phase)
        *phase = p;
    if (p == 0)
        return Answer::Ignored;
    if (answerBytes == 8)
        return Answer::SignalJump;
    if (answerBytes == 6)
        return Answer::DynamicThreshold;
    return Answer::Ignored;
}

} // namespace Core
} // namespace CorvelSensorPlugin

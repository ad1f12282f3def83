#include "plugins/IoLinkOstraGroup/zarko/ZarkoBeamStates.h"

namespace CorvelSensorPlugin {
namespace Core {

bool ZarkoBeamStates::bDecode(const QByteArray& answer)
{
    if (answer.size() != AnswerBytes)
        return false;
    m_oBeams.fill(false, BeamBytes * 8);
    for (int beam = 0; beam < m_oBeams.size(); ++beam)
        m_oBeams[beam] = (quint8(answer.at(HeaderBytes + beam / 8)) >> (beam % 8)) & 1;
    m_nStatus = quint8(answer.at(HeaderBytes + BeamBytes));
    return true;
}

int ZarkoBeamStates::nDockRow(int bit)
{
    static const int rows[StatusBits] = {0, 1, 3, 2};
    return bit >= 0 && bit < StatusBits ? rows[bit] : -1;
}

} // namespace Core
} // namespace CorvelSensorPlugin

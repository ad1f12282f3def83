#include "plugins/Tornafamily/TornaSignalLevel.h"

namespace CorvelSensorPlugin {
namespace Core {

QString TornaSignalLevel::oIconFor(int level)
{
    static const char* const bars[] = {"signal_0", "signal_1", "signal_2", "signal_2", "signal_3", "signal_4", "signal_5"};
    if (level < 0 || level > 6)
        return QString();
    return QStringLiteral(":/torna/icons/") + QLatin1String(bars[level]) + QStringLiteral(".svg");
}

QString TornaSignalLevel::oNoTagIcon()
{
    return oIconFor(0);
}

QString TornaSignalLevel::oTake(const QVariant& level)
{
    m_bArrived = false;
    if (level.isValid()) {
        m_nGrace = nGrace;
        const int value = level.toInt();
        if (value > 0) {
            m_bArrived = !m_bTagPresent;
            m_bTagPresent = true;
            return oIconFor(value);
        }
        m_bTagPresent = false;
        return oNoTagIcon();
    }
    if (m_nGrace > 0)
        --m_nGrace;
    if (m_nGrace > 0)
        return QString();
    m_bTagPresent = false;
    return oNoTagIcon();
}

void TornaSignalLevel::vReset()
{
    m_nGrace = nGrace;
    m_bTagPresent = false;
    m_bArrived = false;
}

} // namespace Core
} // namespace CorvelSensorPlugin

#include "DovIdentity.h"

#include "DovPacket.h"

namespace CorvelSensorPlugin {
namespace Core {

void DovIdentity::vTake(const QByteArray& packet)
{
    m_oProductName = DovPacket::oProduct(packet);
    const QString variant = DovPacket::oVariant(m_oProductName);
    if (!variant.isEmpty())
        m_oHardwareVariant = variant;
    DovPacket::bParseFirmware(DovPacket::oFirmware(packet), &m_nFirmwareMajor, &m_nFirmwareMinor, &m_nFirmwarePatch);
    if (const quint16 span = DovPacket::nWord(packet, 68))
        m_dRangeSpan = span;
    m_dRangeStart = DovPacket::nWord(packet, 66);
}

} // namespace Core
} // namespace CorvelSensorPlugin

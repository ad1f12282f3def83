#include "plugins/framework/iolink/IoLinkValueBit.h"

namespace CorvelSensorPlugin {
namespace Core {

IoLinkValueBit::IoLinkValueBit(int bit, int width)
    : m_nBit(qint64(1) << bit)
    , m_nMask((qint64(1) << width) - 1)
{
}

int IoLinkValueBit::nTake(qint64 value)
{
    m_nKept = value;
    return (value & m_nBit) != 0 ? 1 : 0;
}

qint64 IoLinkValueBit::nDeviceValue(int item) const
{
    return (m_nKept & m_nMask & ~m_nBit) | (item != 0 ? m_nBit : 0);
}

} // namespace Core
} // namespace CorvelSensorPlugin

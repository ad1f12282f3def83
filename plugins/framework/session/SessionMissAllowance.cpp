#include "plugins/framework/session/SessionMissAllowance.h"

namespace CorvelSensorPlugin {
namespace Core {

SessionMissAllowance::SessionMissAllowance(int misses)
    : m_nMisses(misses)
    , m_nLeft(misses)
{
}

bool SessionMissAllowance::bMissed()
{
    if (m_nLeft > 0) {
        --m_nLeft;
        return false;
    }
    m_nLeft = m_nMisses;
    return true;
}

} // namespace Core
} // namespace CorvelSensorPlugin

#include "WindowFlagGuard.h"

#include <QObject>

namespace CorvelSensorPlugin {
namespace Core {

WindowFlagGuard::WindowFlagGuard(QObject* window, bool* flag)
    : m_poWindow(window)
    , m_pbFlag(flag)
{
    *m_pbFlag = true;
}

WindowFlagGuard::~WindowFlagGuard()
{
    if (m_poWindow)
        *m_pbFlag = false;
}

} // namespace Core
} // namespace CorvelSensorPlugin

#include "TreeHandlingGuard.h"

#include "SensorWindowBase.h"

namespace CorvelSensorPlugin {
namespace Core {

TreeHandlingGuard::TreeHandlingGuard(SensorWindowBase* window)
    : m_poWindow(window)
    , m_bWasConnected(window->isTreeDataHandling())
{
    m_poWindow->enableTreeDataHandling(false);
}

TreeHandlingGuard::~TreeHandlingGuard()
{
    if (m_poWindow)
        m_poWindow->enableTreeDataHandling(m_bWasConnected);
}

} // namespace Core
} // namespace CorvelSensorPlugin

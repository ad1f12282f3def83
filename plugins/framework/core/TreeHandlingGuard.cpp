#include "TreeHandlingGuard.h"

#include "SensorWindowBase.h"

namespace CorvelSensorPlugin {
namespace Core {

TreeHandlingGuard::TreeHandlingGuard(SensorWindowBase* window, Exit exit)
    : m_poWindow(window)
    , m_bConnectAfter(exit == Exit::Connect || window->isTreeDataHandling())
{
    m_poWindow->enableTreeDataHandling(false);
}

TreeHandlingGuard::~TreeHandlingGuard()
{
    if (m_poWindow)
        m_poWindow->enableTreeDataHandling(m_bConnectAfter);
}

} // namespace Core
} // namespace CorvelSensorPlugin

#pragma once

#include <QPointer>

namespace CorvelSensorPlugin {
namespace Core {

class SensorWindowBase;

// Keeps a window's tree value handlers disconnected while a reader or writer changes items as
// the window's own doing, and puts them back as they were on every way out of the scope (unless
// the window was closed and deleted inside it).
class TreeHandlingGuard
{
public:
    explicit TreeHandlingGuard(SensorWindowBase* window);
    ~TreeHandlingGuard();
    TreeHandlingGuard(const TreeHandlingGuard&) = delete;
    TreeHandlingGuard& operator=(const TreeHandlingGuard&) = delete;

private:
    QPointer<SensorWindowBase> m_poWindow;
    bool m_bWasConnected;
};

} // namespace Core
} // namespace CorvelSensorPlugin

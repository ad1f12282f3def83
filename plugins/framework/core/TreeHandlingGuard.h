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
    // How the scope leaves the handlers. Connect is for the stretches that have always ended
    // with the handlers connected, also when they were off at the start (a reading taken inside
    // a longer muted read, a teach's read-back): there the next changes of the tree, before the
    // outer stretch ends, are handed over again.
    enum class Exit { Restore, Connect };

    explicit TreeHandlingGuard(SensorWindowBase* window, Exit exit = Exit::Restore);
    ~TreeHandlingGuard();
    TreeHandlingGuard(const TreeHandlingGuard&) = delete;
    TreeHandlingGuard& operator=(const TreeHandlingGuard&) = delete;

private:
    QPointer<SensorWindowBase> m_poWindow;
    bool m_bConnectAfter;
};

} // namespace Core
} // namespace CorvelSensorPlugin

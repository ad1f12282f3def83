#pragma once

#include <QPointer>

class QObject;

namespace CorvelSensorPlugin {
namespace Core {

// Raises a flag of a window for the length of a scope and lowers it on every way out; a window
// that a call inside the scope deleted is left alone.
class WindowFlagGuard
{
public:
    WindowFlagGuard(QObject* window, bool* flag);
    ~WindowFlagGuard();
    WindowFlagGuard(const WindowFlagGuard&) = delete;
    WindowFlagGuard& operator=(const WindowFlagGuard&) = delete;

private:
    QPointer<QObject> m_poWindow;
    bool* m_pbFlag;
};

} // namespace Core
} // namespace CorvelSensorPlugin

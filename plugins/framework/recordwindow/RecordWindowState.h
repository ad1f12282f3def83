#pragma once

#include <QString>

class QMainWindow;

namespace CorvelSensorPlugin {
namespace Core {

// The window-state file of a record window: INI format, the keys "<object name>/geometry" and
// "<object name>/state" (tool bars and docks, version 0). Only the state is restored.
class RecordWindowState
{
public:
    // Restores the dock and tool-bar layout; a missing file or key restores nothing.
    static void vRestore(QMainWindow* window, const QString& path);
    // Writes geometry and state. False when the file could not be written (a read-only folder);
    // the caller reports nothing.
    static bool bSave(const QMainWindow* window, const QString& path);
};

} // namespace Core
} // namespace CorvelSensorPlugin

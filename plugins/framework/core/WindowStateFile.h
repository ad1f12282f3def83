#pragma once

#include <QString>

class QMainWindow;

namespace CorvelSensorPlugin {
namespace Core {

// The window-state file of a sensor window (the record windows, the IO-Link chart windows that
// keep one, the colour windows): INI format, the keys "<object name>/geometry" and
// "<object name>/state" (tool bars and docks, version 0). Only the state is restored.
class WindowStateFile
{
public:
    // Restores the dock and tool-bar layout; a missing file or key restores nothing.
    static void vRestore(QMainWindow* window, const QString& path);
    // Writes geometry and state. False, with nothing tried, when the file cannot be written (a
    // read-only folder, a folder in its place); the caller reports nothing.
    static bool bSave(const QMainWindow* window, const QString& path);
    // The family's state file, "<plug-in name>.ini" in the user's configuration folder; an older
    // copy in the program folder is taken over once.
    static QString oFamilyPath(const QString& pluginName);
};

} // namespace Core
} // namespace CorvelSensorPlugin

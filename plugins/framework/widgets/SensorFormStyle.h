#pragma once

#include <QString>

class QAction;
class QMainWindow;
class QToolBar;

namespace CorvelSensorPlugin {
namespace Core {

// The style sheet the sensor-window forms share: combo boxes (border, gradient, drop-down and
// its arrow, pop-up list) and the tool box's tabs.
class SensorFormStyle
{
public:
    static QString oStyleSheet();
    // The shared chart form's variant: the pop-up list's rule also first, other tool-box tabs.
    static QString oSharedStyleSheet();
    // An action of a form: child of the window, named, with its icon for normal mode and off state.
    static QAction* poAction(QMainWindow* window, const char* name, const char* icon);
    // A tool bar of a form: child of the window, named, no context menu, not floatable, added to
    // the top area.
    static QToolBar* poToolBar(QMainWindow* window, const char* name);
};

} // namespace Core
} // namespace CorvelSensorPlugin

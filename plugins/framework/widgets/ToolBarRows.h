#pragma once

class QMainWindow;

namespace CorvelSensorPlugin {
namespace Core {

// The tool bars of a sensor window's top area in rows: where one row cannot hold them beside each
// other (a window given the room beside the detected-devices dock), those that do not fit start a
// row of their own below, rather than hiding their buttons behind the bar's » button. Once the
// window is wide enough they go back. A row the window starts itself (a tool bar the family puts on
// a new row) stays.
class ToolBarRows
{
public:
    static void vFit(QMainWindow* window);
};

} // namespace Core
} // namespace CorvelSensorPlugin

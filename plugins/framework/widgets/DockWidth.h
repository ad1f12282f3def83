#pragma once

class QDockWidget;

namespace CorvelSensorPlugin {
namespace Core {

// The width of a dock beside a window's centre: as wide as its content wants where the window has
// the room, never narrower than the dock's own least width; in a narrower window (one given the
// room beside the detected-devices dock) the docks share what is there and their content scrolls
// sideways instead of pushing the window past the area or lying under each other.
class DockWidth
{
public:
    // `floor` becomes the dock's minimum width; the dock's main window is asked for `wanted` as
    // a drag of the dock's edge would ask (it gives less when the centre needs the rest). A dock
    // that floats or is not yet in a main window keeps its size: it is laid out at its content's
    // size hint when it is added.
    static void vOffer(QDockWidget* dock, int wanted, int floor);
};

} // namespace Core
} // namespace CorvelSensorPlugin

#pragma once

class QMainWindow;

namespace CorvelSensorPlugin {
namespace Core {

// The share of a sensor window's width its centre shows to be read: the plots of its chart, side
// by side, take a third of the window (their canvases together, the axes and buttons beside
// them not counted); a device picture in the chart's place a third as well. A timeline's
// overview under the plots is no plot of its own.
class CentreShare
{
public:
    static constexpr int kShareDivisor = 3;

    // How many pixels the centre of `window` lacks for that share (its narrowest row of plots,
    // or its picture); zero or less: the room it has to spare. A centre of neither lacks
    // nothing (minus the window's width).
    static int nShortfall(const QMainWindow* window);
};

} // namespace Core
} // namespace CorvelSensorPlugin

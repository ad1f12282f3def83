#pragma once

namespace CorvelSensorPlugin {
namespace Core {

// The horizontal axis of the sweep plots (the sweep range in %): -0.5 to 100.5 with a tick
// every 10 on a plot 400 pixels wide or more, every tenth of the width in pixels on a narrower
// one. After a zoom or pan that left the range, the axis is put back inside it. The tick step is
// never less than 1, whatever the width (a plot of a few pixels offscreen).
class VestoSweepAxis
{
public:
    struct Scale
    {
        double dMinimum = 0.0;
        double dMaximum = 0.0;
        double dStep = 0.0;
        bool bChanged = true;
    };
    static constexpr double Minimum = -0.5;
    static constexpr double Maximum = 100.5;
    static constexpr double WideStep = 10.0;
    static constexpr int WideWidth = 400;
    static constexpr double Right = 256.0;

    // The whole range for a plot of width pixels (a reset, a double click, a resize).
    static Scale oWhole(int width);
    // After a zoom or pan of plot to lower .. upper: below 0 the axis is 0 .. width; on the first
    // plot beyond 256 it is 256 - width .. 256; otherwise it stays (bChanged false).
    static Scale oAfterZoom(int plot, double lower, double upper, int width);
};

} // namespace Core
} // namespace CorvelSensorPlugin

#pragma once

#include <QString>

#include <functional>

namespace CorvelSensorPlugin {
namespace Core {

// A threshold line of a colour chart dragged to a value, turned into the parameter of the
// chosen channel it stands for and that parameter's new value. A colour line sets the colour
// (clamped to its range), an upper or lower line the window size above or below the colour; a
// window size that would be negative or above its limit leaves the parameter as it is.
//
// RGB chart lines: 0, 1, 2 the red, green and blue colour; 4/5, 6/7, 8/9 the upper/lower edge of
// red, green and blue. HSL chart plots 0 hue, 1 saturation, 2 lightness, each with the lines
// 2 colour, 1 upper edge, 0 lower edge.
class ColourDrag
{
public:
    struct Change
    {
        QString oId;     // empty: nothing changes
        int nValue = 0;
    };
    // The tree's value of a parameter id.
    using Values = std::function<int(const QString&)>;

    enum { ColourTop = 1023, HueTop = 360, WindowTop = 360 };

    static Change oRgb(int plot, unsigned int line, double value, int channel, const Values& values);
    static Change oHsl(int plot, unsigned int line, double value, int channel, const Values& values);
    // The value rounded as the chart does: halves upwards.
    static int nRounded(double value);

private:
    static Change oWindow(const QString& colourId, const QString& windowId, bool upper, int v, int top, int limit,
                          const Values& values);
};

} // namespace Core
} // namespace CorvelSensorPlugin

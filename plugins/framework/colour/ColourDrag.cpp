#include "plugins/framework/colour/ColourDrag.h"

#include <QtGlobal>
#include <cmath>

namespace CorvelSensorPlugin {
namespace Core {

namespace {

const char* const kRgb[] = {"Red", "Green", "Blue"};
const char* const kHsl[] = {"Hue", "Sat", "Light"};

} // namespace

int ColourDrag::nRounded(double value)
{
    return int(std::floor(value + 0.5));
}

ColourDrag::Change ColourDrag::oWindow(const QString& colourId, const QString& windowId, bool upper, int v, int top,
                                       int limit, const Values& values)
{
    Change change;
    const int colour = values(colourId);
    if (upper) {
        if (v >= colour && v - colour <= limit)
            change = {windowId, v - colour};
    } else {
        v = qMin(v, top);
        if (v >= 0 && colour - v >= 0)
            change = {windowId, colour - v};
    }
    return change;
}

ColourDrag::Change ColourDrag::oRgb(int plot, unsigned int line, double value, int channel, const Values& values)
{
    const int v = nRounded(value);
    const QString n = QString::number(channel);
    if (plot != 0 || line == 3 || line > 9)
        return {};
    if (line < 3)
        return {QStringLiteral("RGBColor") + QLatin1String(kRgb[line]) + n, qBound(0, v, int(ColourTop))};
    const int colour = int(line - 4) / 2;
    const bool upper = (line - 4) % 2 == 0;
    const QString name = QLatin1String(kRgb[colour]);
    return oWindow(QStringLiteral("RGBColor") + name + n,
                   (upper ? QStringLiteral("RGBWindowSizeHigh") : QStringLiteral("RGBWindowSizeLow")) + name + n, upper,
                   v, ColourTop, ColourTop, values);
}

ColourDrag::Change ColourDrag::oHsl(int plot, unsigned int line, double value, int channel, const Values& values)
{
    const int v = nRounded(value);
    if (plot < 0 || plot > 2 || line > 2)
        return {};
    const QString n = QString::number(channel);
    const QString name = QLatin1String(kHsl[plot]);
    const int top = plot == 0 ? int(HueTop) : int(ColourTop);
    const QString colourId = QStringLiteral("HSLColor") + name + n;
    if (line == 2)
        return {colourId, qBound(0, v, top)};
    const bool upper = line == 1;
    return oWindow(colourId, (upper ? QStringLiteral("HSLWindowSizeHigh") : QStringLiteral("HSLWindowSizeLow")) + name + n,
                   upper, v, top, WindowTop, values);
}

} // namespace Core
} // namespace CorvelSensorPlugin

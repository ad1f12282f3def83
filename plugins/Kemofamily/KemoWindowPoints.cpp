#include "KemoWindowPoints.h"

#include "KemoModels.h"

#include <QtGlobal>
#include <cmath>

namespace CorvelSensorPlugin {
namespace Core {

KemoWindowPoints::Window KemoWindowPoints::oFromPoints(const QString& modelId, double on, double off, bool offEdited)
{
    const double limited = KemoModels::dLimitWindowWidth(modelId, off - on);
    double width = limited;
    if (width < 0.0)
        width = 1.0;
    if (width != off - on) {
        if (offEdited)
            on = off - width;
        else
            off = on + width;
    }
    return Window{on, off};
}

KemoWindowPoints::Window KemoWindowPoints::oDragged(const QString& modelId, bool upper, double value, double low,
                                                    double high)
{
    double width = KemoModels::dLimitWindowWidth(modelId, upper ? value - low : high - value);
    // No wider than the width register takes; a mark dragged past the other one gives the
    // window of two points whose switching-off point lies below the switching-on point.
    width = qMin(width, dWidestWidth());
    if (width < 0.0)
        width = 1.0;
    return upper ? Window{value - width, value} : Window{value, value + width};
}

double KemoWindowPoints::dWidestWidth()
{
    return double(KemoWrites::nWidestField) / 1000.0;
}

KemoWindowPoints::Window KemoWindowPoints::oAsWritten(const Window& window, double chartMin)
{
    const double centre = chartMin + double(nTruncated(window.dCentre() - chartMin, 100.0)) / 100.0;
    const double width = double(nTruncated(window.dWidth(), 1000.0)) / 1000.0;
    return Window{centre - width * 0.5, centre + width * 0.5};
}

std::vector<KemoWrites::Write> KemoWindowPoints::oWrites(int output, const Window& window, double chartMin)
{
    return {KemoWrites::oRegister(output + 6, 0),
            KemoWrites::oWindowCentre(output + 4, nTruncated(window.dCentre() - chartMin, 100.0), chartMin),
            KemoWrites::oRegister(output + 6, nTruncated(window.dWidth(), 1000.0))};
}

long KemoWindowPoints::nTruncated(double value, double scale)
{
    const double scaled = value * scale;
    const double tolerance = 1e-9 * scale;
    return long(scaled >= 0.0 ? std::floor(scaled + tolerance) : std::ceil(scaled - tolerance));
}

} // namespace Core
} // namespace CorvelSensorPlugin

#include "KemoWindowPoints.h"

#include "KemoModels.h"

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
    if (upper) {
        const double width = KemoModels::dLimitWindowWidth(modelId, value - low);
        return Window{value - width, value};
    }
    const double width = KemoModels::dLimitWindowWidth(modelId, high - value);
    return Window{value, value + width};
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

#include "plugins/IoLinkVestoGroup/VestoSweepAxis.h"

#include <QtGlobal>

namespace CorvelSensorPlugin {
namespace Core {

VestoSweepAxis::Scale VestoSweepAxis::oWhole(int width)
{
    Scale scale;
    scale.dMinimum = Minimum;
    scale.dMaximum = Maximum;
    scale.dStep = width >= WideWidth ? WideStep : double(qMax(1, width / 10));
    return scale;
}

VestoSweepAxis::Scale VestoSweepAxis::oAfterZoom(int plot, double lower, double upper, int width)
{
    Scale scale;
    // Ticks about every fifth of the width; never a step of 0 on a plot narrower than 5 pixels.
    const int ticks = qMax(1, width / 5);
    const double step = double(qMax(1, width / ticks));
    if (lower < 0.0) {
        scale.dMinimum = 0.0;
        scale.dMaximum = width;
    } else if (plot == 0 && upper > Right) {
        scale.dMinimum = Right - width;
        scale.dMaximum = Right;
    } else {
        scale.bChanged = false;
        return scale;
    }
    scale.dStep = step;
    return scale;
}

} // namespace Core
} // namespace CorvelSensorPlugin

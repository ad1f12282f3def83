#include "utils/charts/AxisScaleEngine.h"

#include <cmath>

namespace Utils {

QwtScaleDiv AxisScaleEngine::divideScale(double x1, double x2, int maxMajorSteps, int maxMinorSteps,
                                         double stepSize) const
{
    if (stepSize == 0.0) {
        const double width = std::fabs(x2 - x1);
        if (width > 0.0 && maxMajorSteps > 0)
            stepSize = std::ceil(divideInterval(width, maxMajorSteps));
    }
    return QwtLinearScaleEngine::divideScale(x1, x2, maxMajorSteps, maxMinorSteps, stepSize);
}

} // namespace Utils

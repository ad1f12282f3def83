#pragma once

#include "utils/UtilsGlobal.h"

#include <qwt_scale_engine.h>

namespace Utils {

// The left axis' linear engine: automatic steps are whole numbers.
class UTILS_EXPORT AxisScaleEngine : public QwtLinearScaleEngine
{
public:
    QwtScaleDiv divideScale(double x1, double x2, int maxMajorSteps, int maxMinorSteps,
                            double stepSize = 0.0) const override;
};

} // namespace Utils

#pragma once

#include "utils/UtilsGlobal.h"

class QwtPlot;

namespace Utils {

// Step rules shared by the plot and its navigation tools.
class UTILS_EXPORT PlotSteps
{
public:
    // Left-axis step for a span below 1.5 (the callers use 0.5 from 1.5 up).
    static double getFineStep(double span);
    // Below a span of 4, sets the left axis to its bounds with a fine step.
    static void vApplyLeftFineStep(QwtPlot* plot);
    // Time-axis step from the plot's width (one interval per 115 pixels); replots.
    static void vApplyTimeStep(QwtPlot* plot, bool integerStep);
    // Number of 115-pixel intervals across a plot width; at least 1 for narrow plots.
    static int nTimeIntervals(int width);
};

} // namespace Utils

#pragma once

#include "utils/UtilsGlobal.h"

class QwtPlot;

namespace Utils {

// The numbers on a plot's axes follow the language's number format (the default locale, which
// the language switch sets). A plot keeps the labels it has drawn once, so at a switch they are
// made anew: the labels of every axis redrawn in the format now in force.
class UTILS_EXPORT AxisLabelLocale
{
public:
    static void vRefresh(QwtPlot* plot);
};

} // namespace Utils

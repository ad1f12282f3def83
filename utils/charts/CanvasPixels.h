#pragma once

#include "utils/UtilsGlobal.h"

class QwtPlot;

namespace Utils {

// Where values of a plot's axis lie on its canvas, reckoned as the plot's canvas map reckons
// them (the same figures, the same arithmetic) without building a map: a map clones the axis
// transformation and reads the whole layout, which a live chart would pay for every sample.
// Axes with a transformation (a logarithmic scale) and plots without a canvas are left to the
// plot's own map.
class UTILS_EXPORT CanvasPixels
{
public:
    CanvasPixels(const QwtPlot& plot, int axis);

    // The canvas pixel (a column for a horizontal axis, a row for a vertical one) of value.
    double dPixel(double value) const;
    // The number of pixels between the values from and to (never negative).
    double dDistance(double from, double to) const;

private:
    const QwtPlot& m_oPlot;
    int m_nAxis = 0;
    bool m_bLinear = false;
    double m_dP1 = 0;
    double m_dS1 = 0;
    double m_dFactor = 1;
};

} // namespace Utils

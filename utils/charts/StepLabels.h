#pragma once

#include "utils/UtilsGlobal.h"

#include <qwt_scale_div.h>

class QwtPlot;

namespace Utils {

// The labels of a horizontal axis whose steps were given with its range. Where the plot is too
// narrow for a label at every step, only every second (fourth, ...) step keeps its label, the
// last step among them, and the others keep a shorter tick without one: no two labels are drawn
// over each other. The steps stay as they were given; a wider plot labels them all again.
class UTILS_EXPORT StepLabels
{
public:
    StepLabels(QwtPlot* plot, int axis);

    // The axis was given a new range, with steps of its own or without (then it is left alone).
    void vSetStepped(bool stepped);
    // Labels the steps as the canvas's width now allows; with `replot`, the plot shows them at
    // once (else at its next replot).
    void vFit(bool replot);

private:
    void vShow(const QwtScaleDiv& division, bool replot);
    void vPut(const QwtScaleDiv& division, bool replot);

    QwtPlot* m_poPlot;
    int m_nAxis;
    bool m_bStepped = false;
    bool m_bThinned = false;
    QwtScaleDiv m_oFull;
    QwtScaleDiv m_oThinned;
};

} // namespace Utils

#pragma once

#include "utils/UtilsGlobal.h"

class QwtScaleWidget;

namespace Utils {

// How far an axis's labels reach beyond the ends of its backbone. The plot's layout leaves that
// room beside the canvas; left to itself, the scale measures only the labels of the steps next
// to its ends, so the room (and the canvas with it) changed whenever the steps moved along the
// axis, as they do with every live sample of a time chart. Held at what any of its labels would
// need at an end, the canvas keeps its place while the axis moves.
class UTILS_EXPORT ScaleBorders
{
public:
    // Sets `scale`'s least border distances from the labels of its present steps.
    static void vHold(QwtScaleWidget* scale);
};

} // namespace Utils

#pragma once

#include "KemoWrites.h"

#include <QString>
#include <vector>

namespace CorvelSensorPlugin {
namespace Core {

// The switching window of a window-type output as the sensor takes it: a centre (register
// output + 4, hundredths above the chart minimum) and a width (register output + 6, thousandths),
// from its two switching points or from a dragged mark, within the model's widest window.
class KemoWindowPoints
{
public:
    struct Window
    {
        double dLow = 0.0;
        double dHigh = 0.0;
        double dCentre() const { return (dLow + dHigh) * 0.5; }
        double dWidth() const { return dHigh - dLow; }
    };

    // The window of two switching points, the edited one kept: a window wider than the model
    // allows, or one whose switching-off point lies below its switching-on point (then 1.0 wide),
    // moves the other point.
    static Window oFromPoints(const QString& modelId, double on, double off, bool offEdited);
    // The window after a mark was dragged to value: the dragged edge there, the width from the
    // other edge within the model's widest window and the widest the width register takes (a
    // negative one 1.0), the other edge moved to keep that width.
    static Window oDragged(const QString& modelId, bool upper, double value, double low, double high);
    // The widest window the width register takes (99.999).
    static double dWidestWidth();
    // The window as its registers hold it once written: the centre truncated to hundredths above
    // the chart minimum, the width to thousandths, the edges half the width either side.
    static Window oAsWritten(const Window& window, double chartMin);
    // The writes of a window, in order: the width 0, the centre, the width.
    static std::vector<KemoWrites::Write> oWrites(int output, const Window& window, double chartMin);
    // value × scale truncated towards zero, a value within 1e-9 of the unit above a whole number
    // counting as that number.
    static long nTruncated(double value, double scale);
};

} // namespace Core
} // namespace CorvelSensorPlugin

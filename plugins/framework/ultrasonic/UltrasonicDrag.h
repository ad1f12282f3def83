#pragma once

#include <QString>

namespace CorvelSensorPlugin {
namespace Core {

// A line dragged on an ultrasonic window's chart, turned into a parameter value. Positions are
// rounded to whole numbers of the unit shown (halves up) and pulled back into the sensor's range;
// the line then sits at the clamped position. The upper and lower lines of an output stand for
// distances from its switching threshold; the middle line is the switching threshold itself.
// On the object plot the left and right lines are the near and far ends of the detection range.
class UltrasonicDrag
{
public:
    enum Line { Lower = 0, Upper = 1, Middle = 2, Left = 4, Right = 5 };

    struct Result
    {
        QString oId;         // the parameter the line stands for
        double dLine = 0.0;  // where the line sits
        double dValue = 0.0; // the parameter's new value
    };

    // Whole numbers, halves up (-0.5 gives 0, -1.5 gives -1, 2.5 gives 3).
    static double dRound(double value);

    // A threshold line of output `output` (1 or 2) at `value`; `switching` is the output's
    // switching threshold. The range is in millimetres; in inches (unit 1) its lower end is
    // converted and its upper end is one inch below the converted maximum. False for lines that
    // stand for no threshold.
    static bool bThreshold(int line, double value, int output, double switching, int unit, double minRange,
                           double maxRange, Result* result);
    // A detection-range line at `value`: at most the plot's axis end `axisEnd`, at least the
    // object range's start `objMinRange` (millimetres, converted in inches). False for other lines.
    static bool bDetection(int line, double value, double axisEnd, int unit, double objMinRange, Result* result);
};

} // namespace Core
} // namespace CorvelSensorPlugin

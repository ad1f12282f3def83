#pragma once

#include <QString>

namespace CorvelSensorPlugin {
namespace Core {

// Distances of the Delvo2 window in millimetres or inches ("MesurementUnit" 1 is inches, every
// other unit millimetres), and where a dragged chart mark of a distance may stop.
class Delvo2Units
{
public:
    // Units 0 to 3: millimetres, inches, millimetres with speed, with speed and intensity.
    enum { Inch = 1, LastUnit = 3 };
    static constexpr double InchPerMm = 0.03937007874015748;

    static bool bInches(int unit) { return unit == Inch; }
    // A distance's caption in the unit: its "(mm)" becomes "(inch)" in inches, and back.
    static QString oCaption(const QString& caption, bool inches);
    // toMm false: millimetres to inches; toMm true: inches to whole millimetres (halves up).
    static double dConvert(double value, bool toMm);
    // A dragged mark of the distance plot, rounded to a whole number: not below the range's
    // minimum, not above its maximum (the maximum wins where they cross). In inches the range is
    // converted; a value above the converted maximum stops one inch below it.
    static int nClampSwitching(double value, int minRangeMm, int maxRangeMm, int unit);
    // A dragged mark of the signal plot, rounded: not above axisMax, not below the object
    // range's minimum (the minimum wins where they cross).
    static double dClampDetection(double value, double axisMax, int objMinRangeMm, int unit);

    // What a dragged mark changes: the parameter id, its new value and where the mark stays.
    struct MarkChange
    {
        QString oId;          // empty: the mark stands for no parameter
        double dValue = 0.0;
        double dMark = 0.0;
    };
    // A mark of the distance plot (0 lower, 1 upper, 2 middle) of output 1 or 2. The middle mark
    // is the switching point; the lower and upper marks give the window's widths around the
    // switching point (taken whole).
    static MarkChange oSwitchingMark(unsigned int type, double dragged, double switching, int output,
                                     int minRangeMm, int maxRangeMm, int unit);
    // A mark of the signal plot (4 left, 5 right): the near and far end of the detection range.
    static MarkChange oDetectionMark(unsigned int type, double dragged, double axisMax, int objMinRangeMm, int unit);
};

} // namespace Core
} // namespace CorvelSensorPlugin

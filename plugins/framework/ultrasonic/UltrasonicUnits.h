#pragma once

#include <QString>

namespace CorvelSensorPlugin {
namespace Core {

// The two units the ultrasonic windows show distances in (the sensors keep millimetres):
// millimetres to inches unrounded, inches back to whole millimetres (halves up), and the unit
// suffix of a distance caption.
class UltrasonicUnits
{
public:
    enum Unit { Millimetres = 0, Inches = 1 };

    static double dToInches(double millimetres);
    static double dToMillimetres(double inches);
    // A value shown in `from` as it is shown in `to` (unchanged when they are the same).
    static double dConvert(double value, int from, int to);
    // " (mm)" or " (inch)".
    static QString oSuffix(int unit);
    // The caption with its unit suffix for unit; a caption without a unit suffix stays as it is.
    static QString oRecaption(const QString& caption, int unit);
};

} // namespace Core
} // namespace CorvelSensorPlugin

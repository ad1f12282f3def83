#include "plugins/framework/ultrasonic/UltrasonicUnits.h"

#include <cmath>

namespace CorvelSensorPlugin {
namespace Core {

namespace {
constexpr double InchPerMillimetre = 0.03937007874015748;
constexpr double MillimetresPerInch = 25.4;
} // namespace

double UltrasonicUnits::dToInches(double millimetres)
{
    return millimetres * InchPerMillimetre;
}

double UltrasonicUnits::dToMillimetres(double inches)
{
    return std::floor(inches * MillimetresPerInch + 0.5);
}

double UltrasonicUnits::dConvert(double value, int from, int to)
{
    if (from == to)
        return value;
    return to == Inches ? dToInches(value) : dToMillimetres(value);
}

QString UltrasonicUnits::oSuffix(int unit)
{
    return unit == Inches ? QStringLiteral(" (inch)") : QStringLiteral(" (mm)");
}

QString UltrasonicUnits::oRecaption(const QString& caption, int unit)
{
    for (int known : {Millimetres, Inches}) {
        const QString suffix = oSuffix(known);
        if (caption.endsWith(suffix))
            return caption.left(caption.size() - suffix.size()) + oSuffix(unit);
    }
    return caption;
}

} // namespace Core
} // namespace CorvelSensorPlugin

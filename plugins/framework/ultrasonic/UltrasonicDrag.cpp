#include "plugins/framework/ultrasonic/UltrasonicDrag.h"

#include "plugins/framework/ultrasonic/UltrasonicUnits.h"

#include <QtGlobal>
#include <cmath>

namespace CorvelSensorPlugin {
namespace Core {

double UltrasonicDrag::dRound(double value)
{
    return std::floor(value + 0.5);
}

bool UltrasonicDrag::bThreshold(int line, double value, int output, double switching, int unit, double minRange,
                                double maxRange, Result* result)
{
    if (line != Lower && line != Upper && line != Middle)
        return false;
    const bool inch = unit == UltrasonicUnits::Inches;
    const double low = inch ? UltrasonicUnits::dToInches(minRange) : minRange;
    const double high = inch ? UltrasonicUnits::dToInches(maxRange) - 1.0 : maxRange;
    const double position = qBound(low, dRound(value), high);
    const double whole = std::trunc(switching);
    const QString number = QString::number(output);
    result->dLine = position;
    switch (line) {
    case Upper:
        result->oId = QStringLiteral("UpperThresholdA") + number;
        result->dValue = std::fabs(position - whole);
        break;
    case Lower:
        result->oId = QStringLiteral("LowerThresholdA") + number;
        result->dValue = std::fabs(whole - position);
        break;
    default:
        result->oId = QStringLiteral("SwitchingThresholdA") + number;
        result->dValue = position;
        break;
    }
    return true;
}

bool UltrasonicDrag::bDetection(int line, double value, double axisEnd, int unit, double objMinRange, Result* result)
{
    if (line != Left && line != Right)
        return false;
    const double low = unit == UltrasonicUnits::Inches ? UltrasonicUnits::dToInches(objMinRange) : objMinRange;
    const double position = qMax(low, qMin(dRound(value), axisEnd));
    result->oId = line == Left ? QStringLiteral("DetectionRangeNear") : QStringLiteral("DetectionRangeFar");
    result->dLine = position;
    result->dValue = position;
    return true;
}

} // namespace Core
} // namespace CorvelSensorPlugin

#include "plugins/IoLinkKelbaGroup/rules/KelbaGroupUnitLimits.h"

#include "plugins/framework/ultrasonic/UltrasonicUnits.h"

#include <QtGlobal>
#include <cmath>

namespace CorvelSensorPlugin {
namespace Core {

namespace {

constexpr double InchThresholdMinimum = 4.0;
constexpr double InchHysteresisMaximum = 20.0;
constexpr double MarvoConvertedHysteresisMaximum = 8.0;
constexpr double AnalogMinimumMillimetres = 50.0;
constexpr double AnalogMinimumInches = 2.0;

constexpr double TimelineStart = 2.0;
constexpr double FixedTimelineEnd = 1250.0;
constexpr double LummaInchAxisEnd = 50.0;
constexpr double MarvoInchAxisEnd = 75.0;
constexpr double LummaConvertedAxisEnd = 1200.0;
constexpr double MarvoConvertedAxisEnd = 1900.0;
constexpr double MarvoConvertedTimelineEnd = 1950.0;

double rounded(double value)
{
    return std::floor(value + 0.5);
}

} // namespace

KelbaGroupUnitLimits::Role KelbaGroupUnitLimits::eRole(const QString& id)
{
    if (id.startsWith(QLatin1String("HysteresisA")))
        return Role::Hysteresis;
    if (id.contains(QLatin1String("ThresholdA")))
        return Role::Threshold;
    return Role::Other;
}

bool KelbaGroupUnitLimits::bAnalogPoint(const QString& id)
{
    return id == QLatin1String("analog0V") || id == QLatin1String("analog10V");
}

QPair<double, double> KelbaGroupUnitLimits::oShown(KelbaGroupValues::Kind kind, const QString& id,
                                                   const QPair<double, double>& millimetres, int unit,
                                                   bool converted)
{
    if (unit != UltrasonicUnits::Inches)
        return millimetres;
    const double low = UltrasonicUnits::dToInches(millimetres.first);
    const double high = UltrasonicUnits::dToInches(millimetres.second);
    const bool kelba = kind == KelbaGroupValues::Kind::Kelba;
    switch (eRole(id)) {
    case Role::Threshold:
        return {kelba ? rounded(low) : InchThresholdMinimum, high};
    case Role::Hysteresis:
        if (kelba)
            return {rounded(low), rounded(high)};
        return {0.0, kind == KelbaGroupValues::Kind::Marvo && converted ? MarvoConvertedHysteresisMaximum
                                                                        : InchHysteresisMaximum};
    case Role::Other:
        break;
    }
    return {low, high};
}

double KelbaGroupUnitLimits::dConvertedAnalogPoint(double value, int unit)
{
    return qMax(value, unit == UltrasonicUnits::Inches ? AnalogMinimumInches : AnalogMinimumMillimetres);
}

KelbaGroupUnitLimits::ChartScales KelbaGroupUnitLimits::oChartScales(KelbaGroupValues::Kind kind, int unit,
                                                                     bool converted, double maxRange)
{
    const bool inch = unit == UltrasonicUnits::Inches;
    double end = maxRange;
    double timelineEnd = FixedTimelineEnd;
    switch (kind) {
    case KelbaGroupValues::Kind::Kelba:
        end = inch ? rounded(UltrasonicUnits::dToInches(maxRange)) : maxRange;
        timelineEnd = end;
        break;
    case KelbaGroupValues::Kind::Lumma:
        end = inch ? LummaInchAxisEnd : converted ? LummaConvertedAxisEnd : maxRange;
        timelineEnd = inch ? LummaInchAxisEnd : FixedTimelineEnd;
        break;
    case KelbaGroupValues::Kind::Marvo:
        end = inch ? MarvoInchAxisEnd : converted ? MarvoConvertedAxisEnd : maxRange;
        timelineEnd = inch ? MarvoInchAxisEnd : converted ? MarvoConvertedTimelineEnd : FixedTimelineEnd;
        break;
    }
    return {{0.0, end}, {TimelineStart, timelineEnd}};
}

bool KelbaGroupUnitLimits::bFactoryScales(KelbaGroupValues::Kind kind, ChartScales* scales)
{
    if (kind != KelbaGroupValues::Kind::Marvo)
        return false;
    *scales = {{0.0, MarvoConvertedAxisEnd}, {TimelineStart, MarvoConvertedTimelineEnd}};
    return true;
}

} // namespace Core
} // namespace CorvelSensorPlugin

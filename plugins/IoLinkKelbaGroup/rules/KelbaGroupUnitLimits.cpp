#include "plugins/IoLinkKelbaGroup/rules/KelbaGroupUnitLimits.h"

#include "plugins/framework/ultrasonic/UltrasonicUnits.h"

#include <QtGlobal>
#include <cmath>

namespace CorvelSensorPlugin {
namespace Core {

namespace {

constexpr double AnalogMinimumMillimetres = 50.0;
constexpr double AnalogMinimumInches = 2.0;
constexpr double TimelineStart = 2.0;
constexpr double FixedTimelineEnd = 1250.0;

// What Lumma and Marvo fix where Kelba follows its model: the inch limits of the thresholds and
// the hysteresis (and the hysteresis right after a conversion), the inch scale of the value axis
// and the timeline, and the millimetre value axis and timeline right after a conversion.
struct FixedScales
{
    double dInchThresholdMinimum;
    double dInchHysteresisMaximum;
    double dConvertedHysteresisMaximum;
    double dInchEnd;
    double dConvertedAxisEnd;
    double dConvertedTimelineEnd;
};
constexpr FixedScales LummaScales{4.0, 20.0, 20.0, 50.0, 1200.0, FixedTimelineEnd};
constexpr FixedScales MarvoScales{4.0, 20.0, 8.0, 75.0, 1900.0, 1950.0};

const FixedScales& oFixedScales(KelbaGroupValues::Kind kind)
{
    return kind == KelbaGroupValues::Kind::Marvo ? MarvoScales : LummaScales;
}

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
    const FixedScales& fixed = oFixedScales(kind);
    switch (eRole(id)) {
    case Role::Threshold:
        return {kelba ? rounded(low) : fixed.dInchThresholdMinimum, high};
    case Role::Hysteresis:
        if (kelba)
            return {rounded(low), rounded(high)};
        return {0.0, converted ? fixed.dConvertedHysteresisMaximum : fixed.dInchHysteresisMaximum};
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
    case KelbaGroupValues::Kind::Marvo: {
        const FixedScales& fixed = oFixedScales(kind);
        end = inch ? fixed.dInchEnd : converted ? fixed.dConvertedAxisEnd : maxRange;
        timelineEnd = inch ? fixed.dInchEnd : converted ? fixed.dConvertedTimelineEnd : FixedTimelineEnd;
        break;
    }
    }
    return {{0.0, end}, {TimelineStart, timelineEnd}};
}

bool KelbaGroupUnitLimits::bFactoryScales(KelbaGroupValues::Kind kind, ChartScales* scales)
{
    if (kind != KelbaGroupValues::Kind::Marvo)
        return false;
    *scales = {{0.0, MarvoScales.dConvertedAxisEnd}, {TimelineStart, MarvoScales.dConvertedTimelineEnd}};
    return true;
}

} // namespace Core
} // namespace CorvelSensorPlugin

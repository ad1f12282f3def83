#include "Delvo2UnitRanges.h"

#include "Delvo2Units.h"

namespace CorvelSensorPlugin {
namespace Core {

namespace {

// Limits in millimetres, and the same in inches where they are not simply converted.
struct Rule
{
    const char* prefix;
    enum Bound { Value, MinRange, MaxRange, ObjMinRange, ObjMaxRange } low, high;
    double lowValue;   // for Value bounds, millimetres
    double highValue;
    double inchLow;    // negative: the converted millimetre bound
    double inchHigh;
};

// The first rule whose prefix starts the id gives its limits.
const Rule kRules[] = {
    {"DetectionRangeNear", Rule::ObjMinRange, Rule::MaxRange, 0, 0, -1, -1},
    {"DetectionRangeFar", Rule::ObjMinRange, Rule::ObjMaxRange, 0, 0, -1, -1},
    {"SwitchingThresholdA", Rule::MinRange, Rule::MaxRange, 0, 0, -1, -1},
    {"LowerThresholdA", Rule::Value, Rule::MaxRange, 1, 0, 0.039, -1},
    {"UpperThresholdA", Rule::Value, Rule::MaxRange, 1, 0, 0.039, -1},
    {"HysteresisA", Rule::Value, Rule::Value, 5, 1000, 0.19, 40},
    {"SimulationMeasurementValue", Rule::Value, Rule::MaxRange, 0, 0, 0, -1},
    {"SSC1JumpHeightMin", Rule::Value, Rule::Value, 10, 1000, 0.393, 39.37},
    {"SSC2JumpHeightMin", Rule::Value, Rule::Value, 10, 1000, 0.393, 39.37},
    {"SSC1JumpHeightMax", Rule::Value, Rule::Value, 10, 100000, 0.393, 3937.0},
    {"SSC2JumpHeightMax", Rule::Value, Rule::Value, 10, 100000, 0.393, 3937.0},
    {"analog0V", Rule::MinRange, Rule::MaxRange, 0, 0, -1, -1},
    {"analog10V", Rule::MinRange, Rule::MaxRange, 0, 0, -1, -1},
};

double bound(Rule::Bound kind, double value, const Delvo2Model::Ranges& ranges)
{
    switch (kind) {
    case Rule::MinRange:
        return ranges.nMinRange;
    case Rule::MaxRange:
        return ranges.nMaxRange;
    case Rule::ObjMinRange:
        return ranges.nObjMinRange;
    case Rule::ObjMaxRange:
        return ranges.nObjMaxRange;
    case Rule::Value:
        break;
    }
    return value;
}

const Rule* rule(const QString& id)
{
    for (const Rule& candidate : kRules) {
        if (id.startsWith(QLatin1String(candidate.prefix)))
            return &candidate;
    }
    return nullptr;
}

} // namespace

const QStringList& Delvo2UnitRanges::distanceIds()
{
    static const QStringList ids{
        "DetectionRangeNear", "DetectionRangeFar", "SwitchingThresholdA1", "SwitchingThresholdA2",
        "LowerThresholdA1", "LowerThresholdA2", "UpperThresholdA1", "UpperThresholdA2",
        "HysteresisA1", "HysteresisA2", "SimulationMeasurementValue", "SSC1JumpHeightMin", "SSC2JumpHeightMin",
        "SSC1JumpHeightMax", "SSC2JumpHeightMax", "analog0V", "analog10V"};
    return ids;
}

Delvo2UnitRanges::Limits Delvo2UnitRanges::oLimits(const QString& id, const Delvo2Model::Ranges& ranges, bool inches)
{
    const Rule* found = bIsDistance(id) ? rule(id) : nullptr;
    if (!found)
        return {};
    Limits limits{bound(found->low, found->lowValue, ranges), bound(found->high, found->highValue, ranges)};
    if (!inches)
        return limits;
    limits.dMinimum = found->inchLow >= 0 ? found->inchLow : Delvo2Units::dConvert(limits.dMinimum, false);
    limits.dMaximum = found->inchHigh >= 0 ? found->inchHigh : Delvo2Units::dConvert(limits.dMaximum, false);
    return limits;
}

Delvo2UnitRanges::Limits Delvo2UnitRanges::oTeachLimits(const QString& id, const Delvo2Model::Ranges& ranges,
                                                         bool inches)
{
    Limits limits = oLimits(id, ranges, inches);
    if (inches && id.startsWith(QLatin1String("SwitchingThresholdA")))
        limits.dMinimum = oLimits(QStringLiteral("LowerThresholdA1"), ranges, inches).dMinimum;
    return limits;
}

qint64 Delvo2UnitRanges::nToDevice(const QString& id, qint64 millimetres, const Delvo2Model::Ranges& ranges,
                                   bool analogOutput)
{
    qint64 value = millimetres;
    if (id == QLatin1String("DetectionRangeFar")) {
        const bool shortRange = ranges.nObjMaxRange == Delvo2Model::ShortObjMaxRange;
        if (shortRange && value >= Delvo2Model::ShortObjMaxRange)
            value = ShortNoLimit;
        else if (!shortRange && value >= Delvo2Model::LongObjMaxRange)
            value = LongNoLimit;
    }
    if (id.contains(QLatin1String("DetectionRange")) && value < ranges.nObjMinRange)
        value = ranges.nObjMinRange;
    if (analogOutput && id.contains(QLatin1String("analog")))
        value = qBound(qint64(ranges.nObjMinRange), value, qint64(ranges.nMaxRange));
    return value;
}

} // namespace Core
} // namespace CorvelSensorPlugin

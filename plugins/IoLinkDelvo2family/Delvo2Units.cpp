#include "Delvo2Units.h"

#include <QtGlobal>

namespace CorvelSensorPlugin {
namespace Core {

double Delvo2Units::dConvert(double value, bool toMm)
{
    return toMm ? double(qRound(value * 25.4)) : value * InchPerMm;
}

QString Delvo2Units::oCaption(const QString& caption, bool inches)
{
    QString shown = caption;
    if (inches)
        shown.replace(QLatin1String("(mm)"), QLatin1String("(inch)"));
    else
        shown.replace(QLatin1String("(inch)"), QLatin1String("(mm)"));
    return shown;
}

int Delvo2Units::nClampSwitching(double value, int minRangeMm, int maxRangeMm, int unit)
{
    double clamped = qRound(value);
    if (!bInches(unit)) {
        clamped = qMax(clamped, double(minRangeMm));
        clamped = qMin(clamped, double(maxRangeMm));
    } else {
        clamped = qMax(clamped, dConvert(minRangeMm, false));
        const double maximum = dConvert(maxRangeMm, false);
        if (clamped > maximum)
            clamped = maximum - 1.0;
    }
    return int(clamped);
}

double Delvo2Units::dClampDetection(double value, double axisMax, int objMinRangeMm, int unit)
{
    double clamped = qMin(double(qRound(value)), axisMax);
    const double minimum = bInches(unit) ? dConvert(objMinRangeMm, false) : double(objMinRangeMm);
    return qMax(clamped, minimum);
}

Delvo2Units::MarkChange Delvo2Units::oSwitchingMark(unsigned int type, double dragged, double switching, int output,
                                                   int minRangeMm, int maxRangeMm, int unit)
{
    MarkChange change;
    const int clamped = nClampSwitching(dragged, minRangeMm, maxRangeMm, unit);
    const QString suffix = QString::number(output);
    const int whole = int(switching);
    change.dMark = clamped;
    switch (type) {
    case 0:
        change.oId = QStringLiteral("LowerThresholdA") + suffix;
        change.dValue = qAbs(whole - clamped);
        break;
    case 1:
        change.oId = QStringLiteral("UpperThresholdA") + suffix;
        change.dValue = qAbs(clamped - whole);
        break;
    case 2:
        change.oId = QStringLiteral("SwitchingThresholdA") + suffix;
        change.dValue = clamped;
        break;
    default:
        break;
    }
    return change;
}

Delvo2Units::MarkChange Delvo2Units::oDetectionMark(unsigned int type, double dragged, double axisMax, int objMinRangeMm,
                                                   int unit)
{
    MarkChange change;
    if (type != 4 && type != 5)
        return change;
    change.oId = type == 4 ? QStringLiteral("DetectionRangeNear") : QStringLiteral("DetectionRangeFar");
    change.dValue = change.dMark = dClampDetection(dragged, axisMax, objMinRangeMm, unit);
    return change;
}

} // namespace Core
} // namespace CorvelSensorPlugin

#pragma once

#include "plugins/framework/core/PropertyAccess.h"

#include <QString>
#include <QVariant>
#include <QtGlobal>

namespace CorvelSensorPlugin {
namespace Core {

// How an edited value becomes the number an Eskar sensor stores: millimetres become
// micrometres, enum items become device codes, and some parameters clamp their value, change
// their limits or show and hide a neighbour. The result says what to send and what the window
// has to change in its tree; it touches nothing itself. (The rules that follow a write, such as
// the output-dependent update, are the output rules'.)
class EskarWriteConversion
{
public:
    // The property's kind (a text or none carries no number).
    using Kind = PropertyAccess::Kind;

    struct Context
    {
        double dMeasuringMinimum = 50.0;
        double dMeasuringMaximum = 1010.0;
        double dJumpMinimum = 0.0;
        double dJumpMaximum = 10001.0;
        int nTeachLockBits = 0;
        bool bAnalogOutput = false;
    };

    struct Result
    {
        bool bSend = true;  // false: the property carries no value for the sensor
        qint64 nValue = 0;
        // The property shows dShown afterwards (clamped or raised values).
        bool bShow = false;
        double dShown = 0.0;
        // -1: the property's minimum, +1: its maximum becomes dLimit (its value follows).
        int nLimit = 0;
        double dLimit = 0.0;
        // A neighbour shown (1) or hidden (0); with nDependentLimit -1/+1 its minimum or maximum
        // and its value become dDependentLimit.
        QString oDependent;
        int nDependentVisible = -1;
        int nDependentLimit = 0;
        double dDependentLimit = 0.0;
    };

    static Result oConvert(Kind kind, const QString& id, const QVariant& value, const Context& context);

    // x cut toward zero; a product that lies within a millionth of a whole number (4.35 * 1000)
    // counts as that number, so the binary error of a decimal input never loses a unit.
    static qint64 nTruncated(double x);

private:
    static void vConvertDouble(const QString& id, double d, const Context& context, Result* result);
    static void vConvertItem(const QString& id, qint64 v, const Context& context, Result* result);
};

} // namespace Core
} // namespace CorvelSensorPlugin

#pragma once

#include "plugins/framework/core/IoLinkParameterLimit.h"

#include <QString>
#include <QStringList>
#include <QVector>

namespace CorvelSensorPlugin {
namespace Core {

class PropertyAccess;

// The teach points of a sensor's analogue output in its parameter tree: which point entries and
// teach buttons the analogue teach mode shows, their editing ranges over the measuring range,
// and the distance scale of the chart that goes with them. A sensor that teaches every point
// shows all of them.
class IoLinkAnalogPoints
{
public:
    struct Input
    {
        bool bAllPoints = false;  // the sensor teaches every point: both groups are shown
        int nTeachMode = 0;       // "analogTeachMode": 0 two points, otherwise a point and a tolerance
        double dPoint0V = 0.0;    // "analog0V" and "analog10V" as the tree holds them
        double dPoint10V = 0.0;
        double dMinimum = 0.0;    // the measuring range
        double dMaximum = 0.0;
    };

    struct Plan
    {
        QStringList oHidden;  // hidden first, then shown
        QStringList oShown;
        double dScaleFrom = 0.0;
        double dScaleTo = 0.0;
        QVector<IoLinkParameterLimit> oLimits;
    };

    // The analogue output's signal for a measured value, on the line through the two end points:
    // 4 .. 20 mA (current) or 0 .. 10 V (voltage), capped at the top of its range and not below
    // it. End points that are equal span no line: no value then (false).
    enum class Signal { Voltage, Current };
    static bool bOutputValue(double measured, double lowerPoint, double upperPoint, Signal signal, double* output);
    // The analogue output's right-axis label and the captions of its two end points, in the
    // user's language: "Current (mA)", "4mA", "20mA" or "Voltage (V)", "0 volt", "10 volt".
    struct SignalTexts
    {
        QString oAxisLabel;
        QString oStart;
        QString oEnd;
    };
    static SignalTexts oSignalTexts(Signal signal);

    static Plan oPlan(const Input& input);
    // The input as the tree holds it.
    static Input oInput(const PropertyAccess& tree, bool allPoints, double minimum, double maximum);
    // The entries shown and hidden and the limits set; the caller sets the chart's scale.
    static void vApply(const PropertyAccess& tree, const Plan& plan);
};

} // namespace Core
} // namespace CorvelSensorPlugin

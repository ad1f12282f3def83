#include "IoLinkAnalogPoints.h"

#include "plugins/framework/core/PropertyAccess.h"

#include <QCoreApplication>
#include <QtGlobal>

namespace CorvelSensorPlugin {
namespace Core {

IoLinkAnalogPoints::SignalTexts IoLinkAnalogPoints::oSignalTexts(Signal signal)
{
    const auto text = [](const char* source) { return QCoreApplication::translate("IoLinkAnalogPoints", source); };
    if (signal == Signal::Current)
        return {text("Current (mA)"), text("4mA"), text("20mA")};
    return {text("Voltage (V)"), text("0 volt"), text("10 volt")};
}

bool IoLinkAnalogPoints::bOutputValue(double measured, double lowerPoint, double upperPoint, Signal signal,
                                      double* output)
{
    if (lowerPoint == upperPoint)
        return false;
    const double share = (measured - lowerPoint) / (upperPoint - lowerPoint);
    *output = signal == Signal::Current ? qMin(4.0 + 16.0 * share, 20.0) : qMin(10.0 * share, 10.0);
    return true;
}

IoLinkAnalogPoints::Plan IoLinkAnalogPoints::oPlan(const Input& input)
{
    Plan plan;
    plan.oHidden = QStringList{"AnalogPointsDistance", "AnalogPointsTolerance", "ANALOGTEACHBUTTON3",
                               "ANALOGTEACHBUTTON2", "ANALOGTEACHBUTTON1"};
    const auto limit = [&plan, &input](const char* id, double minimum) {
        plan.oLimits.append({QLatin1String(id), minimum, input.dMaximum, false});
    };
    // Two points span the chart between them; a point with its tolerance the measuring range.
    const bool twoPoints = input.bAllPoints || input.nTeachMode == 0;
    plan.dScaleFrom = twoPoints ? input.dPoint0V : input.dMinimum;
    plan.dScaleTo = twoPoints ? input.dPoint10V : input.dMaximum;
    if (input.bAllPoints) {
        plan.oShown = plan.oHidden;
        plan.oHidden.clear();
        limit("analog0V", input.dMinimum);
        limit("analog10V", input.dMinimum);
        limit("analog5V", input.dMinimum);
        limit("analog0VTolerance", 1.0);
    } else if (input.nTeachMode != 0) {
        plan.oShown = QStringList{"AnalogPointsTolerance", "ANALOGTEACHBUTTON3"};
        limit("analog0VTolerance", 1.0);
        limit("analog5V", input.dMinimum);
    } else {
        plan.oShown = QStringList{"AnalogPointsDistance", "ANALOGTEACHBUTTON2", "ANALOGTEACHBUTTON1"};
        limit("analog0V", input.dMinimum);
        limit("analog10V", input.dMinimum);
    }
    return plan;
}

IoLinkAnalogPoints::Input IoLinkAnalogPoints::oInput(const PropertyAccess& tree, bool allPoints, double minimum,
                                                     double maximum)
{
    Input input;
    input.bAllPoints = allPoints;
    input.nTeachMode = tree.nValue(QStringLiteral("analogTeachMode"), 0);
    input.dPoint0V = tree.dValue(QStringLiteral("analog0V"));
    input.dPoint10V = tree.dValue(QStringLiteral("analog10V"));
    input.dMinimum = minimum;
    input.dMaximum = maximum;
    return input;
}

void IoLinkAnalogPoints::vApply(const PropertyAccess& tree, const Plan& plan)
{
    tree.vShow(plan.oHidden, false);
    tree.vShow(plan.oShown, true);
    for (const IoLinkParameterLimit& limit : plan.oLimits)
        tree.vSetDoubleRange(limit.oId, limit.dMinimum, limit.dMaximum);
}

} // namespace Core
} // namespace CorvelSensorPlugin

#pragma once

#include "plugins/framework/fluid/FluidOutputRules.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace Utils {
class ThresholdWindowWidgetUniversal;
namespace Charts {
class GenericChart;
}
} // namespace Utils

namespace CorvelSensorPlugin {
namespace Core {

class PropertyAccess;

// How the outputs of a pressure, temperature or flow sensor show on its chart, by a plan of
// FluidOutputRules: the switching points of each plot's output as its lower and upper mark, and
// on the plot of an analogue output the right axis of the electrical signal (0..10 V or
// 4..20 mA in steps of 2) with its labels in place of the plot's title, the right-hand value
// marker, and the value scale from the output's start point to its end point. The analogue
// points are named after the signal. Everything else is hidden or switched off, so the chart
// shows the plan alone whatever it showed before.
class FluidChartOutputs
{
public:
    enum { VoltageFrom = 0, VoltageTo = 10, CurrentFrom = 4, CurrentTo = 20, AxisStep = 2 };

    struct Texts
    {
        QStringList oQuantities;  // per plot: the quantity with its unit ("Pressure (bar)")
        QString oVoltage;         // the right axis' label of a voltage output
        QString oCurrent;         // and of a current output
        QString oVoltageStart;    // the analogue points' names by the signal
        QString oVoltageEnd;
        QString oCurrentStart;
        QString oCurrentEnd;
    };

    // The plan on the chart and its threshold widgets (one per plot), with the tree's values
    // (whole numbers or not); `current`: the analogue output gives a current, otherwise a
    // voltage. A plot without an analogue output keeps its scale and title as the caller set them.
    static void vShow(Utils::Charts::GenericChart* chart, const QList<Utils::ThresholdWindowWidgetUniversal*>& marks,
                      const FluidOutputRules::Plan& plan, const PropertyAccess& tree, const Texts& texts,
                      bool current);
    // The entry a dragged mark of plot stands for (its lower or upper mark); empty when the plot
    // shows no switching points or the mark is another one.
    static QString oDraggedId(const FluidOutputRules::Plan& plan, int plot, unsigned int mark);
};

} // namespace Core
} // namespace CorvelSensorPlugin

#include "plugins/framework/fluid/FluidChartOutputs.h"

#include "plugins/framework/chartwindow/ChartMarks.h"
#include "plugins/framework/chartwindow/ChartSensorWindow.h"
#include "plugins/framework/core/PropertyAccess.h"
#include "propertybrowser/QtProperty.h"
#include "utils/charts/generic/GenericChart.h"
#include "utils/charts/thresholdwidgets/ThresholdWindowWidgetUniversal.h"

namespace CorvelSensorPlugin {
namespace Core {

namespace {
// A point or switching point of the tree, whole (cm/s) or not; 0 for one the tree lacks.
double dNumber(const PropertyAccess& tree, const QString& id)
{
    return tree.oValue(tree.poProperty(id)).toDouble();
}
} // namespace

void FluidChartOutputs::vShow(Utils::Charts::GenericChart* chart,
                              const QList<Utils::ThresholdWindowWidgetUniversal*>& marks,
                              const FluidOutputRules::Plan& plan, const PropertyAccess& tree, const Texts& texts,
                              bool current)
{
    for (Utils::ThresholdWindowWidgetUniversal* widget : marks)
        ChartMarks::vHideAll(widget);
    for (const FluidOutputRules::Marks& shown : plan.oMarks) {
        Utils::ThresholdWindowWidgetUniversal* widget = marks.value(shown.nPlot, nullptr);
        if (!widget)
            continue;
        widget->showLowerMark(true);
        widget->showUpperMark(true);
        ChartSensorWindow::vShowWindowMarks(widget, dNumber(tree, shown.oLower), dNumber(tree, shown.oUpper));
    }
    if (!chart)
        return;
    for (int plot = 0; plot < chart->count(); ++plot) {
        const FluidOutputRules::Axis* axis = nullptr;
        for (const FluidOutputRules::Axis& candidate : plan.oRightAxes)
            if (candidate.nPlot == plot)
                axis = &candidate;
        chart->vEnableYRightAxis(plot, axis != nullptr);
        chart->vSetMarkerRightVisible(plot, axis != nullptr);
        chart->setRightMarkerVisible(plot, axis != nullptr);
        chart->setCustomLabelsVisible(plot, axis != nullptr, axis != nullptr);
        if (!axis)
            continue;
        if (current)
            chart->setYRightAxisScale(plot, CurrentFrom, CurrentTo, AxisStep);
        else
            chart->setYRightAxisScale(plot, VoltageFrom, VoltageTo, AxisStep);
        chart->setPlotTitle(plot, std::string(), false, std::string(), true);
        chart->setCustomLabelsText(plot, texts.oQuantities.value(plot), current ? texts.oCurrent : texts.oVoltage);
        if (QtProperty* start = tree.poProperty(axis->oStart))
            start->setPropertyName(current ? texts.oCurrentStart : texts.oVoltageStart);
        if (QtProperty* end = tree.poProperty(axis->oEnd))
            end->setPropertyName(current ? texts.oCurrentEnd : texts.oVoltageEnd);
        // Equal points span no scale: the plot keeps the one it has.
        const double from = dNumber(tree, axis->oStart);
        const double to = dNumber(tree, axis->oEnd);
        if (from != to)
            chart->setScale(plot, qMin(from, to), qMax(from, to));
    }
}

QString FluidChartOutputs::oDraggedId(const FluidOutputRules::Plan& plan, int plot, unsigned int mark)
{
    for (const FluidOutputRules::Marks& shown : plan.oMarks) {
        if (shown.nPlot != plot)
            continue;
        if (mark == Utils::ThresholdWindowWidget::LowerMark)
            return shown.oLower;
        if (mark == Utils::ThresholdWindowWidget::UpperMark)
            return shown.oUpper;
    }
    return QString();
}

} // namespace Core
} // namespace CorvelSensorPlugin

#include "plugins/IoLinkNovrafamily/NovraColourMarks.h"

#include "plugins/framework/chartwindow/ChartSensorWindow.h"
#include "utils/charts/thresholdwidgets/ThresholdWindowWidgetGenericColor.h"
#include "utils/charts/thresholdwidgets/ThresholdWindowWidgetUniversal.h"

namespace CorvelSensorPlugin {
namespace Core {

NovraColourMarks::NovraColourMarks(ChartSensorWindow* window)
    : QObject(window)
{
    for (int plot = 0; plot < 2; ++plot) {
        if (Utils::ThresholdWindowWidgetUniversal* own = window->poThresholdWidget(plot)) {
            own->setReadOnly(true);
            own->showLowerMark(false);
            own->showUpperMark(false);
            own->showMiddleMark(false);
        }
        QwtPlot* chartPlot = window->poChartPlot(plot);
        if (!chartPlot)
            continue;
        auto* marks = new Utils::ThresholdWindowWidgetGenericColor(chartPlot, plot);
        m_apoMarks[plot] = marks;
        marks->allowOverlapping(true);
        marks->setColorReadOnly(true);
        for (int k = 0; k < Utils::ThresholdWindowWidgetGenericColor::MarkCount; ++k)
            marks->showColorMark(k, false);
        connect(marks, &Utils::ThresholdWindowWidgetGenericColor::emitValueChanged, this,
                [this, plot](unsigned int, double value) { emit markMoved(unsigned(plot), value); });
    }
}

NovraColourMarks::~NovraColourMarks()
{
    for (Utils::ThresholdWindowWidgetGenericColor* marks : m_apoMarks)
        delete marks;
}

Utils::ThresholdWindowWidgetGenericColor* NovraColourMarks::poMarks(int plot) const
{
    return plot == 0 || plot == 1 ? m_apoMarks[plot] : nullptr;
}

void NovraColourMarks::vApply(const NovraVisibility::Result& result)
{
    for (Utils::ThresholdWindowWidgetGenericColor* marks : m_apoMarks) {
        if (!marks)
            continue;
        marks->setColorReadOnly(true);
        for (int k = 0; k < Utils::ThresholdWindowWidgetGenericColor::MarkCount; ++k)
            marks->showColorMark(k, false);
    }
    for (const NovraVisibility::Mark& mark : result.oMarks) {
        Utils::ThresholdWindowWidgetGenericColor* marks = poMarks(mark.nWidget);
        if (!marks)
            continue;
        marks->showColorMark(mark.nColour, mark.bShown);
        if (mark.bPlaced)
            marks->setColorMark(mark.nColour, mark.dValue);
    }
    if (m_apoMarks[0])
        m_apoMarks[0]->setColorReadOnly(!result.bMarksEditable);
}

} // namespace Core
} // namespace CorvelSensorPlugin

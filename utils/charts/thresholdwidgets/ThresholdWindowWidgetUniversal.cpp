#include "utils/charts/thresholdwidgets/ThresholdWindowWidgetUniversal.h"

namespace Utils {

ThresholdWindowWidgetUniversal::ThresholdWindowWidgetUniversal(QwtPlot* plot, int componentIndex)
    : ThresholdWindowWidgetGeneric(plot, componentIndex, MarkKind::Universal)
{
    if (!m_plot)
        return;
    const PlotMarkerBase::Orientation orientations[] = {PlotMarkerBase::RightOf, PlotMarkerBase::LeftOf};
    for (int index : {LeftMark, RightMark}) {
        PlotMarkerBase* mark = poAddMark(index, PlotMarkerBase::ModeLine);
        mark->vSetPen(oMiddlePen());
        mark->setMoveable(true);
        mark->setCursor(Qt::SizeVerCursor);
        mark->setNoiseOrientation(orientations[index - LeftMark]);
    }
}

ThresholdWindowWidgetUniversal::~ThresholdWindowWidgetUniversal() = default;

void ThresholdWindowWidgetUniversal::setLeftMark(int, const double& value)
{
    if (PlotMarkerBase* mark = poMark(LeftMark)) {
        mark->setValue(value);
        updateZoneGeometry();
    }
}

void ThresholdWindowWidgetUniversal::setRightMark(int, const double& value)
{
    if (PlotMarkerBase* mark = poMark(RightMark)) {
        mark->setValue(value);
        updateZoneGeometry();
    }
}

void ThresholdWindowWidgetUniversal::vSetThresholdPen(int, QPen pen)
{
    for (int index : {LeftMark, RightMark})
        if (PlotMarkerBase* mark = poMark(index))
            mark->vSetPen(pen);
}

void ThresholdWindowWidgetUniversal::vOrientExtraMarks()
{
    const bool leftGreater = dValue(LeftMark) > dValue(RightMark);
    vSetOrientation(LeftMark, leftGreater ? PlotMarkerBase::RightOf : PlotMarkerBase::LeftOf);
    vSetOrientation(RightMark, leftGreater ? PlotMarkerBase::LeftOf : PlotMarkerBase::RightOf);
}

} // namespace Utils

#include "utils/charts/thresholdwidgets/ThresholdWindowWidgetGeneric.h"

#include "utils/charts/thresholdwidgets/CustomWidget.h"

namespace Utils {

ThresholdWindowWidgetGeneric::ThresholdWindowWidgetGeneric(QwtPlot* plot, int componentIndex)
    : ThresholdWindowWidgetGeneric(plot, componentIndex, MarkKind::Line)
{
}

ThresholdWindowWidgetGeneric::ThresholdWindowWidgetGeneric(QwtPlot* plot, int componentIndex, MarkKind kind)
    : ThresholdWindowWidget(plot, componentIndex, kind, false)
{
    vInitMiddleMarks();
}

ThresholdWindowWidgetGeneric::~ThresholdWindowWidgetGeneric() = default;

QPen ThresholdWindowWidgetGeneric::oMiddlePen()
{
    return QPen(QBrush(QColor(140, 165, 205, 200)), 4, Qt::SolidLine);
}

void ThresholdWindowWidgetGeneric::vInitMiddleMarks()
{
    if (!m_plot)
        return;
    for (int index : {MiddleMark, MiddleMark1}) {
        PlotMarkerBase* mark = poAddMark(index, PlotMarkerBase::ModeThreshold);
        mark->vSetPen(oMiddlePen());
        mark->setMoveable(true);
        mark->setCursor(Qt::SizeVerCursor);
        mark->setNoiseOrientation(PlotMarkerBase::Above);
    }
    m_noise = 0;
}

void ThresholdWindowWidgetGeneric::setMiddleMark(const double& value)
{
    if (PlotMarkerBase* mark = poMark(MiddleMark)) {
        mark->setValue(value);
        updateZoneGeometry();
    }
}

void ThresholdWindowWidgetGeneric::setMiddleMark1(const double& value)
{
    if (PlotMarkerBase* mark = poMark(MiddleMark1)) {
        mark->setValue(value);
        updateZoneGeometry();
    }
}

void ThresholdWindowWidgetGeneric::setReadOnly(bool readOnly)
{
    ThresholdWindowWidget::setReadOnly(readOnly);
    for (int index : {MiddleMark, MiddleMark1})
        if (PlotMarkerBase* mark = poMark(index))
            mark->setMoveable(!readOnly);
}

void ThresholdWindowWidgetGeneric::setReadOnlyUpperLower(bool readOnly)
{
    ThresholdWindowWidget::setReadOnly(readOnly);
}

void ThresholdWindowWidgetGeneric::vSetMiddleThresholdPen(QPen pen)
{
    for (int index : {MiddleMark, MiddleMark1})
        if (PlotMarkerBase* mark = poMark(index))
            mark->vSetPen(pen);
}

void ThresholdWindowWidgetGeneric::showMiddleMark(bool show)
{
    if (PlotMarkerBase* mark = poMark(MiddleMark))
        mark->setVisible(show);
}

void ThresholdWindowWidgetGeneric::vSetVisibleMiddle(bool show)
{
    showMiddleMark(show);
}

void ThresholdWindowWidgetGeneric::showMiddleMark1(bool show)
{
    if (PlotMarkerBase* mark = poMark(MiddleMark1))
        mark->setVisible(show);
}

bool ThresholdWindowWidgetGeneric::isMiddleMarkVisible() const
{
    return bMarkVisible(MiddleMark);
}

bool ThresholdWindowWidgetGeneric::isMiddleMark1Visible() const
{
    return bMarkVisible(MiddleMark1);
}

void ThresholdWindowWidgetGeneric::enableMiddleMark(bool enable)
{
    vEnableMark(MiddleMark, enable);
}

void ThresholdWindowWidgetGeneric::enableMiddleMark1(bool enable)
{
    vEnableMark(MiddleMark1, enable);
}

void ThresholdWindowWidgetGeneric::setNoise(const int& noise, const int& upperNoise, bool)
{
    m_noise = noise;
    ThresholdWindowWidget::setNoise(noise, upperNoise);
}

void ThresholdWindowWidgetGeneric::setNoiseMiddleMark(const int& noise, bool above)
{
    for (int index : {MiddleMark, MiddleMark1}) {
        vSetThickness(index, noise, true);
        if (PlotMarkerBase* mark = poMark(index))
            mark->setNoiseOrientation(above ? PlotMarkerBase::Above : PlotMarkerBase::Below);
    }
}

void ThresholdWindowWidgetGeneric::setNoiseOrientation(bool outward, bool middleAbove, bool upperBelow)
{
    if (middleAbove) {
        for (int index : {MiddleMark, MiddleMark1})
            if (PlotMarkerBase* mark = poMark(index))
                mark->setNoiseOrientation(PlotMarkerBase::Above);
        return;
    }
    ThresholdWindowWidget::setNoiseOrientation(outward, false, upperBelow);
}

void ThresholdWindowWidgetGeneric::setNoiseOrientationUltraSonic(bool outward, bool bothAbove, bool upperBelow)
{
    if (bothAbove) {
        for (int index : {UpperMark, LowerMark})
            if (PlotMarkerBase* mark = poMark(index))
                mark->setNoiseOrientation(PlotMarkerBase::Above);
        return;
    }
    ThresholdWindowWidget::setNoiseOrientation(outward, false, upperBelow);
}

void ThresholdWindowWidgetGeneric::vReplaceExtraMarks(bool onlyVisible)
{
    for (int index : {MiddleMark, MiddleMark1})
        if (!onlyVisible || bMarkVisible(index))
            vReplace(index);
}

void ThresholdWindowWidgetGeneric::PlotScrollMagnified(double factor)
{
    for (int index : {UpperMark, LowerMark})
        if (bMarkVisible(index))
            vReplace(index);
    vReplaceExtraMarks(true);
    vSetThickness(UpperMark, m_noise, false);
    vSetThickness(LowerMark, m_noise, false);
    if (factor == 0.0 && m_customThreshold)
        for (int index : {UpperMark, LowerMark, MiddleMark, MiddleMark1})
            if (PlotMarkerBase* mark = poMark(index))
                mark->vAfterZoomReset();
}

} // namespace Utils

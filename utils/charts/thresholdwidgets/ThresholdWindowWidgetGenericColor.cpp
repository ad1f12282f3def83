#include "utils/charts/thresholdwidgets/ThresholdWindowWidgetGenericColor.h"

#include "utils/charts/PlotMarker.h"
#include "utils/charts/thresholdwidgets/CustomWidget.h"

#include <QDebug>

#include <qwt_plot.h>

namespace Utils {

namespace {

QColor channelColour(int channel)
{
    static const QColor colours[] = {QColor(188, 0, 0, 50), QColor(0, 188, 0, 100), QColor(0, 0, 188, 50),
                                     QColor(40, 155, 152, 50)};
    return colours[channel];
}

QPen markPen(int index)
{
    if (index < 4)
        return QPen(QBrush(channelColour(index)), 4, Qt::DotLine);
    return QPen(QBrush(channelColour((index - 4) / 2)), 2, Qt::SolidLine);
}

} // namespace

ThresholdWindowWidgetGenericColor::ThresholdWindowWidgetGenericColor(QwtPlot* plot, int componentIndex)
    : QObject(nullptr)
    , ThresholdWindowCommon(plot, componentIndex)
{
    if (!bHasPlot(objectName()))
        return;
    vFollowPlot(this, false);

    for (int i = 0; i < MarkCount; ++i)
        m_colorMarks[size_t(i)] = new PlotMarker(plot, PlotMarkerBase::ModeThreshold);
    static const int penOrder[] = {0, 4, 5, 1, 6, 7, 2, 8, 9, 3, 10, 11};
    for (int index : penOrder)
        m_colorMarks[size_t(index)]->vSetPen(markPen(index));
    for (const QPointer<PlotMarker>& mark : m_colorMarks) {
        mark->setMoveable(true);
        mark->setCursor(Qt::SizeVerCursor);
        mark->setNoiseOrientation(PlotMarkerBase::Above);
        mark->attach(this);
    }
    vCreateZones();
    vHideZones();
}

ThresholdWindowWidgetGenericColor::~ThresholdWindowWidgetGenericColor()
{
    for (const QPointer<PlotMarker>& mark : m_colorMarks)
        delete mark.data();
}

PlotMarker* ThresholdWindowWidgetGenericColor::poColorMark(int index) const
{
    if (index < 0 || index >= MarkCount)
        return nullptr;
    return m_colorMarks[size_t(index)].data();
}

void ThresholdWindowWidgetGenericColor::update(void* notifier)
{
    if (!notifier)
        return;
    for (int i = 0; i < MarkCount; ++i) {
        PlotMarker* mark = poColorMark(i);
        if (mark && static_cast<Observable*>(mark) == notifier) {
            emit emitValueChanged(unsigned(i), mark->value());
            return;
        }
    }
}

void ThresholdWindowWidgetGenericColor::setColorMark(int index, const double& value)
{
    if (PlotMarker* mark = poColorMark(index))
        mark->setValue(value);
    vHideZones();
}

void ThresholdWindowWidgetGenericColor::vSetColorThresholdPen(int index, QPen pen)
{
    if (PlotMarker* mark = poColorMark(index))
        mark->vSetPen(pen);
}

void ThresholdWindowWidgetGenericColor::setColorVisible(int index, bool visible)
{
    if (PlotMarker* mark = poColorMark(index))
        mark->setVisible(visible);
}

void ThresholdWindowWidgetGenericColor::showColorMark(int index, bool visible)
{
    setColorVisible(index, visible);
}

void ThresholdWindowWidgetGenericColor::enableColorMark(int index, bool enable)
{
    if (PlotMarker* mark = poColorMark(index))
        mark->enablePlotMarker(enable);
}

void ThresholdWindowWidgetGenericColor::setColorReadOnly(bool readOnly)
{
    for (const QPointer<PlotMarker>& mark : m_colorMarks)
        if (mark)
            mark->setMoveable(!readOnly);
}

void ThresholdWindowWidgetGenericColor::setNoiseColorMark(int index, const int& noise, bool)
{
    if (PlotMarker* mark = poColorMark(index)) {
        mark->setThickness(unsigned(qMax(noise, 0)));
        mark->vSetTicknessHeight();
    }
}

void ThresholdWindowWidgetGenericColor::setNoiseOrientation(bool, bool above, bool)
{
    if (!above)
        return;
    for (const QPointer<PlotMarker>& mark : m_colorMarks)
        if (mark)
            mark->setNoiseOrientation(PlotMarkerBase::Above);
}

void ThresholdWindowWidgetGenericColor::updateZoneGeometry()
{
    vHideZones();
}

void ThresholdWindowWidgetGenericColor::setBothWindowZoneVisible(bool visible)
{
    m_windowSizeVisible = visible;
    if (visible)
        vHideZones();
    else
        vParkLowerZone();
}

void ThresholdWindowWidgetGenericColor::allowOverlapping(bool allow)
{
    m_overlapping = allow;
}

int ThresholdWindowWidgetGenericColor::windowSize() const
{
    return 0;
}

void ThresholdWindowWidgetGenericColor::vReplaceMarks(bool onlyVisible)
{
    for (const QPointer<PlotMarker>& mark : m_colorMarks) {
        if (!mark || (onlyVisible && !mark->isVisible()))
            continue;
        mark->setValue(mark->value());
        vHideZones();
    }
}

void ThresholdWindowWidgetGenericColor::plotPanned(int, int)
{
    vReplaceMarks(false);
}

void ThresholdWindowWidgetGenericColor::plotZoomed(const QRectF&)
{
    vReplaceMarks(false);
}

void ThresholdWindowWidgetGenericColor::PlotScrollMagnified(double factor)
{
    vReplaceMarks(true);
    if (factor == 0.0 && m_customThreshold)
        for (const QPointer<PlotMarker>& mark : m_colorMarks)
            if (mark)
                mark->vAfterZoomReset();
}

} // namespace Utils

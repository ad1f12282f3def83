#include "utils/charts/thresholdwidgets/ThresholdWindowWidgetGenericNoTime.h"

#include "utils/charts/PlotMarkerNoTime.h"
#include "utils/charts/thresholdwidgets/CustomWidget.h"

#include <QDebug>

#include <qwt_plot.h>

namespace Utils {

ThresholdWindowWidgetGenericNoTime::ThresholdWindowWidgetGenericNoTime(QwtPlot* plot, int componentIndex)
    : QObject(nullptr)
    , ThresholdWindowCommon(plot, componentIndex)
{
    if (!bHasPlot(objectName()))
        return;
    vFollowPlot(this, true);

    for (int i = 0; i < 2; ++i) {
        m_leftMark[i] = new PlotMarkerNoTime(plot, PlotMarkerBase::ModeThreshold);
        m_rightMark[i] = new PlotMarkerNoTime(plot, PlotMarkerBase::ModeThreshold);
    }
    const QPen pen(QBrush(QColor(140, 165, 225, 200)), 4, Qt::SolidLine);
    for (int i = 0; i < 2; ++i) {
        PlotMarkerNoTime* left = m_leftMark[i];
        PlotMarkerNoTime* right = m_rightMark[i];
        left->vSetPen(pen);
        left->setNoiseOrientation(PlotMarkerBase::Above);
        left->setMoveable(true);
        left->setCursor(Qt::SizeHorCursor);
        right->vSetPen(pen);
        right->setMoveable(true);
        right->setCursor(Qt::SizeHorCursor);
        right->setNoiseOrientation(PlotMarkerBase::Below);
        left->attach(this);
        right->attach(this);
        for (PlotMarkerNoTime* mark : {left, right})
            connect(mark, SIGNAL(valueChangedIndex(int, double)), this,
                    SLOT(slotValueChangedIndex(const int&, const double&)));
    }
    vCreateZones();
    m_windowSizeVisible = true;
    m_customThreshold = false;
    m_leftMark[0]->vSetMaxMarkers(2);
}

ThresholdWindowWidgetGenericNoTime::~ThresholdWindowWidgetGenericNoTime()
{
    for (int i = 0; i < 2; ++i) {
        delete m_leftMark[i].data();
        delete m_rightMark[i].data();
    }
}

PlotMarkerNoTime* ThresholdWindowWidgetGenericNoTime::poLeftMark(int index) const
{
    return bValidIndex(index) ? m_leftMark[index].data() : nullptr;
}

PlotMarkerNoTime* ThresholdWindowWidgetGenericNoTime::poRightMark(int index) const
{
    return bValidIndex(index) ? m_rightMark[index].data() : nullptr;
}

void ThresholdWindowWidgetGenericNoTime::vRebound(int index)
{
    PlotMarkerNoTime* left = poLeftMark(index);
    PlotMarkerNoTime* right = poRightMark(index);
    if (m_overlapping || !left || !right)
        return;
    left->setRightBound(index, right->value() + m_minDifference);
    right->setLeftBound(index, left->value() - m_minDifference);
}

void ThresholdWindowWidgetGenericNoTime::update(void* notifier)
{
    if (!notifier)
        return;
    for (int i = 0; i < 2; ++i) {
        if (m_rightMark[i] && static_cast<Observable*>(m_rightMark[i].data()) == notifier)
            emit emitValueChanged(QStringLiteral("Right"), unsigned(i), m_rightMark[i]->value());
        if (m_leftMark[i] && static_cast<Observable*>(m_leftMark[i].data()) == notifier)
            emit emitValueChanged(QStringLiteral("Left"), unsigned(i), m_leftMark[i]->value());
    }
}

void ThresholdWindowWidgetGenericNoTime::setLeftMark(int index, const double& value)
{
    if (PlotMarkerNoTime* mark = poLeftMark(index)) {
        mark->setValue(value);
        vRebound(index);
    }
    vHideZones();
}

void ThresholdWindowWidgetGenericNoTime::setRightMark(int index, const double& value)
{
    if (PlotMarkerNoTime* mark = poRightMark(index)) {
        mark->setValue(value);
        vRebound(index);
    }
    vHideZones();
}

double ThresholdWindowWidgetGenericNoTime::getLeftMark(int index) const
{
    const PlotMarkerNoTime* mark = poLeftMark(index);
    return mark ? mark->value() : 0.0;
}

double ThresholdWindowWidgetGenericNoTime::getRightMark(int index) const
{
    const PlotMarkerNoTime* mark = poRightMark(index);
    return mark ? mark->value() : 0.0;
}

void ThresholdWindowWidgetGenericNoTime::setLeftMarkerValue(int index, double value, QString text)
{
    if (PlotMarkerNoTime* mark = poLeftMark(index))
        mark->setLeftValue(value, text);
}

void ThresholdWindowWidgetGenericNoTime::setRightMarkerValue(int index, double value, QString text)
{
    if (PlotMarkerNoTime* mark = poRightMark(index))
        mark->setLeftValue(value, text);
}

void ThresholdWindowWidgetGenericNoTime::formatText(int index, bool)
{
    for (PlotMarkerNoTime* mark : {poLeftMark(index), poRightMark(index)})
        if (mark)
            mark->setText(true);
}

void ThresholdWindowWidgetGenericNoTime::vSetThresholdPen(int index, QPen pen)
{
    for (PlotMarkerNoTime* mark : {poLeftMark(index), poRightMark(index)})
        if (mark)
            mark->vSetPen(pen);
}

void ThresholdWindowWidgetGenericNoTime::setReadOnly(bool readOnly)
{
    for (int i = 0; i < 2; ++i)
        for (PlotMarkerNoTime* mark : {poLeftMark(i), poRightMark(i)})
            if (mark)
                mark->setMoveable(!readOnly);
}

void ThresholdWindowWidgetGenericNoTime::setNoise(int const& index, int const& noise, int const& leftNoise, bool)
{
    PlotMarkerNoTime* left = poLeftMark(index);
    PlotMarkerNoTime* right = poRightMark(index);
    if (!left || !right)
        return;
    right->setThickness(unsigned(qMax(noise, 0)));
    right->vSetTicknessHeight();
    left->setThickness(unsigned(qMax(leftNoise > -1 ? leftNoise : noise, 0)));
    left->vSetTicknessHeight();
}

void ThresholdWindowWidgetGenericNoTime::setNoiseOrientation(int const& index, bool outward, bool leftOnlyRight,
                                                             bool leftOnlyLeft)
{
    PlotMarkerNoTime* left = poLeftMark(index);
    PlotMarkerNoTime* right = poRightMark(index);
    if (!left || !right)
        return;
    if (leftOnlyRight) {
        left->setNoiseOrientation(PlotMarkerBase::Above);
        return;
    }
    if (leftOnlyLeft) {
        left->setNoiseOrientation(PlotMarkerBase::Below);
        return;
    }
    const bool leftGreater = left->value() > right->value();
    if (outward) {
        left->setNoiseOrientation(leftGreater ? PlotMarkerBase::Above : PlotMarkerBase::Below);
        right->setNoiseOrientation(leftGreater ? PlotMarkerBase::Below : PlotMarkerBase::Above);
    } else {
        const PlotMarkerBase::Orientation both = leftGreater ? PlotMarkerBase::Below : PlotMarkerBase::Above;
        left->setNoiseOrientation(both);
        right->setNoiseOrientation(both);
    }
}

void ThresholdWindowWidgetGenericNoTime::setThresholdsRange(int const& index, double const& bound, double const&)
{
    for (int i = 0; i < 2; ++i)
        for (PlotMarkerNoTime* mark : {poLeftMark(i), poRightMark(i)})
            if (mark)
                mark->setRightBound(index, bound);
}

void ThresholdWindowWidgetGenericNoTime::allowOverlapping(bool allow)
{
    m_overlapping = allow;
    slotValueChangedIndex(0, 0.0);
}

void ThresholdWindowWidgetGenericNoTime::showLeftMark(int index, bool show)
{
    if (PlotMarkerNoTime* mark = poLeftMark(index))
        mark->setVisible(show);
}

void ThresholdWindowWidgetGenericNoTime::showRightMark(int index, bool show)
{
    if (PlotMarkerNoTime* mark = poRightMark(index))
        mark->setVisible(show);
}

void ThresholdWindowWidgetGenericNoTime::enableLeftMark(int index, bool show)
{
    showLeftMark(index, show);
}

void ThresholdWindowWidgetGenericNoTime::enableRightMark(int index, bool show)
{
    showRightMark(index, show);
}

void ThresholdWindowWidgetGenericNoTime::vDisabledLeftMark(int index, bool enabled)
{
    if (PlotMarkerNoTime* mark = poLeftMark(index))
        mark->setEnabled(enabled);
}

void ThresholdWindowWidgetGenericNoTime::vDisabledRightMark(int index, bool enabled)
{
    if (PlotMarkerNoTime* mark = poRightMark(index))
        mark->setEnabled(enabled);
}

bool ThresholdWindowWidgetGenericNoTime::isLeftMarkVisible(int index) const
{
    const PlotMarkerNoTime* mark = poLeftMark(index);
    return mark && mark->isVisible();
}

bool ThresholdWindowWidgetGenericNoTime::isRightMarkVisible(int index) const
{
    const PlotMarkerNoTime* mark = poRightMark(index);
    return mark && mark->isVisible();
}

void ThresholdWindowWidgetGenericNoTime::updateZoneGeometry()
{
    vHideZones();
}

void ThresholdWindowWidgetGenericNoTime::vSetRestrictionFactor(int)
{
}

void ThresholdWindowWidgetGenericNoTime::slotValueChanged(const double&)
{
}

void ThresholdWindowWidgetGenericNoTime::slotValueChangedIndex(const int& index, const double&)
{
    PlotMarkerNoTime* left = poLeftMark(index);
    PlotMarkerNoTime* right = poRightMark(index);
    if (!left || !right)
        return;
    vRebound(index);
    const bool leftGreater = left->value() > right->value();
    const PlotMarkerBase::Orientation leftSide = leftGreater ? PlotMarkerBase::Above : PlotMarkerBase::Below;
    const PlotMarkerBase::Orientation rightSide = leftGreater ? PlotMarkerBase::Below : PlotMarkerBase::Above;
    if (left->noiseOrientation() != leftSide)
        left->setNoiseOrientation(leftSide);
    if (right->noiseOrientation() != rightSide)
        right->setNoiseOrientation(rightSide);
    vHideZones();
}

void ThresholdWindowWidgetGenericNoTime::vReplacePair(int index, bool onlyVisible)
{
    if (!onlyVisible || isLeftMarkVisible(index))
        setLeftMark(index, getLeftMark(index));
    if (!onlyVisible || isRightMarkVisible(index))
        setRightMark(index, getRightMark(index));
}

void ThresholdWindowWidgetGenericNoTime::plotPanned(int, int)
{
    vReplacePair(0, false);
    vReplacePair(1, false);
}

void ThresholdWindowWidgetGenericNoTime::plotZoomed(const QRectF&)
{
    plotPanned(0, 0);
}

void ThresholdWindowWidgetGenericNoTime::PlotScrollMagnified(double factor)
{
    for (int i = 0; i < 2; ++i) {
        vReplacePair(i, true);
        if (factor == 0.0 && m_customThreshold)
            for (PlotMarkerNoTime* mark : {poLeftMark(i), poRightMark(i)})
                if (mark)
                    mark->vAfterZoomReset();
    }
}

void ThresholdWindowWidgetGenericNoTime::resetNoiseLineWidth()
{
    for (int i = 0; i < 2; ++i)
        for (PlotMarkerNoTime* mark : {poLeftMark(i), poRightMark(i)})
            if (mark)
                mark->vItemChanged();
}

} // namespace Utils

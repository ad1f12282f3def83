#include "utils/charts/thresholdwidgets/ThresholdWindowWidget.h"

#include "utils/charts/PlotMarker.h"
#include "utils/charts/PlotMarkerUniversal.h"
#include "utils/charts/thresholdwidgets/CustomWidget.h"

#include <QDebug>
#include <QLoggingCategory>

#include <cmath>

#include <qwt_plot.h>
#include <qwt_scale_div.h>

namespace Utils {

namespace {

// The zones' debug lines run with every redraw: off unless switched on
// (QT_LOGGING_RULES="kalvio.charts.thresholds.debug=true").
Q_LOGGING_CATEGORY(lcThresholds, "kalvio.charts.thresholds", QtInfoMsg)

// Runs f on the mark as the horizontal marker type it is.
template <class F>
void withLineMark(PlotMarkerBase* mark, F f)
{
    if (PlotMarker* line = qobject_cast<PlotMarker*>(mark))
        f(line);
    else if (PlotMarkerUniversal* universal = qobject_cast<PlotMarkerUniversal*>(mark))
        f(universal);
}

} // namespace

ThresholdWindowWidget::ThresholdWindowWidget(QwtPlot* plot, int componentIndex)
    : ThresholdWindowWidget(plot, componentIndex, MarkKind::Line, true)
{
}

ThresholdWindowWidget::ThresholdWindowWidget(QwtPlot* plot, int componentIndex, MarkKind kind, bool trace)
    : QObject(nullptr)
    , ThresholdWindowCommon(plot, componentIndex)
    , m_marks(6)
    , m_eKind(kind)
    , m_bTrace(trace)
{
    vInit(plot);
}

void ThresholdWindowWidget::vInit(QwtPlot* plot)
{
    if (!bHasPlot(objectName()))
        return;
    vFollowPlot(this, true);

    PlotMarkerBase* upper = poAddMark(UpperMark, PlotMarkerBase::ModeThreshold);
    PlotMarkerBase* lower = poAddMark(LowerMark, PlotMarkerBase::ModeThreshold);
    lower->setMoveable(true);
    lower->setCursor(Qt::SizeVerCursor);
    lower->setNoiseOrientation(PlotMarkerBase::Below);
    upper->setMoveable(true);
    upper->setCursor(Qt::SizeVerCursor);
    upper->setNoiseOrientation(PlotMarkerBase::Above);

    const QwtScaleDiv& axis = plot->axisScaleDiv(QwtPlot::yLeft);
    const double axisLower = axis.lowerBound();
    const double axisUpper = axis.upperBound();
    withLineMark(upper, [&](auto* mark) {
        mark->setLowerBound(axisLower + m_minDifference);
        mark->setUpperBound(axisUpper);
    });
    upper->setValue(axisUpper);
    lower->setValue(axisLower);

    vCreateZones();
    m_windowSizeVisible = true;
    m_customThreshold = false;
}

ThresholdWindowWidget::~ThresholdWindowWidget()
{
    static const int order[] = {UpperMark, LowerMark, MiddleMark, MiddleMark1, LeftMark, RightMark};
    for (int index : order)
        delete m_marks[size_t(index)].data();
}

PlotMarkerBase* ThresholdWindowWidget::poAddMark(int index, PlotMarkerBase::Mode mode)
{
    PlotMarkerBase* mark = nullptr;
    if (m_eKind == MarkKind::Universal)
        mark = new PlotMarkerUniversal(m_plot, mode);
    else
        mark = new PlotMarker(m_plot, mode);
    m_marks[size_t(index)] = mark;
    mark->attach(this);
    connect(mark, SIGNAL(valueChanged(double)), this, SLOT(slotValueChanged(const double&)));
    return mark;
}

PlotMarkerBase* ThresholdWindowWidget::poMark(int index) const
{
    if (index < 0 || size_t(index) >= m_marks.size())
        return nullptr;
    return m_marks[size_t(index)].data();
}

double ThresholdWindowWidget::dValue(int index) const
{
    const PlotMarkerBase* mark = poMark(index);
    return mark ? mark->value() : 0.0;
}

bool ThresholdWindowWidget::bMarkVisible(int index) const
{
    const PlotMarkerBase* mark = poMark(index);
    return mark && mark->isVisible();
}

void ThresholdWindowWidget::update(void* notifier)
{
    if (!notifier)
        return;
    if (m_bTrace)
        qCDebug(lcThresholds) << "upper mark" << getUpperMark();
    for (size_t i = 0; i < m_marks.size(); ++i) {
        PlotMarkerBase* mark = m_marks[i].data();
        if (mark && static_cast<Observable*>(mark) == notifier) {
            emit emitValueChanged(unsigned(i), mark->value());
            return;
        }
    }
}

void ThresholdWindowWidget::setUpperMark(const double& value)
{
    if (PlotMarkerBase* mark = poMark(UpperMark)) {
        mark->setValue(value);
        vRebound();
        updateZoneGeometry();
    }
}

void ThresholdWindowWidget::setLowerMark(const double& value)
{
    if (PlotMarkerBase* mark = poMark(LowerMark)) {
        mark->setValue(value);
        vRebound();
        updateZoneGeometry();
    }
}

double ThresholdWindowWidget::getUpperMark() const
{
    return dValue(UpperMark);
}

double ThresholdWindowWidget::getLowerMark() const
{
    return dValue(LowerMark);
}

int ThresholdWindowWidget::windowSize() const
{
    return int(std::fabs(getLowerMark() - getUpperMark()));
}

void ThresholdWindowWidget::setThresholdsRange(const double& lower, const double& upper)
{
    for (int index : {UpperMark, LowerMark})
        withLineMark(poMark(index), [&](auto* mark) { mark->setRange(lower, upper); });
}

void ThresholdWindowWidget::allowOverlapping(bool allow)
{
    m_overlapping = allow;
    slotValueChanged(0.0);
}

void ThresholdWindowWidget::setReadOnly(bool readOnly)
{
    for (int index : {UpperMark, LowerMark})
        if (PlotMarkerBase* mark = poMark(index))
            mark->setMoveable(!readOnly);
}

void ThresholdWindowWidget::vRebound()
{
    if (m_overlapping) {
        // Crossing is allowed: each mark may go anywhere on the axis (the marks live on the
        // plot's canvas, so a mark found means the plot is there).
        if (!poMark(UpperMark) || !poMark(LowerMark) || !m_plot)
            return;
        const QwtScaleDiv& axis = m_plot->axisScaleDiv(QwtPlot::yLeft);
        withLineMark(poMark(UpperMark), [&](auto* mark) { mark->setLowerBound(axis.lowerBound()); });
        withLineMark(poMark(LowerMark), [&](auto* mark) { mark->setUpperBound(axis.upperBound()); });
        return;
    }
    const double upper = getUpperMark();
    const double lower = getLowerMark();
    withLineMark(poMark(UpperMark), [&](auto* mark) { mark->setLowerBound(lower + m_minDifference); });
    withLineMark(poMark(LowerMark), [&](auto* mark) { mark->setUpperBound(upper - m_minDifference); });
}

void ThresholdWindowWidget::vSetOrientation(int index, PlotMarkerBase::Orientation orientation)
{
    PlotMarkerBase* mark = poMark(index);
    if (mark && mark->noiseOrientation() != orientation)
        mark->setNoiseOrientation(orientation);
}

void ThresholdWindowWidget::vOrientUpperLower(bool outward)
{
    const bool open = getUpperMark() > getLowerMark();
    // Outward: the bands point away from the window; otherwise towards it.
    const bool upperAbove = open == outward;
    vSetOrientation(UpperMark, upperAbove ? PlotMarkerBase::Above : PlotMarkerBase::Below);
    vSetOrientation(LowerMark, upperAbove ? PlotMarkerBase::Below : PlotMarkerBase::Above);
}

void ThresholdWindowWidget::slotValueChanged(const double&)
{
    if (!poMark(UpperMark))
        return;
    vRebound();
    vOrientUpperLower(true);
    vOrientExtraMarks();
    updateZoneGeometry();
}

void ThresholdWindowWidget::setNoise(const int& noise, const int& upperNoise)
{
    vSetThickness(LowerMark, noise, true);
    vSetThickness(UpperMark, upperNoise > -1 ? upperNoise : noise, true);
}

void ThresholdWindowWidget::vSetThickness(int index, int noise, bool save)
{
    if (PlotMarkerBase* mark = poMark(index)) {
        mark->setThickness(unsigned(qMax(noise, 0)));
        if (save)
            mark->vSetTicknessHeight();
    }
}

void ThresholdWindowWidget::setNoiseOrientation(bool outward, bool upperOnlyAbove, bool upperOnlyBelow)
{
    if (!poMark(UpperMark))
        return;
    if (upperOnlyAbove) {
        poMark(UpperMark)->setNoiseOrientation(PlotMarkerBase::Above);
        return;
    }
    if (upperOnlyBelow) {
        poMark(UpperMark)->setNoiseOrientation(PlotMarkerBase::Below);
        return;
    }
    vOrientUpperLower(outward);
    updateZoneGeometry();
}

void ThresholdWindowWidget::updateZoneGeometry()
{
    qCDebug(lcThresholds) << "zones visible" << m_windowSizeVisible;
    PlotMarkerBase* upper = poMark(UpperMark);
    PlotMarkerBase* lower = poMark(LowerMark);
    if (!m_upperZone || !m_lowerZone || !upper || !lower)
        return;
    if (!m_windowSizeVisible) {
        vHideZones();
        return;
    }
    const double upperTop = m_plot->invTransform(QwtPlot::yLeft, upper->geometry().top());
    const double lowerBottom = m_plot->invTransform(QwtPlot::yLeft, lower->geometry().bottom());
    if (getUpperMark() > getLowerMark()) {
        const QwtScaleDiv& axis = m_plot->axisScaleDiv(QwtPlot::yLeft);
        m_upperZone->setValueRange(upperTop, axis.upperBound());
        m_lowerZone->setValueRange(axis.lowerBound(), lowerBottom);
        m_upperZone->show();
        m_lowerZone->show();
    } else {
        m_upperZone->setValueRange(upperTop, lowerBottom);
        m_upperZone->show();
        m_lowerZone->hide();
    }
}

void ThresholdWindowWidget::setBothWindowZoneVisible(bool visible)
{
    m_windowSizeVisible = visible;
    if (visible)
        updateZoneGeometry();
    else
        vParkLowerZone();
}

void ThresholdWindowWidget::setOfflineThresholds(int a, int b, int c, int d)
{
    if (!m_upperZone || !m_lowerZone || !(getUpperMark() > getLowerMark()))
        return;
    m_upperZone->setValueRange(a, c);
    m_lowerZone->setValueRange(d, b);
}

void ThresholdWindowWidget::setUpperMarkerValue(double value, QString text)
{
    withLineMark(poMark(UpperMark), [&](auto* mark) { mark->setUpperValue(value, text); });
}

void ThresholdWindowWidget::setLowerMarkerValue(double value, QString text)
{
    withLineMark(poMark(LowerMark), [&](auto* mark) { mark->setLowerValue(value, text); });
}

void ThresholdWindowWidget::formatText(bool)
{
    for (int index : {UpperMark, LowerMark})
        if (PlotMarkerBase* mark = poMark(index))
            mark->setText(true);
}

void ThresholdWindowWidget::vSetRestrictionFactor(int factor)
{
    if (PlotMarkerBase* mark = poMark(UpperMark))
        mark->vSetRestrictionCustom(factor);
}

void ThresholdWindowWidget::showUpperMark(bool show)
{
    if (PlotMarkerBase* mark = poMark(UpperMark))
        mark->setVisible(show);
}

void ThresholdWindowWidget::showLowerMark(bool show)
{
    if (PlotMarkerBase* mark = poMark(LowerMark))
        mark->setVisible(show);
}

void ThresholdWindowWidget::vEnableMark(int index, bool enable)
{
    if (PlotMarkerBase* mark = poMark(index))
        mark->enablePlotMarker(enable);
    // A window whose size is hidden keeps its zones hidden whatever its marks do.
    vShowZones(enable && m_windowSizeVisible);
}

void ThresholdWindowWidget::enableUpperMark(bool enable)
{
    vEnableMark(UpperMark, enable);
}

void ThresholdWindowWidget::enableLowerMark(bool enable)
{
    vEnableMark(LowerMark, enable);
}

void ThresholdWindowWidget::vDisabledUpperMark(bool enabled)
{
    if (PlotMarkerBase* mark = poMark(UpperMark))
        mark->setEnabled(enabled);
}

void ThresholdWindowWidget::vDisabledLowerMark(bool enabled)
{
    if (PlotMarkerBase* mark = poMark(LowerMark))
        mark->setEnabled(enabled);
}

bool ThresholdWindowWidget::isUpperMarkVisible() const
{
    return bMarkVisible(UpperMark);
}

bool ThresholdWindowWidget::isLowerMarkVisible() const
{
    return bMarkVisible(LowerMark);
}

void ThresholdWindowWidget::vReplace(int index)
{
    if (index == UpperMark) {
        setUpperMark(getUpperMark());
    } else if (index == LowerMark) {
        setLowerMark(getLowerMark());
    } else if (PlotMarkerBase* mark = poMark(index)) {
        mark->setValue(mark->value());
        updateZoneGeometry();
    }
}

void ThresholdWindowWidget::vReplaceExtraMarks(bool)
{
}

void ThresholdWindowWidget::plotPanned(int, int)
{
    vReplace(UpperMark);
    vReplace(LowerMark);
    vReplaceExtraMarks(false);
}

void ThresholdWindowWidget::plotZoomed(const QRectF&)
{
    plotPanned(0, 0);
}

void ThresholdWindowWidget::PlotScrollMagnified(double factor)
{
    vReplace(UpperMark);
    vReplace(LowerMark);
    if (factor == 0.0 && m_customThreshold)
        for (int index : {UpperMark, LowerMark})
            if (PlotMarkerBase* mark = poMark(index))
                mark->vAfterZoomReset();
}

void ThresholdWindowWidget::resetNoiseLineWidth()
{
    for (int index : {UpperMark, LowerMark})
        if (PlotMarkerBase* mark = poMark(index))
            mark->vItemChanged();
    updateZoneGeometry();
}

} // namespace Utils

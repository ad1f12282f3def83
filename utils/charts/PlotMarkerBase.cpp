#include "utils/charts/PlotMarkerBase.h"

#include "utils/ShownNumber.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QToolTip>

#include <cmath>

#include <qwt_plot.h>
#include <qwt_scale_div.h>
#include <qwt_scale_map.h>
#include <qwt_scale_widget.h>

namespace Utils {

namespace {
// A pixel position that fits an int with room for widget sizes around it.
int nClampedPixel(double p)
{
    static const double far = 1 << 20;
    return int(qBound(-far, p, far));
}
} // namespace

PlotMarkerBase::PlotMarkerBase(QwtPlot* plot, Mode mode, const QPen& pen, int orientation)
    : QWidget(plot)
    , m_oPen(pen)
    , m_poPlot(plot)
    , m_nOrientation(orientation)
    , m_eMode(mode)
{
    QWidget* canvas = plot->canvas();
    setParent(canvas);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::transparent);
    setPalette(palette);
    setCursor(canvas->cursor());
    const QwtScaleDiv& left = plot->axisScaleDiv(QwtPlot::yLeft);
    m_dUpperBound = left.upperBound();
    m_dLowerBound = left.lowerBound();
    m_poCanvas = canvas;
    canvas->installEventFilter(this);
    // A mark follows every new scale of its plot, not only a new size of the canvas.
    for (int axis : {int(QwtPlot::yLeft), int(QwtPlot::xBottom)}) {
        if (QwtScaleWidget* scale = plot->axisWidget(axis))
            connect(scale, &QwtScaleWidget::scaleDivChanged, this, &PlotMarkerBase::vItemChanged);
    }
}

PlotMarkerBase::~PlotMarkerBase() = default;

void PlotMarkerBase::setValue(const double& value)
{
    m_dValue = value;
    if (value > 0 && !m_bDisabled) {
        QWidget::setVisible(true);
        vItemChanged();
    }
}

void PlotMarkerBase::setValueText(const std::string&)
{
}

double PlotMarkerBase::value() const
{
    return m_dValue;
}

double PlotMarkerBase::nValue() const
{
    return m_dValue;
}

std::string PlotMarkerBase::valueText() const
{
    return QString::number(m_dValue, 'g', 6).toStdString();
}

void PlotMarkerBase::setMode(Mode mode)
{
    m_eMode = mode;
    vItemChanged();
}

PlotMarkerBase::Mode PlotMarkerBase::mode() const
{
    return m_eMode;
}

void PlotMarkerBase::setNoiseOrientation(Orientation orientation)
{
    m_nOrientation = orientation;
    vItemChanged();
}

PlotMarkerBase::Orientation PlotMarkerBase::noiseOrientation() const
{
    return Orientation(m_nOrientation);
}

int PlotMarkerBase::nThicknessAxis() const
{
    return QwtPlot::yLeft;
}

void PlotMarkerBase::vComputeThicknessPixels()
{
    const QwtScaleMap map = m_poPlot->canvasMap(nThicknessAxis());
    const double px = std::fabs(map.transform(m_uThickness) - map.transform(0));
    m_nThicknessPx = std::isfinite(px) ? nClampedPixel(px) : 0;
}

void PlotMarkerBase::setThickness(unsigned thickness)
{
    m_uThickness = thickness;
    vComputeThicknessPixels();
    vLayout(m_poPlot->size());
}

unsigned PlotMarkerBase::thickness() const
{
    return m_uThickness;
}

int PlotMarkerBase::thicknessPixels() const
{
    return m_nThicknessPx;
}

void PlotMarkerBase::vSetTicknessHeight()
{
    m_nSavedThicknessPx = m_nThicknessPx;
}

void PlotMarkerBase::vAfterZoomReset()
{
    m_nThicknessPx = m_nSavedThicknessPx;
}

void PlotMarkerBase::setMoveable(bool on)
{
    m_bMoveable = on;
    setCursor(on ? QCursor(eMoveCursor()) : m_poPlot->canvas()->cursor());
}

bool PlotMarkerBase::bMovable() const
{
    return m_bMoveable;
}

Qt::CursorShape PlotMarkerBase::eMoveCursor() const
{
    return Qt::SizeVerCursor;
}

void PlotMarkerBase::vSetPen(const QPen& pen)
{
    m_oPen = pen;
    vItemChanged();
}

QPen PlotMarkerBase::pen() const
{
    return m_oPen;
}

void PlotMarkerBase::vItemChanged()
{
    vLayout(m_poPlot->size());
    update();
}

void PlotMarkerBase::enablePlotMarker(bool on)
{
    QWidget::setVisible(on);
    m_bDisabled = !on;
}

void PlotMarkerBase::vDisablePlotMarker(bool enabled)
{
    QWidget::setEnabled(enabled);
}

void PlotMarkerBase::showPlotMarker(bool on)
{
    QWidget::setVisible(on);
}

void PlotMarkerBase::setVisible(bool visible)
{
    QWidget::setVisible(visible);
}

bool PlotMarkerBase::isPlotMarkerVisible() const
{
    return isVisible();
}

void PlotMarkerBase::vAllowedNegativeValMarkers(bool nonNegative)
{
    m_bNonNegative = nonNegative;
}

void PlotMarkerBase::setText(bool oneDecimal)
{
    m_bText = oneDecimal;
}

void PlotMarkerBase::vSetRestrictionCustom(int restriction)
{
    m_nRestriction = restriction;
}

bool PlotMarkerBase::isDragging() const
{
    return m_bDragging;
}

QString PlotMarkerBase::hintText() const
{
    return m_oHint;
}

void PlotMarkerBase::showTextHint()
{
    if (m_dValue == m_dLowerValue)
        m_oHintPrefix = m_oLowerText;
    else if (m_dValue == m_dUpperValue)
        m_oHintPrefix = m_oUpperText;
    m_oHint = m_oHintPrefix + ShownNumber::oFixed(m_dValue, m_bText ? 1 : 2);
    QToolTip::showText(QCursor::pos(), m_oHint, this, rect());
}

void PlotMarkerBase::vSetDraggedValue(double value)
{
    m_dValue = (m_bNonNegative && value < 0) ? 0 : value;
}

bool PlotMarkerBase::bPixel(int axis, double value, int* pixel) const
{
    const QwtScaleMap map = m_poPlot->canvasMap(axis);
    if (map.pDist() == 0 || map.sDist() == 0)
        return false;
    const double p = map.transform(value);
    if (!std::isfinite(p))
        return false;
    // The nearest pixel, where the plot draws its grid and curves at the same value.
    *pixel = nClampedPixel(std::round(p));
    return true;
}

void PlotMarkerBase::vDragVertically(QMouseEvent* event)
{
    const QwtScaleMap map = m_poPlot->canvasMap(QwtPlot::yLeft);
    int newTop = y() + event->pos().y() - m_oPressOffset.y();
    double upperPx = map.transform(m_dUpperBound);
    double lowerPx = map.transform(m_dLowerBound);
    if (upperPx > lowerPx)
        std::swap(upperPx, lowerPx);
    // The value is read at one edge of the widget, and the whole widget stays strictly between
    // the bounds' pixels: a dragged mark never passes its neighbour's bound.
    if (std::isfinite(lowerPx))
        newTop = qMin(newTop, nClampedPixel(std::ceil(lowerPx)) - height());
    if (std::isfinite(upperPx))
        newTop = qMax(newTop, nClampedPixel(std::floor(upperPx)) + 1);
    move(x(), newTop);
    const int edge = m_nOrientation == Above ? geometry().bottom() : geometry().top();
    vSetDraggedValue(map.invTransform(edge));
}

bool PlotMarkerBase::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_poCanvas.data()) {
        if (event->type() == QEvent::Resize) {
            vLayout(static_cast<QResizeEvent*>(event)->size());
            setThickness(m_uThickness);
        } else if (event->type() == QEvent::Paint) {
            vComputeThicknessPixels();
        }
    }
    return QWidget::eventFilter(watched, event);
}

void PlotMarkerBase::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    event->accept();
    if (m_bMoveable) {
        m_bDragging = true;
        m_oPressOffset = event->pos();
    }
    showTextHint();
}

void PlotMarkerBase::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
    if (m_bDragging && event->buttons() != Qt::NoButton)
        vDrag(event);
    else
        vHover(event);
}

void PlotMarkerBase::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    event->accept();
    if (!m_bMoveable)
        return;
    m_bDragging = false;
    vEmitReleased();
    notify();
    m_oPressOffset = event->pos();
}

bool PlotMarkerBase::bHoverActive() const
{
    return m_bMoveable;
}

void PlotMarkerBase::enterEvent(QEvent* event)
{
    if (bHoverActive() && !m_bHovered) {
        m_nPenWidthBeforeHover = m_oPen.width();
        m_oPen.setWidth(int(std::lround(m_oPen.width() * 1.5)));
        m_bHovered = true;
        update();
        showTextHint();
    }
    QWidget::enterEvent(event);
}

void PlotMarkerBase::leaveEvent(QEvent* event)
{
    if (m_bHovered) {
        m_oPen.setWidth(m_nPenWidthBeforeHover);
        m_bHovered = false;
        update();
    }
    QWidget::leaveEvent(event);
}

QPen PlotMarkerBase::oPaintPen() const
{
    return m_oPen;
}

Qt::BrushStyle PlotMarkerBase::eBandPattern() const
{
    return Qt::Dense5Pattern;
}

QLineF PlotMarkerBase::oLine(int orientation) const
{
    const QRectF r = rect();
    if (orientation == Above)
        return QLineF(r.bottomLeft(), r.bottomRight());
    return QLineF(r.topLeft(), r.topRight());
}

void PlotMarkerBase::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPen pen = oPaintPen();
    painter.setPen(pen);
    if (m_nOrientation != Plain)
        painter.fillRect(rect(), QBrush(pen.color(), eBandPattern()));
    const QLineF line = oLine(m_nOrientation);
    if (!line.isNull())
        painter.drawLine(line);
}

} // namespace Utils

#include "utils/charts/PlotMarkerNoTime.h"

#include <QMouseEvent>

#include <qwt_plot.h>
#include <qwt_scale_div.h>
#include <qwt_scale_map.h>

namespace Utils {

namespace {
QPen defaultPen()
{
    return QPen(QBrush(QColor(0, 0, 255, 40)), 4, Qt::DashDotDotLine);
}
} // namespace

PlotMarkerNoTime::PlotMarkerNoTime(QwtPlot* plot, Mode mode)
    : PlotMarkerBase(plot, mode, defaultPen(), Above)
{
    const double lower = plot->axisScaleDiv(QwtPlot::xBottom).lowerBound();
    m_dRightBounds[0] = m_dRightBounds[1] = lower;
    vItemChanged();
    hide();
}

PlotMarkerNoTime::~PlotMarkerNoTime() = default;

void PlotMarkerNoTime::setLeftValue(double value, QString text)
{
    m_dUpperValue = value;
    m_oUpperText = text;
}

void PlotMarkerNoTime::setRightValue(double value, QString text)
{
    m_dLowerValue = value;
    m_oLowerText = text;
}

void PlotMarkerNoTime::setLeftBound(int index, const double& bound)
{
    if (bValidIndex(index))
        m_dLeftBounds[index] = bound;
}

void PlotMarkerNoTime::setRightBound(int index, const double& bound)
{
    if (bValidIndex(index))
        m_dRightBounds[index] = bound;
}

double PlotMarkerNoTime::upper(int index) const
{
    return bValidIndex(index) ? m_dLeftBounds[index] : 0;
}

double PlotMarkerNoTime::lower(int index) const
{
    return bValidIndex(index) ? m_dRightBounds[index] : 0;
}

void PlotMarkerNoTime::setRange(const int& index, const double& lower, const double& upper)
{
    setRightBound(index, lower);
    setLeftBound(index, upper);
}

void PlotMarkerNoTime::vSetMaxMarkers(const int& count)
{
    m_nMaxMarkers = qBound(0, count, 2);
}

int PlotMarkerNoTime::nThicknessAxis() const
{
    return QwtPlot::xBottom;
}

void PlotMarkerNoTime::vLayout(const QSize& size)
{
    int p = 0;
    if (!bPixel(QwtPlot::xBottom, m_dValue, &p))
        return;
    const int left = m_nOrientation == Above ? p : p - m_nThicknessPx - 4;
    setGeometry(left, y(), m_nThicknessPx + 4, size.height());
}

void PlotMarkerNoTime::vHover(QMouseEvent* event)
{
    const int x = event->pos().x();
    m_bEdge = m_nOrientation == Above ? x < 4 : width() - x < 4;
    setCursor(m_bEdge ? QCursor(Qt::SizeHorCursor) : m_poPlot->canvas()->cursor());
}

void PlotMarkerNoTime::vDrag(QMouseEvent* event)
{
    const QwtScaleMap map = m_poPlot->canvasMap(QwtPlot::xBottom);
    int newLeft = x() + event->pos().x() - m_oPressOffset.x();
    for (int i = 0; i < m_nMaxMarkers; ++i) {
        if (m_nOrientation == Below) {
            const int limit = int(map.transform(m_dRightBounds[i]));
            if (limit > 0 && newLeft >= limit - m_nThicknessPx - 5)
                newLeft = limit - m_nThicknessPx - 5;
        } else {
            const int limit = int(map.transform(m_dLeftBounds[i]));
            if (limit > 0 && newLeft <= limit - 1)
                newLeft = limit + 5;
        }
    }
    move(newLeft, y());
    const int edge = m_nOrientation == Above ? geometry().left() : geometry().right();
    vSetDraggedValue(map.invTransform(edge));
    emit valueChanged(m_dValue);
    showTextHint();
}

void PlotMarkerNoTime::vEmitReleased()
{
    for (int i = 0; i < m_nMaxMarkers; ++i)
        emit valueChangedIndex(i, m_dValue);
}

bool PlotMarkerNoTime::bHoverActive() const
{
    return m_bMoveable && m_bEdge;
}

QLineF PlotMarkerNoTime::oLine(int orientation) const
{
    const QRectF r = rect();
    if (orientation == Above)
        return QLineF(r.topLeft(), r.bottomLeft());
    return QLineF(r.topRight(), r.bottomRight());
}

QPen PlotMarkerNoTime::oPaintPen() const
{
    QPen pen = m_oPen;
    pen.setWidth(m_nOrientation == Above ? 6 : 4);
    return pen;
}

Qt::BrushStyle PlotMarkerNoTime::eBandPattern() const
{
    return Qt::Dense6Pattern;
}

Qt::CursorShape PlotMarkerNoTime::eMoveCursor() const
{
    return Qt::SizeHorCursor;
}

} // namespace Utils

#include "utils/charts/PlotMarkerUniversal.h"

#include <QMouseEvent>

#include <qwt_plot.h>
#include <qwt_scale_div.h>
#include <qwt_scale_map.h>

namespace Utils {

PlotMarkerUniversal::PlotMarkerUniversal(QwtPlot* plot, Mode mode)
    : PlotMarker(plot, mode)
{
    // Both sideways limits start at the axis' lower bound, that is without effect until the
    // owner sets them: an upper bound here would push every drag past the canvas' right edge.
    const double lower = plot->axisScaleDiv(QwtPlot::xBottom).lowerBound();
    m_dFirstLimit = lower;
    m_dSecondLimit = lower;
    m_nOrientation = RightOf;
    vItemChanged();
}

PlotMarkerUniversal::~PlotMarkerUniversal() = default;

bool PlotMarkerUniversal::bHorizontal() const
{
    return m_poPlot->objectName() == QLatin1String("0");
}

bool PlotMarkerUniversal::bSideways() const
{
    return m_poPlot->objectName() == QLatin1String("1");
}

void PlotMarkerUniversal::setLeftValue(double value, QString text)
{
    m_dLeftValue = value;
    m_oUpperText = text;
}

void PlotMarkerUniversal::setRightValue(double value, QString text)
{
    m_dRightValue = value;
    m_oLowerText = text;
}

void PlotMarkerUniversal::setRangeLeftToRight(const double& first, const double& second)
{
    m_dFirstLimit = first;
    m_dSecondLimit = second;
}

void PlotMarkerUniversal::vSetMaxMarkers(const int& count)
{
    m_nMaxMarkers = count;
}

void PlotMarkerUniversal::vLayout(const QSize& size)
{
    if (bHorizontal()) {
        PlotMarker::vLayout(size);
        return;
    }
    int p = 0;
    if (!bPixel(QwtPlot::xBottom, m_dValue, &p))
        return;
    const int left = m_nOrientation == RightOf ? p : p - m_nThicknessPx - 2;
    setGeometry(left, y(), 2, size.height());
}

void PlotMarkerUniversal::vHover(QMouseEvent* event)
{
    if (!bSideways())
        return;
    const int x = event->pos().x();
    const bool grip = m_nOrientation == RightOf ? x < 4 : width() - x < 4;
    setCursor(grip ? QCursor(Qt::SizeHorCursor) : m_poPlot->canvas()->cursor());
}

void PlotMarkerUniversal::vDrag(QMouseEvent* event)
{
    if (bHorizontal()) {
        vDragVertically(event);
    } else if (bSideways()) {
        const QwtScaleMap map = m_poPlot->canvasMap(QwtPlot::xBottom);
        int newLeft = x() + event->pos().x() - m_oPressOffset.x();
        if (m_nOrientation == LeftOf) {
            const int limit = int(map.transform(m_dFirstLimit));
            if (limit > 0)
                newLeft = qMin(newLeft, limit - m_nThicknessPx - 5);
        } else {
            const int limit = int(map.transform(m_dSecondLimit));
            if (limit > 0 && newLeft <= limit - 1)
                newLeft = limit + 5;
        }
        move(newLeft, y());
        const int edge = m_nOrientation == RightOf ? geometry().left() : geometry().right();
        vSetDraggedValue(map.invTransform(edge));
    }
    emit valueChanged(m_dValue);
    showTextHint();
}

QLineF PlotMarkerUniversal::oLine(int orientation) const
{
    const QRectF r = rect();
    switch (orientation) {
    case Above:
        return QLineF(r.bottomLeft(), r.bottomRight());
    case Below:
        return QLineF(r.topLeft(), r.topRight());
    case RightOf:
        return QLineF(r.topLeft(), r.bottomLeft());
    case LeftOf:
        return QLineF(r.topRight(), r.bottomRight());
    default:
        return QLineF();
    }
}

} // namespace Utils

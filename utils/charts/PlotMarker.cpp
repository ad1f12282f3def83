#include "utils/charts/PlotMarker.h"

#include <QMouseEvent>

#include <qwt_plot.h>

namespace Utils {

namespace {
QPen defaultPen()
{
    return QPen(QBrush(QColor(200, 0, 0, 50)), 2, Qt::DashDotDotLine);
}
} // namespace

PlotMarker::PlotMarker(QwtPlot* plot, Mode mode)
    : PlotMarkerBase(plot, mode, defaultPen(), Above)
{
    vItemChanged();
    hide();
}

PlotMarker::~PlotMarker() = default;

void PlotMarker::setUpperValue(double value, QString text)
{
    m_dUpperValue = value;
    m_oUpperText = text;
}

void PlotMarker::setLowerValue(double value, QString text)
{
    m_dLowerValue = value;
    m_oLowerText = text;
}

void PlotMarker::setUpperBound(const double& bound)
{
    m_dUpperBound = bound;
}

void PlotMarker::setLowerBound(const double& bound)
{
    m_dLowerBound = bound;
}

double PlotMarker::upper() const
{
    return m_dUpperBound;
}

double PlotMarker::lower() const
{
    return m_dLowerBound;
}

void PlotMarker::setRange(const double& lower, const double& upper)
{
    m_dLowerBound = lower;
    m_dUpperBound = upper;
}

void PlotMarker::vLayout(const QSize& size)
{
    int p = 0;
    if (!bPixel(QwtPlot::yLeft, m_dValue, &p))
        return;
    const int top = m_nOrientation == Above ? p - m_nThicknessPx - 4 : p;
    setGeometry(x(), top, size.width(), m_nThicknessPx + 4);
}

void PlotMarker::vDrag(QMouseEvent* event)
{
    vDragVertically(event);
    showTextHint();
}

void PlotMarker::vEmitReleased()
{
    emit valueChanged(m_dValue);
}

} // namespace Utils

#include "utils/charts/PlotMagnifier.h"

#include <QDebug>
#include <QMouseEvent>

#include <cmath>

#include <qwt_plot.h>
#include <qwt_scale_div.h>
#include <qwt_scale_map.h>

namespace Utils {

PlotMagnifier::PlotMagnifier(QWidget* canvas)
    : QwtPlotMagnifier(canvas)
{
    canvas->setMouseTracking(true);
}

void PlotMagnifier::widgetMouseMoveEvent(QMouseEvent* event)
{
    if (plot()) {
        m_dMouseTime = plot()->canvasMap(QwtPlot::xBottom).invTransform(event->pos().x());
        m_bMouseSeen = true;
    }
    QwtPlotMagnifier::widgetMouseMoveEvent(event);
}

void PlotMagnifier::rescale(double factor)
{
    QwtPlot* p = plot();
    factor = std::fabs(factor);
    if (!p || factor == 1.0 || factor == 0.0)
        return;
    const bool autoReplot = p->autoReplot();
    p->setAutoReplot(false);
    bool changed = false;
    for (int axis = 0; axis < QwtPlot::axisCnt; ++axis) {
        if (!isAxisEnabled(axis))
            continue;
        const QwtScaleDiv& div = p->axisScaleDiv(axis);
        // Before the mouse was over the canvas (zoom buttons), zoom around the middle.
        double centre = m_dMouseTime;
        if (axis != QwtPlot::xBottom || !m_bMouseSeen)
            centre = (div.lowerBound() + div.upperBound()) / 2;
        const double left = centre - div.lowerBound();
        const double right = div.upperBound() - centre;
        if (m_dLeftResetSpan == 0 && m_dRightResetSpan == 0 && axis == QwtPlot::xBottom) {
            m_dLeftResetSpan = left;
            m_dRightResetSpan = right;
        }
        const double newLower = centre - left * factor;
        const double newUpper = centre + right * factor;
        if (factor > 1) {
            if (m_dMaxSpan != 0 && newUpper - newLower > m_dMaxSpan)
                continue;
            if (m_dLowerLimit != m_dUpperLimit && (m_dLowerLimit > newLower || newUpper > m_dUpperLimit))
                continue;
        } else if (m_dMinSpan != 0 && m_dMinSpan > newUpper - newLower) {
            continue;
        }
        p->setAxisScale(axis, newLower, newUpper);
        changed = true;
    }
    p->setAutoReplot(autoReplot);
    if (changed) {
        p->replot();
        emit vScaleUpdated();
    }
}

bool PlotMagnifier::rezetZoom()
{
    if (m_dLeftResetSpan == 0 || m_dRightResetSpan == 0 || !plot())
        return false;
    plot()->setAxisScale(QwtPlot::xBottom, m_dMouseTime - m_dLeftResetSpan, m_dMouseTime + m_dRightResetSpan);
    plot()->replot();
    emit vScaleUpdated();
    return true;
}

void PlotMagnifier::vSetMinLimit(double minSpan)
{
    m_dMinSpan = minSpan;
}

void PlotMagnifier::vSetMaxLimit(double lower, double upper)
{
    if (lower > upper) {
        qDebug() << "PlotMagnifier::vSetMaxLimit - Incorrect assignament";
        return;
    }
    m_dLowerLimit = lower;
    m_dUpperLimit = upper;
}

} // namespace Utils

#include "utils/charts/DeviationPlot.h"

#include "utils/charts/FontScaleDraw.h"
#include "utils/charts/ZeroLineScaleDraw.h"

#include <QPalette>
#include <qwt_plot_curve.h>
#include <qwt_plot_marker.h>
#include <qwt_scale_div.h>
#include <qwt_text.h>

namespace Utils {
namespace Charts {

namespace {

QwtText titleText(const QString& text, const QFont& font)
{
    QwtText title(text);
    title.setFont(font);
    title.setRenderFlags(Qt::AlignLeft | Qt::AlignVCenter);
    return title;
}

template <class Draw>
Draw* withTicks(Draw* draw, double major)
{
    draw->setTickLength(QwtScaleDiv::MinorTick, 0);
    draw->setTickLength(QwtScaleDiv::MajorTick, major);
    return draw;
}

} // namespace

DeviationPlot::DeviationPlot(QWidget* parent)
    : QwtPlot(parent)
{
    setCanvasBackground(Qt::white);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(Qt::lightGray));
    setPalette(colours);
    setContentsMargins(10, 10, 10, 10);
}

void DeviationPlot::vSetAxes(const Axes& axes)
{
    setAxisTitle(QwtPlot::xBottom, titleText(axes.xTitle, axes.titleFont));
    setAxisTitle(QwtPlot::yLeft, titleText(axes.yTitle, axes.titleFont));
    setAxisScale(QwtPlot::xBottom, axes.xFrom, axes.xTo, axes.xStep);
    setAxisScale(QwtPlot::yLeft, -axes.yRange, axes.yRange);
    enableAxis(QwtPlot::yRight, true);
    setAxisScale(QwtPlot::yRight, -axes.yRange, axes.yRange);

    setAxisScaleDraw(QwtPlot::yLeft, withTicks(new ZeroLineScaleDraw(axes.yLabelFont), 6));
    auto* right = withTicks(new ZeroLineScaleDraw(axes.yLabelFont), 6);
    right->enableComponent(QwtAbstractScaleDraw::Backbone, false);
    right->enableComponent(QwtAbstractScaleDraw::Labels, false);
    setAxisScaleDraw(QwtPlot::yRight, right);
    setAxisScaleDraw(QwtPlot::xBottom, withTicks(new FontScaleDraw(axes.xLabelFont), 5));
    // The scales are in place at once, before the first replot.
    updateAxes();
}

void DeviationPlot::vSetDeviation(const QVector<QPointF>& points, const QPen& pen)
{
    // The plot owns its items: detaching deletes nothing, so the old curve goes here.
    delete m_poDeviation;
    m_poDeviation = nullptr;
    if (points.isEmpty())
        return;
    m_poDeviation = new QwtPlotCurve;
    m_poDeviation->setPen(pen);
    m_poDeviation->setSamples(points);
    m_poDeviation->attach(this);
}

void DeviationPlot::vAddLimitLine(double from, double to, double y, const QPen& pen)
{
    auto* line = new QwtPlotCurve;
    line->setPen(pen);
    line->setSamples(QVector<QPointF>() << QPointF(from, y) << QPointF(to, y));
    line->attach(this);
}

void DeviationPlot::vAddLabel(double x, double y, const QString& text, const QColor& colour)
{
    auto* marker = new QwtPlotMarker;
    QwtText label(text);
    label.setColor(colour);
    marker->setLabel(label);
    marker->setValue(x, y);
    marker->attach(this);
}

} // namespace Charts
} // namespace Utils

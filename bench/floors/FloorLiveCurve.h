#pragma once

// What the floors that draw as the product's live charts do share: a curve drawn as the product
// draws a signal (antialiased, a cosmetic dark red pen with round joins, filled with the same red
// at opacity 20 of 255 down to its baseline), and the rectangle of its canvas that new samples of
// it cover, to which a direct painter is clipped.
#include "FloorSamples.h"

#include <QPen>
#include <QRect>

#include <qwt_plot.h>
#include <qwt_plot_canvas.h>
#include <qwt_plot_curve.h>
#include <qwt_scale_map.h>

#include <algorithm>
#include <cmath>

namespace FloorLiveCurve {

// What an antialiased pen of width 1 with round joins covers beside its points.
const int penMargin = 2;

inline QwtPlotCurve* poCurve(QwtPlot* plot, FloorSamples* data, double baseline)
{
    QPen pen(QColor(188, 0, 0), 1);
    pen.setCosmetic(true);
    pen.setJoinStyle(Qt::RoundJoin);
    auto* curve = new QwtPlotCurve;
    curve->setRenderHint(QwtPlotItem::RenderAntialiased, true);
    curve->setPen(pen);
    curve->setBrush(QColor(188, 0, 0, 20));
    curve->setBaseline(baseline);
    curve->setData(data);
    curve->attach(plot);
    return curve;
}

// The rectangle of the plot's canvas that the samples from..to of the curve and their fill cover.
inline QRect oCovered(const QwtPlot* plot, const QwtPlotCurve* curve, const QVector<QPointF>& points, int from, int to)
{
    const QwtScaleMap xMap = plot->canvasMap(QwtPlot::xBottom);
    const QwtScaleMap yMap = plot->canvasMap(QwtPlot::yLeft);
    double low = curve->baseline();
    double high = low;
    for (int i = from; i <= to; ++i) {
        low = std::min(low, points.at(i).y());
        high = std::max(high, points.at(i).y());
    }
    const double left = xMap.transform(points.at(from).x());
    const double right = xMap.transform(points.at(to).x());
    // Pixel rows grow downwards: the highest value is the top. A baseline far below the canvas
    // maps to pixels no int holds.
    const double top = std::max(-1e6, yMap.transform(high));
    const double bottom = std::min(1e6, yMap.transform(low));
    const QRect covered(QPoint(int(std::floor(left)) - penMargin, int(std::floor(top)) - penMargin),
                        QPoint(int(std::ceil(right)) + penMargin, int(std::ceil(bottom)) + penMargin));
    return covered & plot->canvas()->contentsRect();
}

} // namespace FloorLiveCurve

#pragma once

#include "utils/UtilsGlobal.h"

#include <QBrush>
#include <QObject>
#include <QPen>

#include <qwt_plot_curve.h>

namespace Utils {

class ValueOverTime;

// A plot curve that draws straight from a time series' arrays, without copying them.
class UTILS_EXPORT CustomCurve : public QObject, public QwtPlotCurve
{
    Q_OBJECT

public:
    CustomCurve();
    ~CustomCurve() override;

    void vSetIntervalPen(const QPen& pen);
    void vSetIntervalBrush(const QBrush& brush);
    void vSetInterval(const double& begin, const double& end);
    // Samples of this value break the curve: they and the lines to them are not drawn.
    void vSetBreakValue(double value);
    // The arrays the curve draws from (null when it has none).
    const double* pxData() const;
    const double* pyData() const;

    // Draws the series as it is at drawing time; null draws nothing. The series must outlive
    // the following (the curve factory ends it when a series goes).
    void vFollow(const ValueOverTime* series);

public slots:
    // Draws the given arrays, which must stay valid until the next call.
    void vUpdateData(const double* pxData, const double* pyData, int size);

protected:
    void drawSeries(QPainter* painter, const QwtScaleMap& xMap, const QwtScaleMap& yMap,
                    const QRectF& canvasRect, int from, int to) const override;
    // Clips the polygon only when some sample lies outside the canvas: clipping a polygon that
    // lies inside changes nothing but copies the point arrays on every replot.
    void drawLines(QPainter* painter, const QwtScaleMap& xMap, const QwtScaleMap& yMap,
                   const QRectF& canvasRect, int from, int to) const override;

private:
    QPen m_oIntervalPen;
    QBrush m_oIntervalBrush;
    double m_dIntervalBegin = 0;
    double m_dIntervalEnd = 0;
    bool m_bBreaks = false;
    double m_dBreakValue = 0;
};

} // namespace Utils

#pragma once

#include "utils/UtilsGlobal.h"

#include <QBrush>
#include <QObject>
#include <QPen>

#include <qwt_plot_curve.h>

namespace Utils {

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
    // The arrays the curve draws from (null when it has none).
    const double* pxData() const;
    const double* pyData() const;

public slots:
    void vUpdateData(const double* pxData, const double* pyData, int size);

protected:
    void drawSeries(QPainter* painter, const QwtScaleMap& xMap, const QwtScaleMap& yMap,
                    const QRectF& canvasRect, int from, int to) const override;

private:
    QPen m_oIntervalPen;
    QBrush m_oIntervalBrush;
    double m_dIntervalBegin = 0;
    double m_dIntervalEnd = 0;
};

} // namespace Utils

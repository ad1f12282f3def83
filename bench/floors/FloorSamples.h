#pragma once

#include <QPointF>
#include <QRectF>
#include <QVector>

#include <qwt_series_data.h>

// The samples of the window a floor's plot shows; its bounds are the window's, so nothing walks
// the samples.
class FloorSamples : public QwtSeriesData<QPointF>
{
public:
    size_t size() const override { return size_t(points.size()); }
    QPointF sample(size_t i) const override { return points.at(int(i)); }
    QRectF boundingRect() const override { return bounds; }
    QVector<QPointF> points;
    QRectF bounds;
};

#pragma once

#include <QPointF>
#include <QString>
#include <QVector>
#include <vector>

namespace CorvelSensorPlugin {
namespace Core {

// The calibration page of a distance sensor: the linearity deviation the sensor recorded over its
// working range, the tolerance lines over two segments of the range, and the document with the
// sensor's numbers. The family names the ranges of its models; the page draws and exports them.
class IoLinkDeviationPage
{
public:
    // One model's measuring range and tolerance.
    struct Range
    {
        const char* range;
        double xFrom, xTo, xStep;
        double y;      // y axis from -y to +y (um)
        double limit;  // limit lines at +-limit (um)
        double segment1From, segment1To, segment2From, segment2To, labelAt;
        const char* label;  // limit text without sign; empty: the labels keep their initial texts
        const char* tolerance;
    };

    // The deviation points of a linearity record (start, end, step in mm, then one deviation in
    // um per position). A negative start is replaced by fallbackStart.
    static QVector<QPointF> oDeviation(const std::vector<short>& record, double fallbackStart);

    // Draws the page of range with the points and exports the calibration document.
    static void vExport(const Range& range, const QVector<QPointF>& points, const QString& serialNumber,
                        const QString& sensorNumber);
};

} // namespace Core
} // namespace CorvelSensorPlugin

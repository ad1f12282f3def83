#pragma once

#include <QByteArray>
#include <QPointF>
#include <QString>
#include <QVector>

namespace CorvelSensorPlugin {
namespace Core {

class IoLinkExchange;

// The received-signal curve of a laser sensor: the calibration table (1024 distances from four
// device values) and the curve's points (signal over distance) from the collected answer parts.
class IoLinkSignalCurve
{
public:
    enum { TableSize = 1024 };

    // The four calibration values read from firstIndex on (a value without answer counts as 0);
    // the table made of them.
    static QVector<double> oReadCalibrationTable(IoLinkExchange& exchange, int firstIndex, bool showUi);
    // Value `value` (0..3) of its answer: values 0 and 2 are 8 bytes wide, 1 and 3 four; a
    // shorter tail holds the low bytes only.
    static qint64 nCalibrationValue(const QByteArray& answer, int value);
    static QVector<double> oCalibrationTable(quint64 v1, qint32 v2, qint64 v3, qint32 v4);

    // The curve: data byte j (signed) at hex digit 24 + 2j paired with the table's distances.
    // A far limit above 10000 pairs byte i with distance i (from the near limit on); else only
    // the distances inside the detection range take the bytes in order. A curve shorter than it
    // needs, or a table of another size, gives no points.
    static QVector<QPointF> oCurve(const QString& hex, const QVector<double>& table, double near, double far,
                                   double maximumRange);
};

} // namespace Core
} // namespace CorvelSensorPlugin

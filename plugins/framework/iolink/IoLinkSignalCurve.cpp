#include "plugins/framework/iolink/IoLinkSignalCurve.h"

#include "plugins/framework/iolink/IoLinkAnswer.h"
#include "plugins/framework/iolink/IoLinkExchange.h"

namespace CorvelSensorPlugin {
namespace Core {

namespace {
constexpr int SampleOffset = 24;  // the curve's first 12 bytes are its header
constexpr int WideSamples = 1012;
constexpr double NarrowFarLimit = 10000.0;
constexpr double Scale = 4194304.0;  // 2^22
} // namespace

QVector<double> IoLinkSignalCurve::oReadCalibrationTable(IoLinkExchange& exchange, int firstIndex, bool showUi)
{
    qint64 values[4] = {0, 0, 0, 0};
    for (int v = 0; v < 4; ++v) {
        const IoLinkAnswer::Fetched fetched = exchange.oRead({firstIndex + v, 0, 0}, showUi);
        if (fetched.bOk())
            values[v] = nCalibrationValue(fetched.oValue, v);
    }
    return oCalibrationTable(quint64(values[0]), qint32(values[1]), values[2], qint32(values[3]));
}

qint64 IoLinkSignalCurve::nCalibrationValue(const QByteArray& answer, int value)
{
    const int width = value == 0 || value == 2 ? 8 : 4;
    const QByteArray tail = answer.right(width);
    return IoLinkAnswer::nNumber(tail, width, value != 0 && tail.size() == width);
}

QVector<double> IoLinkSignalCurve::oCalibrationTable(quint64 v1, qint32 v2, qint64 v3, qint32 v4)
{
    QVector<double> table;
    table.reserve(TableSize);
    double previous = -1.0;
    for (int i = 0; i < TableSize; ++i) {
        const double denominator = double(v4) * i + double(v3) / Scale;
        if (denominator > 0)
            previous = (double(v2) * i + double(v1) / Scale) / denominator * 0.000001;
        table.append(previous);
    }
    return table;
}

QVector<QPointF> IoLinkSignalCurve::oCurve(const QString& hex, const QVector<double>& table, double near, double far,
                                           double maximumRange)
{
    QVector<QPointF> points;
    if (table.size() != TableSize)
        return points;
    auto sample = [&hex](int n, bool* ok) {
        const int raw = hex.mid(SampleOffset + 2 * n, 2).toInt(ok, 16);
        *ok = *ok && hex.size() >= SampleOffset + 2 * n + 2;
        return raw >= 128 ? raw - 256 : raw;
    };
    bool ok = true;
    if (far > NarrowFarLimit) {
        for (int i = 0; i < WideSamples && ok; ++i) {
            const int y = sample(i, &ok);
            const bool inRange = table[i] > 0 && table[i] < maximumRange;
            const bool pastNear = near == 0.0 || (i > 0 && table[i - 1] >= near);
            if (ok && inRange && pastNear)
                points.append(QPointF(table[i], y));
        }
    } else {
        int taken = 0;
        for (int i = 0; i < TableSize - 1 && ok; ++i) {
            if (table[i + 1] < far && table[i] < maximumRange && i > 0 && table[i - 1] >= near && table[i] > 0) {
                const int y = sample(taken++, &ok);
                if (ok)
                    points.append(QPointF(table[i], y));
            }
        }
    }
    if (!ok)
        points.clear();
    return points;
}

} // namespace Core
} // namespace CorvelSensorPlugin

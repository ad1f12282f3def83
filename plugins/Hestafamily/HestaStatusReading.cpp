#include "HestaStatusReading.h"

#include "HestaRequests.h"

#include <QRegExp>
#include <algorithm>

namespace CorvelSensorPlugin {
namespace Core {

int HestaStatusReading::nTemperature(const QString& payload)
{
    int value = 0;
    for (int i = 8; i <= 10 && i < payload.size(); ++i) {
        bool ok = false;
        const int digit = QString(payload.at(i)).toInt(&ok, 16);
        if (!ok)
            break;
        value = value * 16 + digit;
    }
    return value;
}

QString HestaStatusReading::oTemperatureText(int degrees)
{
    return QStringLiteral("%1 ").arg(degrees) + QChar(0x00B0) + QLatin1Char('C');
}

HestaStatusReading HestaStatusReading::oRead(const HestaCommandTable& table, const QStringList& answers,
                                             const Context& context)
{
    HestaStatusReading reading;
    const bool simple = context.nSensorMode == 0 && !context.bExpert && context.nVersion >= 18;
    const QList<HestaCommandTable::PendingCommand>& rows = table.rows();
    for (int p = 0; p < rows.size() && p < answers.size(); ++p) {
        const QString& payload = answers.at(p);
        if (payload.isEmpty())
            continue;
        const HestaCommandTable::PendingCommand& row = rows.at(p);
        if (row.id == QLatin1String("OUTPUTSTATUS")) {
            reading.bOutputs = true;
            reading.oOutputs = payload;
        } else if (row.id == QLatin1String("TEMPERATURE")) {
            reading.bTemperature = true;
            reading.nDegrees = nTemperature(payload);
        } else if (row.id == QLatin1String("COLORTOOL")) {
            QRegExp expression(row.expect, Qt::CaseSensitive, QRegExp::RegExp);
            if (expression.indexIn(payload) >= 0 && expression.captureCount() >= 3) {
                reading.bColour = true;
                reading.oColour = QColor(expression.cap(1).toInt(nullptr, 16), expression.cap(2).toInt(nullptr, 16),
                                         expression.cap(3).toInt(nullptr, 16));
            }
        } else if (row.id == QLatin1String("RGBREAD")) {
            // The colour values of sensor mode 1 only.
            if (context.nSensorMode != 1)
                continue;
            const QList<HestaCommandTable::ChartSource>& sources = table.sources();
            for (int j = 0; j < sources.size(); ++j) {
                qint64 value = 0;
                if (sources.at(j).commandIndex == p
                    && HestaRequests::bValueOf(payload, row.expect, sources.at(j).group, sources.at(j).matchType, &value))
                    reading.oSamples.append(qMakePair(j, double(value)));
            }
        } else if (context.nSensorMode != 1) {
            const QList<HestaCommandTable::ChartSource>& sources = table.sources();
            for (int j = 0; j < sources.size(); ++j) {
                qint64 value = 0;
                if (sources.at(j).commandIndex != p
                    || !HestaRequests::bValueOf(payload, row.expect, sources.at(j).group, sources.at(j).matchType, &value))
                    continue;
                if (!simple) {
                    reading.oSamples.append(qMakePair(j, double(value)));
                    continue;
                }
                const int scaled = int(value / 16);
                reading.bSimpleColour = true;
                if (j < 6)
                    reading.oColourValues[j] = scaled;
                else if (j == 6)
                    reading.nSaturation = scaled;
                else if (j == 7)
                    reading.nLightness = scaled;
            }
        }
    }
    if (reading.bSimpleColour) {
        const auto channel = [&reading](int first) {
            return std::min(255, std::max(0, (reading.oColourValues.at(first) + reading.oColourValues.at(first + 1)) / 2));
        };
        reading.nHue = QColor(channel(0), channel(2), channel(4)).hslHue();
    }
    return reading;
}

} // namespace Core
} // namespace CorvelSensorPlugin

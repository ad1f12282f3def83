#include "Delvo2ObjectAnswer.h"
#include "Delvo2ProcessData.h"
#include "Delvo2Units.h"

namespace CorvelSensorPlugin {
namespace Core {

Delvo2ObjectAnswer Delvo2ObjectAnswer::oDecode(const QString& hexAnswer, int unit)
{
    Delvo2ObjectAnswer answer;
    const QString hex = hexAnswer.toLower();
    if (!Delvo2ProcessData::bHexDigits(hex, AnswerDigits))
        return answer;
    answer.bDecoded = true;
    answer.nSelected = hex.mid(14, 2).toInt(nullptr, 16);
    for (int k = 0; k < Objects; ++k) {
        Object object;
        const QString field = hex.mid(16 + 8 * k, 8);
        const qint64 raw = field.toLongLong(nullptr, 16);
        object.dDistance = raw > 0x7fffffffLL ? 0.0 : double(raw);
        if (unit == Delvo2Units::Inch)
            object.dDistance = Delvo2Units::dConvert(object.dDistance, false);
        const int second = hex.mid(54 + 8 * k, 2).toInt(nullptr, 16);
        object.nSecond = second == 0xff ? 0 : second;
        if (field == QLatin1String("80000008"))
            object.oCodeText = QStringLiteral("Object too close");
        else if (field == QLatin1String("7ffffff8"))
            object.oCodeText = QStringLiteral("Object too far");
        else if (field == QLatin1String("7ffffffc"))
            object.oCodeText = QStringLiteral("No data");
        answer.oObjects.append(object);
    }
    return answer;
}

QList<double> Delvo2ObjectAnswer::oDistances() const
{
    QList<double> values;
    for (const Object& object : oObjects)
        values.append(object.dDistance);
    return values;
}

QList<double> Delvo2ObjectAnswer::oSeconds() const
{
    QList<double> values;
    for (const Object& object : oObjects)
        values.append(object.nSecond);
    return values;
}

} // namespace Core
} // namespace CorvelSensorPlugin

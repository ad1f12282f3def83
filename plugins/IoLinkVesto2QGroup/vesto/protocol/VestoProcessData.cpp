#include "plugins/IoLinkVesto2QGroup/vesto/protocol/VestoProcessData.h"

#include <QString>

namespace CorvelSensorPlugin {
namespace Core {

namespace {
constexpr double CelsiusPerStep = 0.1;

quint32 nWord(const QByteArray& answer, int bytes)
{
    quint32 word = 0;
    for (const char byte : answer.right(bytes))
        word = word << 8 | quint8(byte);
    return word;
}

double dTenths(int steps)
{
    return QString::number(steps * CelsiusPerStep, 'f', 1).toDouble();
}
} // namespace

int VestoProcessData::nShortestAnswer(VestoModel::Kind model)
{
    return model == VestoModel::Flow ? 8 : 6;
}

VestoProcessData::Reading VestoProcessData::oDecode(VestoModel::Kind model, const QByteArray& answer)
{
    Reading reading;
    if (model == VestoModel::Other || answer.size() < nShortestAnswer(model))
        return reading;
    reading.bValid = true;
    if (model == VestoModel::Flow) {
        const quint32 word = nWord(answer, 4);
        reading.bHasFlow = true;
        reading.dTemperatureCelsius = dTenths(qint16(quint16(word >> 16)));
        reading.nFlow = int((word >> 6) & 0x3FF);
        reading.nBits = quint8(word & 0x07);
    } else {
        const quint32 word = nWord(answer, 2);
        reading.dTemperatureCelsius = dTenths(int(word >> 2));
        reading.nBits = quint8(word & 0x03);
    }
    return reading;
}

} // namespace Core
} // namespace CorvelSensorPlugin

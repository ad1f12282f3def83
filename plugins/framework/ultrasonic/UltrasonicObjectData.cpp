#include "plugins/framework/ultrasonic/UltrasonicObjectData.h"

#include "plugins/framework/iolink/IoLinkAnswer.h"
#include "utils/ShownNumber.h"

#include <QCoreApplication>

namespace CorvelSensorPlugin {
namespace Core {

namespace {

constexpr int SelectedByte = 5;
constexpr int FirstDistanceByte = 6;
constexpr int FirstSecondByte = 14;
constexpr double MillimetresToInch = 0.03937007874015748;
constexpr int HeaderBytes = 3;

// A 16-bit big-endian number at offset; the bytes that exist when the answer ends earlier.
int nWord(const QByteArray& answer, int offset)
{
    int value = 0;
    int bytes = 0;
    for (int i = offset; i < offset + 2 && i < answer.size(); ++i, ++bytes)
        value = value << 8 | quint8(answer.at(i));
    if (bytes == 2 && value == 0xFFFF)
        return 0;
    return value;
}

} // namespace

bool UltrasonicObjectData::bDecode(const QByteArray& answer, bool inch, Reading* reading)
{
    if (answer.size() < MinimumBytes)
        return false;
    Reading result;
    result.nSelected = quint8(answer.at(SelectedByte));
    for (int k = 0; k < Objects; ++k) {
        Object object;
        const int raw = nWord(answer, FirstDistanceByte + 2 * k);
        if (raw == 0x8008)
            object.eKind = Kind::TooClose;
        else if (raw == 0x7FF8)
            object.eKind = Kind::TooFar;
        else if (raw == 0x7FFC)
            object.eKind = Kind::NoData;
        object.dDistance = inch ? raw * MillimetresToInch : double(raw);
        object.nSecond = nWord(answer, FirstSecondByte + 2 * k);
        result.oObjects.append(object);
    }
    *reading = result;
    return true;
}

bool UltrasonicObjectData::bCrashCounter(const QByteArray& answer, int* counter)
{
    if (answer.size() < HeaderBytes + 2)
        return false;
    if (quint8(answer.at(HeaderBytes)) == IoLinkAnswer::ErrorLead)
        return false;
    *counter = quint8(answer.at(answer.size() - 2)) << 8 | quint8(answer.at(answer.size() - 1));
    return true;
}

const char* UltrasonicObjectData::pcKindText(Kind kind)
{
    switch (kind) {
    case Kind::TooClose:
        return QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::UltrasonicWindow", "Object too close");
    case Kind::TooFar:
        return QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::UltrasonicWindow", "Object too far");
    case Kind::NoData:
        return QT_TRANSLATE_NOOP("CorvelSensorPlugin::Core::UltrasonicWindow", " No data");
    case Kind::Value:
        break;
    }
    return "";
}

QString UltrasonicObjectData::oDistanceText(const Object& object, const QString& unit)
{
    if (object.eKind != Kind::Value)
        return QCoreApplication::translate("CorvelSensorPlugin::Core::UltrasonicWindow", pcKindText(object.eKind));
    return Utils::ShownNumber::oFixed(object.dDistance, 1) + unit;
}

} // namespace Core
} // namespace CorvelSensorPlugin

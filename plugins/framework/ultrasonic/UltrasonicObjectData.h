#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace CorvelSensorPlugin {
namespace Core {

// The object data of an ultrasonic sensor (up to four detected objects) and its crash counter,
// as the fetch of their parameter reads returns them. The object data: byte 5 the selected
// object (0-3), bytes 6-13 the four distances, bytes 14-21 the four second values (16-bit
// big-endian; 0xFFFF counts as 0; the distance codes 0x8008, 0x7FF8, 0x7FFC mark too close, too
// far, no data). The crash counter is the answer's last two bytes. Error answers (data 80 xx)
// carry no value.
class UltrasonicObjectData
{
public:
    enum class Kind { Value, TooClose, TooFar, NoData };
    enum { Objects = 4, MinimumBytes = 21 };

    struct Object
    {
        Kind eKind = Kind::Value;
        double dDistance = 0.0;  // in the unit shown (inch mode: mm / 25.4)
        int nSecond = 0;
    };
    struct Reading
    {
        int nSelected = -1;  // 0-3; other values select none
        QList<Object> oObjects;
    };

    // False for an answer shorter than 21 bytes (a 21-byte answer gives the fourth second value
    // from its one last byte).
    static bool bDecode(const QByteArray& answer, bool inch, Reading* reading);
    // False for an error answer (data 80 xx) or one too short to hold the counter.
    static bool bCrashCounter(const QByteArray& answer, int* counter);
    // The text of an object's distance: a code's text, or the number with one decimal and unit.
    static QString oDistanceText(const Object& object, const QString& unit);
    static const char* pcKindText(Kind kind);
};

} // namespace Core
} // namespace CorvelSensorPlugin

#pragma once

#include <QList>
#include <QString>

namespace CorvelSensorPlugin {
namespace Core {

// Decodes the 40-byte object answer of a Delvo2 sensor (80 hexadecimal digits): byte 7 the
// selected object (0 to 3), then for objects 1 to 4 a 32-bit distance (bytes 8-11, 12-15, 16-19,
// 20-23; a field above 7FFFFFFF reads 0) and a second value (bytes 27, 31, 35, 39; FF reads 0).
// A distance field may carry a code instead ("Object too close", "Object too far", "No data").
class Delvo2ObjectAnswer
{
public:
    enum { AnswerDigits = 80, Objects = 4 };

    struct Object
    {
        double dDistance = 0.0;   // in the unit's scale (unit 1: inches)
        int nSecond = 0;
        QString oCodeText;        // untranslated; empty for a measured distance
    };

    bool bDecoded = false;
    int nSelected = -1;
    QList<Object> oObjects;

    // Nothing decoded unless the text has exactly 80 hexadecimal digits.
    static Delvo2ObjectAnswer oDecode(const QString& hexAnswer, int unit);
    // The distances and the second values as the signal plot's lines take them.
    QList<double> oDistances() const;
    QList<double> oSeconds() const;
};

} // namespace Core
} // namespace CorvelSensorPlugin

#pragma once

#include <QString>

namespace CorvelSensorPlugin {
namespace Core {

// The firmware revision of an Adrel1 sensor and what it says about its emitting power. The text
// ends in a version a.b.c (a leading letter such as "V" is allowed); from version 1.0.9 on the
// sensor has the newer emitting-power parameters. Versions are compared as numbers.
class Adrel1Firmware
{
public:
    enum class EmittingPower { Unknown, Older, Newer };

    // The version at the end of text; false when it has none.
    static bool bVersion(const QString& text, int* a, int* b, int* c);
    static EmittingPower eEmittingPower(const QString& text);
};

} // namespace Core
} // namespace CorvelSensorPlugin

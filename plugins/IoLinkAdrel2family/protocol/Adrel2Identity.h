#pragma once

#include <QString>

namespace CorvelSensorPlugin {
namespace Core {

// What an Adrel2 sensor says about itself: its product name (first character that of the
// catalogue identifier, fifth character "2"; a name of more than 9 characters with "Ma" in it is
// a cascade master), the three-character code that picks its ranges, and the firmware revision
// that decides which emitting-power parameters the master offers.
class Adrel2Identity
{
public:
    static bool bMatches(const QString& productName, const QString& expectedId);
    static bool bCascadeMaster(const QString& productName);
    // Characters 4..6 of a master's name, the last three of any other; empty for 6 or fewer.
    static QString oSensorCode(const QString& productName);

    enum class Firmware { Unknown, Old, New };
    // The revision's last eight characters "aa.bb.cc" as a version; new from 01.00.11 on (the
    // parts compare as one number, major first). A text without three parts is Unknown.
    static Firmware eFirmware(const QString& revision);
};

} // namespace Core
} // namespace CorvelSensorPlugin

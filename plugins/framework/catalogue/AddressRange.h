#pragma once

#include <QString>

namespace CorvelSensorPlugin {
namespace Core {

// The bit range of a parameter inside its octet, written "a.b" in the fourth field of an address
// text: the field is |b - a| + 1 bits wide and starts at character b of the octet's bit text
// (character 0 is bit 7, character 7 bit 0). An empty text is the whole value (no bit field).
class AddressRange
{
public:
    // Parses a range text. False (with the reason in `problem`) when it is not two whole numbers
    // separated by ".", or the field is not 1 to 8 bits wide inside the octet.
    static bool bParse(const QString& text, int* start = nullptr, int* width = nullptr, QString* problem = nullptr);
};

} // namespace Core
} // namespace CorvelSensorPlugin

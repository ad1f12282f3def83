#pragma once

#include <QtGlobal>
#include <string>

namespace Utils {

// Hexadecimal digits of byte texts, independent of any locale.
class HexText
{
public:
    // The value of one hexadecimal digit, or -1.
    static int digitValue(char digit);
    // Reads the digits text[pos .. pos + count - 1] (count 1 or 2); false when one is not a digit.
    static bool readByte(const std::string& text, std::size_t pos, std::size_t count, quint8& value);
    // Appends the two digits of value.
    static void appendByte(std::string& text, quint8 value, bool upperCase);
};

} // namespace Utils

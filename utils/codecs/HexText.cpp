#include "utils/codecs/HexText.h"

namespace Utils {

int HexText::digitValue(char digit)
{
    if (digit >= '0' && digit <= '9')
        return digit - '0';
    if (digit >= 'a' && digit <= 'f')
        return digit - 'a' + 10;
    if (digit >= 'A' && digit <= 'F')
        return digit - 'A' + 10;
    return -1;
}

bool HexText::readByte(const std::string& text, std::size_t pos, std::size_t count, quint8& value)
{
    if (count < 1 || count > 2 || pos + count > text.size())
        return false;
    int result = 0;
    for (std::size_t i = pos; i < pos + count; ++i) {
        const int digit = digitValue(text[i]);
        if (digit < 0)
            return false;
        result = result * 16 + digit;
    }
    value = quint8(result);
    return true;
}

void HexText::appendByte(std::string& text, quint8 value, bool upperCase)
{
    const char* digits = upperCase ? "0123456789ABCDEF" : "0123456789abcdef";
    text += digits[value >> 4];
    text += digits[value & 0x0F];
}

} // namespace Utils

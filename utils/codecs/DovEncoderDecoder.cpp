#include "utils/codecs/DovEncoderDecoder.h"

#include "utils/codecs/HexText.h"

#include <algorithm>

namespace Utils {

std::string DovEncoderDecoder::oEncode(DovData&) const
{
    return std::string();
}

DovData DovEncoderDecoder::oDecodeString(const std::string&) const
{
    return DovData();
}

std::string DovEncoderDecoder::oCalculateChecksum(const std::string& text) const
{
    if (text.empty())
        return std::string();
    quint8 checksum = 0;
    for (std::size_t pos = 0; pos < text.size(); pos += 2) {
        quint8 value = 0;
        if (!HexText::readByte(text, pos, std::min<std::size_t>(2, text.size() - pos), value))
            return std::string();
        checksum ^= value;
    }
    std::string result;
    HexText::appendByte(result, checksum, true);
    return result + "00";
}

quint16 DovEncoderDecoder::u16LastError() const
{
    return m_u16LastError;
}

} // namespace Utils

#pragma once

#include "utils/UtilsGlobal.h"
#include "utils/codecs/DovData.h"

#include <QtGlobal>
#include <string>

namespace Utils {

// The codec of Dov measurement packets. Only the checksum is computed; encoding and decoding give
// empty results.
class UTILS_EXPORT DovEncoderDecoder
{
public:
    DovEncoderDecoder() = default;

    std::string oEncode(DovData& data) const;
    DovData oDecodeString(const std::string& text) const;
    // The exclusive OR of the text's hexadecimal digit pairs (a last single digit alone) as two
    // upper-case digits followed by "00"; empty for an empty text or one that is not hexadecimal.
    std::string oCalculateChecksum(const std::string& text) const;
    quint16 u16LastError() const;

private:
    std::string m_oText;
    std::string m_aoTexts[2];
    quint16 m_u16LastError = 0;
};

} // namespace Utils

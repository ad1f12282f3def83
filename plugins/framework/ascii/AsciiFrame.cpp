#include "plugins/framework/ascii/AsciiFrame.h"

namespace CorvelSensorPlugin {
namespace Core {

namespace {

const char kHexDigits[] = "0123456789ABCDEF";

std::string hexByte(unsigned int value)
{
    return std::string{kHexDigits[(value >> 4) & 0x0F], kHexDigits[value & 0x0F]};
}

} // namespace

std::string AsciiFrame::oEncode(const std::string& payload)
{
    if (payload.size() < nMinPayload || payload.size() > nMaxPayload)
        return std::string();
    std::string frame = "/";
    frame += hexByte(static_cast<unsigned int>(payload.size() - 2));
    frame += payload;
    frame += oChecksum(frame);
    frame += '.';
    return frame;
}

std::string AsciiFrame::oChecksum(const std::string& text)
{
    unsigned int sum = 0;
    for (char c : text)
        sum ^= static_cast<unsigned char>(c);
    return hexByte(sum);
}

std::string AsciiFrame::oDecode(const std::string& text)
{
    const std::size_t length = text.size();
    if (length < 8)
        return std::string();
    if (oChecksum(text.substr(0, length - 3)) != text.substr(length - 3, 2))
        return std::string();
    return text.substr(3, length - 6);
}

} // namespace Core
} // namespace CorvelSensorPlugin

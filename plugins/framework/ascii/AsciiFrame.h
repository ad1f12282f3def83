#pragma once

#include <cstddef>
#include <string>

namespace CorvelSensorPlugin {
namespace Core {

// The slash-framed ASCII frame of the serial sensors: "/", two upper-case hex digits of the
// payload length minus 2, the payload, two upper-case hex digits of the XOR of every character
// before them, ".". Byte strings in and out; no state.
class AsciiFrame
{
public:
    // The shortest and the longest payload a frame carries (two length digits).
    static constexpr std::size_t nMinPayload = 2;
    static constexpr std::size_t nMaxPayload = 257;

    // The whole frame for a payload of 2 to 257 characters; "" for any other payload (its
    // length field would not fit in two digits).
    static std::string oEncode(const std::string& payload);
    // The XOR of every character of a non-empty text as two upper-case hex digits.
    static std::string oChecksum(const std::string& text);
    // The payload of a text that is exactly one frame with a matching checksum (compared
    // case-sensitively); "" for a shorter text (below 8 characters) or a wrong checksum.
    static std::string oDecode(const std::string& text);
};

} // namespace Core
} // namespace CorvelSensorPlugin

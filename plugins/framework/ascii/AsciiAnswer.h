#pragma once

#include <string>

namespace CorvelSensorPlugin {
namespace Core {

// What arrived for one slash-framed request: the whole text, the frame the answer pattern
// matched (from the "/" that opens it, so bytes in front of it shift nothing) and that frame's
// payload when its checksum holds. Fields of an answer are read from frame() or payload(),
// never at positions of the raw text.
class AsciiAnswer
{
public:
    AsciiAnswer() = default;

    // text: every byte received for the request; pattern: its answer pattern.
    static AsciiAnswer oFrom(const std::string& text, const std::string& pattern);
    // What arrived for a request whose answer did not come in time: nothing matched.
    static AsciiAnswer oUnmatched(const std::string& text);

    // Something arrived.
    bool bArrived() const { return !m_oText.empty(); }
    // The pattern matched.
    bool bMatched() const { return m_bMatched; }
    // Matched, and the matched frame passed its check.
    bool bValid() const { return !m_oPayload.empty(); }

    const std::string& text() const { return m_oText; }
    const std::string& frame() const { return m_oFrame; }
    const std::string& payload() const { return m_oPayload; }
    // `digits` hexadecimal digits of the frame at position (counted from its "/"); -1 when the frame
    // is shorter or they are no hexadecimal digits.
    int nFrameHex(std::size_t position, std::size_t digits = 2) const;
    // The number of at most `count` payload characters from position: leading blanks skipped, an
    // optional sign, then the decimal digits up to the first other character; 0 when no digit
    // follows (or the payload is shorter).
    long nPayloadNumber(std::size_t position, std::size_t count) const;

private:
    std::string m_oText;
    std::string m_oFrame;
    std::string m_oPayload;
    bool m_bMatched = false;
};

} // namespace Core
} // namespace CorvelSensorPlugin

#pragma once

#include "morlix/CommunicationInterface.h"

#include <string>

namespace CorvelSensorPlugin {
namespace Core {

// One request of the slash-framed ASCII protocol: the bytes that go out (a payload framed by
// AsciiFrame, or a fixed frame sent as it stands), the pattern its answer must contain (searched
// anywhere in what arrives) and the extra time a slow command needs. Its time-out is the
// character delay times the frame's length, plus the line delay, plus the extra, and never below
// nMinTimeoutMs (a time-out of 0 would read nothing at all).
class AsciiRequest
{
public:
    static constexpr double dMinTimeoutMs = 100.0;

    AsciiRequest() = default;

    // The payload framed; invalid when the frame refuses the payload (see AsciiFrame).
    static AsciiRequest oFramed(const std::string& payload, const std::string& pattern, int extraMs = 0);
    // A write confirmed by its echo: the answer must hold the frame of "0M" + payload, as it is.
    static AsciiRequest oEchoed(const std::string& payload, int extraMs = 0);
    // A whole frame sent as given (its checksum place may hold anything the device expects).
    static AsciiRequest oFixed(const std::string& frame, const std::string& pattern, int extraMs = 0);
    // The pattern of the echo of payload: the frame of "0M" + payload, every character literal.
    static std::string oEchoPattern(const std::string& payload);

    // The request's time-out leaves the line delay out (the extra stands for it).
    AsciiRequest& withoutLineDelay();
    // The request goes out in one write, without the character delay between its bytes.
    AsciiRequest& withoutCharacterDelay();
    // Its bytes go out with this delay between them instead of the entry's (the time-out still
    // counts the entry's).
    AsciiRequest& withCharacterDelay(int ms);

    bool bValid() const { return !m_oFrame.empty(); }
    const std::string& frame() const { return m_oFrame; }
    const std::string& pattern() const { return m_oPattern; }
    int nExtraMs() const { return m_nExtraMs; }

    double dTimeoutMs(int characterDelayMs, int lineDelayMs) const;
    // The channel's record of this request.
    Morlix::CommunicationInterface::DataSequence oSequence(int characterDelayMs, int lineDelayMs) const;

private:
    std::string m_oFrame;
    std::string m_oPattern;
    int m_nExtraMs = 0;
    bool m_bLineDelay = true;
    bool m_bCharacterDelay = true;
    int m_nOwnCharacterDelayMs = -1;
};

} // namespace Core
} // namespace CorvelSensorPlugin

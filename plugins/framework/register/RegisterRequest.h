#pragma once

#include "morlix/CommunicationInterface.h"

#include <QByteArray>
#include <QString>
#include <cstdint>

namespace CorvelSensorPlugin {
namespace Core {

// One request of an unframed register protocol: the bytes that go out as they stand (no line
// end, no checksum; a NUL byte is a byte like any other), the pattern its answer must contain
// (searched anywhere in what arrives), its time-out and the pause between two sent characters.
class RegisterRequest
{
public:
    RegisterRequest() = default;
    RegisterRequest(QByteArray bytes, QString pattern, double timeoutMs, int characterDelayMs);

    // lineDelay (when counted) + base + length · characterDelay, summed as an unsigned 32-bit
    // number, in milliseconds.
    static double dTimeoutMs(std::uint32_t lineDelayMs, std::uint32_t baseMs, std::uint32_t length,
                             std::uint32_t characterDelayMs);

    bool bValid() const { return !m_oBytes.isEmpty(); }
    // A request that acts on what the one before it set up (a value stored into the register
    // just selected): it goes out only when that one was answered with its pattern.
    RegisterRequest oAfterAnswer() const
    {
        RegisterRequest dependent = *this;
        dependent.m_bAfterAnswer = true;
        return dependent;
    }
    bool bAfterAnswer() const { return m_bAfterAnswer; }
    const QByteArray& bytes() const { return m_oBytes; }
    const QString& pattern() const { return m_oPattern; }
    double dTimeout() const { return m_dTimeoutMs; }
    int nCharacterDelay() const { return m_nCharacterDelayMs; }

    // The channel's record of this request (the pause after sending is always 0).
    Morlix::CommunicationInterface::DataSequence oSequence() const;

private:
    QByteArray m_oBytes;
    QString m_oPattern;
    double m_dTimeoutMs = 0.0;
    int m_nCharacterDelayMs = 0;
    bool m_bAfterAnswer = false;
};

} // namespace Core
} // namespace CorvelSensorPlugin

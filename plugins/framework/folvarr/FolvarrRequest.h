#pragma once

#include "morlix/CommunicationInterface.h"

#include <QtGlobal>
#include <string>

namespace CorvelSensorPlugin {
namespace Core {

// One request of the Folvarr byte protocol: command, sub-command, three 16-bit parameters and a
// 32-bit value in a 32-byte frame (12-byte header, the command block, an XOR check byte over bytes
// 0 to 27, a zero byte and ".;"), with the time-out its answer is awaited for. Every answer must
// begin with "$" and end with ".;".
class FolvarrRequest
{
public:
    // A 16-bit parameter the request does not use, and a request without a value.
    static constexpr quint16 kUnused = 0xFFFF;
    static constexpr quint32 kNoValue = 0xFFFFFFFF;
    static constexpr const char* kAnswerPattern = "^\\$.*\\.;$";

    FolvarrRequest() = default;
    // A read: every parameter and the value 0.
    static FolvarrRequest oRead(quint8 command, quint8 subCommand, double timeoutMs);
    // A write as its caller gives it: p1 to p3 go out as they stand (kUnused as FF FF), a value of
    // kNoValue as four zero bytes.
    static FolvarrRequest oWrite(quint8 command, quint8 subCommand, quint16 p1, quint16 p2, quint16 p3,
                                 quint32 value, double timeoutMs);

    bool bValid() const { return m_bValid; }
    quint8 command() const { return m_u8Command; }
    quint8 subCommand() const { return m_u8SubCommand; }
    double dTimeoutMs() const { return m_dTimeoutMs; }
    // The 32 bytes that go out.
    std::string frame() const;
    // What the channel waits for: a reply whose bytes 12 and 13 name this request, ending with
    // ".;", after whatever came before it (a late reply of an earlier request).
    std::string oAnswerPattern() const;
    // The channel's record of this request, its bytes sent with the character delay.
    Morlix::CommunicationInterface::DataSequence oSequence(int characterDelayMs) const;

private:
    bool m_bValid = false;
    quint8 m_u8Command = 0;
    quint8 m_u8SubCommand = 0;
    quint16 m_u16P1 = 0;
    quint16 m_u16P2 = 0;
    quint16 m_u16P3 = 0;
    quint32 m_u32Value = 0;
    double m_dTimeoutMs = 1000.0;
};

} // namespace Core
} // namespace CorvelSensorPlugin

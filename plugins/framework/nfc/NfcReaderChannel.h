#pragma once

#include "morlix/CommunicationInterface.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <functional>
#include <string>

namespace CorvelSensorPlugin {
namespace Core {

// The command channel of a USB NFC reader that reads and writes the registers of the tag on it.
// Commands are text ending in "\r" (a write's 4 raw bytes follow it); each request travels alone
// in one frame through the window's request operation, which returns when the channel has worked
// it (or at once, sending nothing, while the window closes). Nothing is retried here and nothing
// is shown: an unanswered request is an empty result.
//
// A register reply has "+" at index 0 and its first ":" at index 7; the register's 4 data bytes
// follow from index 8 (any byte values). A register read waits for all 12 bytes of that form, or
// for the reader's "ERROR" (no data): fewer by the time-out is no answer. A reply that names a
// register ("+DATA" and its two digits before the ":") names the one read: whole replies naming
// another one, late answers of an earlier read that timed out, are passed over, never taken as
// this read's data.
class NfcReaderChannel
{
public:
    // The text the reader's identify answer carries: the reader's maker, exactly as sent.
    static const char* const kReaderMakerText;
    static const char* const kIdentifyCommand;
    static const char* const kPollCommand;
    // A register reply complete up to its data bytes, or the reader's refusal.
    static const char* const kRegisterReplyPattern;
    static constexpr int nRegisterBytes = 4;

    struct Port
    {
        // The window's request operation (connects, appends, waits).
        std::function<void(Morlix::CommunicationInterface::DataFrame* frame)> fSend;
        // The catalogue entry's port timing (0 when it gives none).
        unsigned int nCharacterDelayMs = 0;
        unsigned int nLineDelayMs = 0;
    };

    explicit NfcReaderChannel(Port port);

    // The time-out of a request of `bytes` bytes: bytes × character delay + line delay + 2000 ms,
    // in unsigned 32-bit arithmetic.
    static double dTimeoutMs(std::size_t bytes, unsigned int characterDelayMs, unsigned int lineDelayMs);
    // "AT+R<register>\r".
    static std::string oReadCommand(int registerNumber);
    // The answer pattern of a register's read: its own named reply anywhere, a reply of the
    // register form naming no register at the start, or the reader's refusal.
    static std::string oRegisterReplyPattern(int registerNumber);
    // The register a reply names at its start ("+DATA33:..."), -1 when it names none.
    static int nNamedRegister(const std::string& answer);
    // "AT+W<register>,4\r" (upper-case form) or "AT+w<register>,4\r" (lower-case form) and the
    // 4 data bytes; "" when data does not hold exactly 4 bytes.
    static std::string oWriteFrame(int registerNumber, bool lowerCase, const QByteArray& data);

    // The evaluation of a worked request: a matched reply of the register form gives its data
    // bytes from index 8, at most 4 (fewer when the reply is shorter).
    static QByteArray oRegisterData(const Morlix::CommunicationInterface::DataSequence& sequence);
    static bool bAccepted(const Morlix::CommunicationInterface::DataSequence& sequence);
    static QString oAnswerText(const Morlix::CommunicationInterface::DataSequence& sequence);

    // A register read: its 4 data bytes, or an empty (null) array.
    QByteArray oSendAtCommand(const std::string& command);
    // A write with its data bytes: true when answered without "ERROR".
    bool bSendFrame(const std::string& frame);
    // Any request with its answer pattern: the answer up to its first NUL byte, "" when
    // unanswered.
    QString oSendFrameAndRead(const std::string& frame, const std::string& pattern);

    // One request with its own pattern and time-out; the worked sequence (nResult 0 when it went
    // unanswered or was not sent).
    Morlix::CommunicationInterface::DataSequence oExchange(const std::string& request, const std::string& pattern,
                                                           double timeoutMs);

    const Port& port() const { return m_oPort; }

private:
    Morlix::CommunicationInterface::DataSequence oWork(const std::string& request, const std::string& pattern);

    Port m_oPort;
};

} // namespace Core
} // namespace CorvelSensorPlugin

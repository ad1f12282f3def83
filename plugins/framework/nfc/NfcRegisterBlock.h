#pragma once

#include "plugins/framework/nfc/NfcReaderChannel.h"

#include <QByteArray>
#include <functional>

namespace CorvelSensorPlugin {
namespace Core {

// A sensor's parameter block spread over consecutive tag registers (4 bytes each) behind a
// command register, through the reader's command channel: the block read register by register,
// the write transaction (the registers in order, stopped at the first refusal, then the closing
// command and its read-back) and the command blocks (a fixed head, the command's code, 0).
class NfcRegisterBlock
{
public:
    struct Layout
    {
        int nFirstRegister = 33;
        int nRegisters = 4;
        int nCommandRegister = 32;
        // The command block: these bytes, the code, a zero byte.
        QByteArray oCommandHead = QByteArray("\xFD\x02", 2);
        // The command register's byte the sensor answers a command in.
        int nAnswerByte = 2;
    };

    // How a write transaction ended: confirmed by the sensor; a register or the closing command
    // refused (or unanswered); or everything accepted without the sensor's confirmation.
    enum class Outcome { Done, Failed, Unconfirmed };

    // closing: true while the window closes (the block read stops then, returning nothing).
    NfcRegisterBlock(NfcReaderChannel* channel, Layout layout, std::function<bool()> closing = {});

    int nBlockSize() const { return m_oLayout.nRegisters * NfcReaderChannel::nRegisterBytes; }
    QByteArray oCommandBlock(int code) const;

    // The registers read in order; fewer bytes when one did not answer (the rest is not asked
    // for), none while closing.
    QByteArray oRead();
    // The block written with "AT+w" (lowerCase) or "AT+W", then the closing command (code
    // closingCode, always "AT+w") confirmed when the command register's answer byte reads
    // closingCode back. A refused register ends it there; the closing command then is not sent.
    Outcome eWrite(const QByteArray& block, bool lowerCase, int closingCode);
    // A command block written to the command register ("AT+w" or "AT+W"), then its answer read
    // up to `reads` times until its answer byte is `expected`: true then, or when reads is 0
    // and the write was accepted.
    bool bCommand(int code, bool lowerCase, int expected = -1, int reads = 0);
    // The command register's answer byte; -1 when it did not answer.
    int nCommandAnswer();

private:
    NfcReaderChannel* m_poChannel;
    Layout m_oLayout;
    std::function<bool()> m_fClosing;
};

} // namespace Core
} // namespace CorvelSensorPlugin

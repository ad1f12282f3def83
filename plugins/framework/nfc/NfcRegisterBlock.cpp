#include "plugins/framework/nfc/NfcRegisterBlock.h"

namespace CorvelSensorPlugin {
namespace Core {

NfcRegisterBlock::NfcRegisterBlock(NfcReaderChannel* channel, Layout layout, std::function<bool()> closing)
    : m_poChannel(channel)
    , m_oLayout(std::move(layout))
    , m_fClosing(std::move(closing))
{
}

QByteArray NfcRegisterBlock::oCommandBlock(int code) const
{
    QByteArray block = m_oLayout.oCommandHead;
    block.append(char(quint8(code)));
    block.append('\0');
    return block;
}

QByteArray NfcRegisterBlock::oRead()
{
    QByteArray block;
    for (int i = 0; i < m_oLayout.nRegisters; ++i) {
        if (m_fClosing && m_fClosing())
            return QByteArray();
        const QByteArray data = m_poChannel->oSendAtCommand(NfcReaderChannel::oReadCommand(m_oLayout.nFirstRegister + i));
        block += data;
        // A register that did not answer leaves the block short: the rest is not asked for.
        if (data.size() != NfcReaderChannel::nRegisterBytes)
            break;
    }
    return block;
}

int NfcRegisterBlock::nCommandAnswer()
{
    const QByteArray answer = m_poChannel->oSendAtCommand(NfcReaderChannel::oReadCommand(m_oLayout.nCommandRegister));
    if (answer.size() != NfcReaderChannel::nRegisterBytes || m_oLayout.nAnswerByte >= answer.size())
        return -1;
    return quint8(answer.at(m_oLayout.nAnswerByte));
}

NfcRegisterBlock::Outcome NfcRegisterBlock::eWrite(const QByteArray& block, bool lowerCase, int closingCode)
{
    if (block.size() != nBlockSize())
        return Outcome::Failed;
    const int width = NfcReaderChannel::nRegisterBytes;
    for (int i = 0; i < m_oLayout.nRegisters; ++i) {
        const std::string frame =
            NfcReaderChannel::oWriteFrame(m_oLayout.nFirstRegister + i, lowerCase, block.mid(i * width, width));
        if (!m_poChannel->bSendFrame(frame))
            return Outcome::Failed;
    }
    if (!m_poChannel->bSendFrame(NfcReaderChannel::oWriteFrame(m_oLayout.nCommandRegister, true, oCommandBlock(closingCode))))
        return Outcome::Failed;
    return nCommandAnswer() == closingCode ? Outcome::Done : Outcome::Unconfirmed;
}

bool NfcRegisterBlock::bCommand(int code, bool lowerCase, int expected, int reads)
{
    const bool accepted =
        m_poChannel->bSendFrame(NfcReaderChannel::oWriteFrame(m_oLayout.nCommandRegister, lowerCase, oCommandBlock(code)));
    if (reads <= 0)
        return accepted;
    for (int i = 0; i < reads; ++i) {
        if (nCommandAnswer() == expected)
            return true;
    }
    return false;
}

} // namespace Core
} // namespace CorvelSensorPlugin

#include "plugins/framework/nfc/NfcReaderChannel.h"

#include <cstdint>
#include <cstring>
#include <string>

namespace CorvelSensorPlugin {
namespace Core {

namespace {

const std::uint32_t kReplyAllowanceMs = 2000;
const std::size_t kRegisterDataAt = 8;
const std::size_t kRegisterColonAt = 7;

// "DATA", the register's two digits and the ":" of a reply that names its register.
std::string oNamedHead(int registerNumber)
{
    return std::string("DATA") + (registerNumber < 10 ? "0" : "") + std::to_string(registerNumber) + ":";
}

} // namespace

// Peer protocol data: the reader's identify answer names its maker this way.
const char* const NfcReaderChannel::kReaderMakerText = "ubisys";
const char* const NfcReaderChannel::kIdentifyCommand = "ATI\r";
const char* const NfcReaderChannel::kPollCommand = "AT+I\r";
// The reader's refusal (no tag) ends the wait at once; it carries no data.
const char* const NfcReaderChannel::kRegisterReplyPattern = "^\\+.{6}:.{4}|ERROR";

NfcReaderChannel::NfcReaderChannel(Port port)
    : m_oPort(std::move(port))
{
}

double NfcReaderChannel::dTimeoutMs(std::size_t bytes, unsigned int characterDelayMs, unsigned int lineDelayMs)
{
    const std::uint32_t timeout = std::uint32_t(bytes) * std::uint32_t(characterDelayMs) + std::uint32_t(lineDelayMs)
                                  + kReplyAllowanceMs;
    return double(timeout);
}

std::string NfcReaderChannel::oReadCommand(int registerNumber)
{
    return "AT+R" + std::to_string(registerNumber) + "\r";
}

std::string NfcReaderChannel::oRegisterReplyPattern(int registerNumber)
{
    return "\\+" + oNamedHead(registerNumber) + ".{4}|^\\+(?!DATA\\d\\d:).{6}:.{4}|ERROR";
}

int NfcReaderChannel::nNamedRegister(const std::string& answer)
{
    const auto digit = [&answer](std::size_t at) { return answer[at] >= '0' && answer[at] <= '9'; };
    if (answer.size() <= kRegisterColonAt || answer.compare(0, 5, "+DATA") != 0 || !digit(5) || !digit(6)
        || answer[kRegisterColonAt] != ':')
        return -1;
    return (answer[5] - '0') * 10 + (answer[6] - '0');
}

std::string NfcReaderChannel::oWriteFrame(int registerNumber, bool lowerCase, const QByteArray& data)
{
    if (data.size() != nRegisterBytes)
        return std::string();
    std::string frame = std::string(lowerCase ? "AT+w" : "AT+W") + std::to_string(registerNumber) + ",4\r";
    frame.append(data.constData(), std::size_t(data.size()));
    return frame;
}

QByteArray NfcReaderChannel::oRegisterData(const Morlix::CommunicationInterface::DataSequence& sequence)
{
    const std::string& answer = sequence.oAnswer;
    if (sequence.nResult != 1 || answer.find('+') != 0 || answer.find(':') != kRegisterColonAt)
        return QByteArray();
    // The reader's refusal may come in the reply's own form ("+DERROR:"): its head names it, and it carries no data.
    if (answer.find("ERROR") < kRegisterColonAt)
        return QByteArray();
    // At most the register's bytes, fewer when the reply is shorter (its callers take only whole
    // registers); none at all is no data.
    const std::string data = answer.substr(kRegisterDataAt, std::size_t(nRegisterBytes));
    if (data.empty())
        return QByteArray();
    return QByteArray(data.data(), int(data.size()));
}

bool NfcReaderChannel::bAccepted(const Morlix::CommunicationInterface::DataSequence& sequence)
{
    return sequence.nResult == 1 && sequence.oAnswer.find("ERROR") == std::string::npos;
}

QString NfcReaderChannel::oAnswerText(const Morlix::CommunicationInterface::DataSequence& sequence)
{
    if (sequence.nResult != 1)
        return QString();
    const std::string& answer = sequence.oAnswer;
    return QString::fromUtf8(answer.data(), int(std::strlen(answer.c_str())));
}

Morlix::CommunicationInterface::DataSequence NfcReaderChannel::oExchange(const std::string& request,
                                                                          const std::string& pattern, double timeoutMs)
{
    Morlix::CommunicationInterface::DataFrame frame;
    Morlix::CommunicationInterface::DataSequence sequence;
    sequence.oRequest = request;
    sequence.oExpectedAnswer = pattern;
    sequence.nCharDelay = 0;
    sequence.nPostSendPause = 0;
    sequence.dTimeout = timeoutMs;
    frame.push_back(sequence);
    if (m_oPort.fSend)
        m_oPort.fSend(&frame);
    return frame.front();
}

Morlix::CommunicationInterface::DataSequence NfcReaderChannel::oWork(const std::string& request,
                                                                      const std::string& pattern)
{
    return oExchange(request, pattern, dTimeoutMs(request.size(), m_oPort.nCharacterDelayMs, m_oPort.nLineDelayMs));
}

QByteArray NfcReaderChannel::oSendAtCommand(const std::string& command)
{
    const std::string head = "AT+R";
    int number = -1;
    if (command.size() > head.size() + 1 && command.compare(0, head.size(), head) == 0 && command.back() == '\r') {
        const std::string digits = command.substr(head.size(), command.size() - head.size() - 1);
        if (digits.size() <= 2 && digits.find_first_not_of("0123456789") == std::string::npos)
            number = std::stoi(digits);
    }
    if (number < 0)
        return oRegisterData(oWork(command, kRegisterReplyPattern));
    Morlix::CommunicationInterface::DataSequence sequence = oWork(command, oRegisterReplyPattern(number));
    // A late answer of another register's read in front: this read's own reply follows it, or
    // there is none.
    std::string& answer = sequence.oAnswer;
    const int named = nNamedRegister(answer);
    if (named >= 0 && named != number) {
        const std::size_t at = answer.find("+" + oNamedHead(number));
        answer.erase(0, at == std::string::npos ? answer.size() : at);
    }
    return oRegisterData(sequence);
}

bool NfcReaderChannel::bSendFrame(const std::string& frame)
{
    return bAccepted(oWork(frame, ".*"));
}

QString NfcReaderChannel::oSendFrameAndRead(const std::string& frame, const std::string& pattern)
{
    return oAnswerText(oWork(frame, pattern));
}

} // namespace Core
} // namespace CorvelSensorPlugin

#include "utils/codecs/FolvarrDataHeader.h"

#include "utils/codecs/HexText.h"

#include <QtEndian>
#include <cstring>

namespace Utils {

namespace {
// Request field offsets.
constexpr std::size_t kStart = 0;
constexpr std::size_t kMessageId = 2;
constexpr std::size_t kProtocolLength = 4;
constexpr std::size_t kCommand0 = 12;
constexpr std::size_t kCommand1 = 13;
constexpr std::size_t kParameter1 = 14;
constexpr std::size_t kParameter2 = 16;
constexpr std::size_t kParameter3 = 18;
constexpr std::size_t kParameter4 = 20;
constexpr std::size_t kDataLength = 24;
constexpr std::size_t kChecksum = 28;
constexpr std::size_t kEndMark = 30;

constexpr quint8 kReplyIdentification = 0;
constexpr quint8 kReplyReadOut = 10;

const quint8* replyBytes(const std::string& reply)
{
    return reinterpret_cast<const quint8*>(reply.data());
}

// Copies size bytes of the reply's data block, starting offset bytes into it.
void copyBlock(const std::string& reply, std::size_t offset, void* target, std::size_t size)
{
    std::memcpy(target, replyBytes(reply) + FolvarrDataHeader::kReplyHeaderSize + offset, size);
}

quint32 blockU32(const std::string& reply, std::size_t offset)
{
    return qFromLittleEndian<quint32>(replyBytes(reply) + FolvarrDataHeader::kReplyHeaderSize + offset);
}

// Whether the reply holds a whole data block of blockSize bytes.
bool carries(const std::string& reply, std::size_t blockSize)
{
    return reply.size() >= FolvarrDataHeader::kReplyHeaderSize + blockSize;
}

// A record that is one block of bytes.
template <typename Record>
void copyData(const std::string& reply, Record& record)
{
    if (carries(reply, sizeof record.au8Data))
        copyBlock(reply, 0, record.au8Data, sizeof record.au8Data);
}

// A record that is a block of bytes followed by a 32-bit value.
template <typename Record>
void copyDataAndValue(const std::string& reply, Record& record)
{
    if (!carries(reply, sizeof record.au8Data + sizeof record.u32Value))
        return;
    copyBlock(reply, 0, record.au8Data, sizeof record.au8Data);
    record.u32Value = blockU32(reply, sizeof record.au8Data);
}
} // namespace

FolvarrDataHeader::FolvarrDataHeader(std::string)
{
    vInitMembers();
}

void FolvarrDataHeader::vInitMembers()
{
    m_au8Frame.fill(0);
    m_au8Frame[kStart] = 0x24;
    m_au8Frame[kMessageId] = 1;
    setU16(kProtocolLength, quint16(kFrameSize));
    m_au8Frame[kEndMark] = 0x2E;
    m_au8Frame[kEndMark + 1] = 0x3B;
    m_oIdentificationData = IdentificationData();
    m_oProcessData = ReadOutProcessData();
    m_oProcessDataObrel = ReadOutProcessDataObrel();
    m_oDigitalOutputs = ReadOutDigitalOutputs();
    m_oAnalogOutputs = ReadOutAnalogOutputs();
    m_oParametersConfiguration = ReadOutParametersConfiguration();
}

void FolvarrDataHeader::vSetMsgID(quint8 id)
{
    m_au8Frame[kMessageId] = id;
}

void FolvarrDataHeader::vSetCommand0(quint8 command)
{
    m_au8Frame[kCommand0] = command;
}

void FolvarrDataHeader::vSetCommand1(quint8 command)
{
    m_au8Frame[kCommand1] = command;
}

void FolvarrDataHeader::vSetParameter1(quint16 value)
{
    setU16(kParameter1, value);
}

void FolvarrDataHeader::vSetParameter2(quint16 value)
{
    setU16(kParameter2, value);
}

void FolvarrDataHeader::vSetParameter3(quint16 value)
{
    setU16(kParameter3, value);
}

void FolvarrDataHeader::vSetParameter4(quint32 value)
{
    setU32(kParameter4, value);
}

void FolvarrDataHeader::vSetDataLenght(quint32 length)
{
    setU32(kDataLength, length);
}

std::string FolvarrDataHeader::encode()
{
    oCalculateChecksum();
    return std::string(reinterpret_cast<const char*>(m_au8Frame.data()), m_au8Frame.size());
}

void FolvarrDataHeader::decode(const std::string& reply)
{
    if (reply.size() <= kCommand1)
        return;
    const quint8* bytes = replyBytes(reply);
    const quint8 type = bytes[kCommand0];
    const quint8 subCommand = bytes[kCommand1];
    if (type == kReplyIdentification) {
        initIdentificationData(reply);
        return;
    }
    if (type != kReplyReadOut)
        return;
    switch (subCommand) {
    case 0:
        if (!carries(reply, 0))
            return;
        if (qFromLittleEndian<quint32>(bytes + kDataLength) == sizeof(ReadOutProcessData::au8Data))
            initOutProcessData(reply, m_oProcessData);
        else
            initOutProcessData(reply, m_oProcessDataObrel);
        break;
    case 1:
        initAllParameters(reply);
        break;
    case 3:
        initDigitalOutputs(reply);
        break;
    case 5:
        initAnalogOutputs(reply);
        break;
    case 7:
        initParametersConfig(reply);
        break;
    default:
        break;
    }
}

IdentificationData FolvarrDataHeader::readOutIdentificationData() const
{
    return m_oIdentificationData;
}

ReadOutProcessData FolvarrDataHeader::readOutProcessData() const
{
    return m_oProcessData;
}

ReadOutProcessDataObrel FolvarrDataHeader::readOutProcessDataObrel() const
{
    return m_oProcessDataObrel;
}

ReadOutDigitalOutputs FolvarrDataHeader::readDigitalOutputs() const
{
    return m_oDigitalOutputs;
}

ReadOutAnalogOutputs FolvarrDataHeader::readAnalogOutputs() const
{
    return m_oAnalogOutputs;
}

ReadOutParametersConfiguration FolvarrDataHeader::readParametersConfiguration() const
{
    return m_oParametersConfiguration;
}

QString FolvarrDataHeader::hexReadAllParameters() const
{
    return m_oAllParameters;
}

void FolvarrDataHeader::oCalculateChecksum()
{
    quint8 checksum = 0;
    for (std::size_t i = 0; i < kChecksum; ++i)
        checksum ^= m_au8Frame[i];
    m_au8Frame[kChecksum] = checksum;
    m_au8Frame[kChecksum + 1] = 0;
}

void FolvarrDataHeader::setU16(std::size_t offset, quint16 value)
{
    qToLittleEndian(value, m_au8Frame.data() + offset);
}

void FolvarrDataHeader::setU32(std::size_t offset, quint32 value)
{
    qToLittleEndian(value, m_au8Frame.data() + offset);
}

void FolvarrDataHeader::initIdentificationData(const std::string& reply)
{
    IdentificationData& d = m_oIdentificationData;
    if (!carries(reply, sizeof d.au8Part16 + sizeof d.au8Part8 + sizeof d.au8Part4 + sizeof d.au8Part2))
        return;
    copyBlock(reply, 0, d.au8Part16, sizeof d.au8Part16);
    copyBlock(reply, 16, d.au8Part8, sizeof d.au8Part8);
    copyBlock(reply, 24, d.au8Part4, sizeof d.au8Part4);
    copyBlock(reply, 28, d.au8Part2, sizeof d.au8Part2);
}

void FolvarrDataHeader::initOutProcessData(const std::string& reply, ReadOutProcessData& data)
{
    copyData(reply, data);
}

void FolvarrDataHeader::initOutProcessData(const std::string& reply, ReadOutProcessDataObrel& data)
{
    copyDataAndValue(reply, data);
}

void FolvarrDataHeader::initDigitalOutputs(const std::string& reply)
{
    copyData(reply, m_oDigitalOutputs);
}

void FolvarrDataHeader::initAnalogOutputs(const std::string& reply)
{
    copyDataAndValue(reply, m_oAnalogOutputs);
}

void FolvarrDataHeader::initParametersConfig(const std::string& reply)
{
    ReadOutParametersConfiguration& d = m_oParametersConfiguration;
    if (carries(reply, sizeof d.au8Blocks))
        copyBlock(reply, 0, d.au8Blocks, sizeof d.au8Blocks);
}

void FolvarrDataHeader::initAllParameters(const std::string& reply)
{
    std::string text;
    text.reserve(reply.size() * 2);
    for (char byte : reply)
        HexText::appendByte(text, quint8(byte), false);
    m_oAllParameters = QString::fromLatin1(text.data(), int(text.size()));
}

} // namespace Utils

#include "utils/codecs/FolvarrProtocolHeader.h"

#include "utils/codecs/HexText.h"

#include <QtEndian>

namespace Utils {

namespace {
constexpr std::size_t kStart = 0;
constexpr std::size_t kVersion = 1;
constexpr std::size_t kMessageId = 2;
constexpr std::size_t kRepeat = 3;
constexpr std::size_t kProtocolLength = 4;
constexpr std::size_t kMessageType = 6;
constexpr std::size_t kDummy = 7;
constexpr std::size_t kAddress = 8;
} // namespace

FolvarrProtocolHeader::FolvarrProtocolHeader(std::string text)
{
    bSetFromString(text);
}

quint8 FolvarrProtocolHeader::u8Start() const
{
    return m_au8Bytes[kStart];
}

quint8 FolvarrProtocolHeader::u8Version() const
{
    return m_au8Bytes[kVersion];
}

quint8 FolvarrProtocolHeader::u8MessageId() const
{
    return m_au8Bytes[kMessageId];
}

quint8 FolvarrProtocolHeader::u8Repeat() const
{
    return m_au8Bytes[kRepeat];
}

quint16 FolvarrProtocolHeader::u16ProtocolLenght() const
{
    return qFromLittleEndian<quint16>(m_au8Bytes.data() + kProtocolLength);
}

quint8 FolvarrProtocolHeader::u8MessageType() const
{
    return m_au8Bytes[kMessageType];
}

quint8 FolvarrProtocolHeader::u8Dummy() const
{
    return m_au8Bytes[kDummy];
}

quint32 FolvarrProtocolHeader::u32Adress() const
{
    return qFromLittleEndian<quint32>(m_au8Bytes.data() + kAddress);
}

void FolvarrProtocolHeader::vSetStart(quint8 value)
{
    m_au8Bytes[kStart] = value;
}

void FolvarrProtocolHeader::vSetVersion(quint8 value)
{
    m_au8Bytes[kVersion] = value;
}

void FolvarrProtocolHeader::vSetMessageId(quint8 value)
{
    m_au8Bytes[kMessageId] = value;
}

void FolvarrProtocolHeader::vSetRepeat(quint8 value)
{
    m_au8Bytes[kRepeat] = value;
}

void FolvarrProtocolHeader::vSetProtocolLenght(quint16 value)
{
    qToLittleEndian(value, m_au8Bytes.data() + kProtocolLength);
}

void FolvarrProtocolHeader::vSetMessageType(quint8 value)
{
    m_au8Bytes[kMessageType] = value;
}

void FolvarrProtocolHeader::vSetDummy(quint8 value)
{
    m_au8Bytes[kDummy] = value;
}

void FolvarrProtocolHeader::vSetAdress(quint32 value)
{
    qToLittleEndian(value, m_au8Bytes.data() + kAddress);
}

void FolvarrProtocolHeader::vClear()
{
    m_au8Bytes.fill(0);
}

void FolvarrProtocolHeader::vInitMembers()
{
    vClear();
}

bool FolvarrProtocolHeader::bSetFromString(std::string text)
{
    if (text.empty()) {
        vClear();
        return false;
    }
    if (text.size() < 2 * kSize)
        return false;
    std::array<quint8, kSize> bytes{};
    for (std::size_t i = 0; i < kSize; ++i) {
        if (!HexText::readByte(text, 2 * i, 2, bytes[i]))
            return false;
    }
    m_au8Bytes = bytes;
    return true;
}

std::string FolvarrProtocolHeader::oToString() const
{
    std::string text;
    text.reserve(2 * kSize);
    for (quint8 byte : m_au8Bytes)
        HexText::appendByte(text, byte, true);
    return text;
}

} // namespace Utils

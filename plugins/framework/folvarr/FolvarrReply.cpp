#include "plugins/framework/folvarr/FolvarrReply.h"

#include "utils/codecs/FolvarrDataHeader.h"
#include "utils/codecs/LengthFrame.h"

#include <utility>

namespace CorvelSensorPlugin {
namespace Core {

FolvarrReply::FolvarrReply(std::string bytes, bool matched)
    : m_oBytes(std::move(bytes))
    , m_bMatched(matched)
{
}

FolvarrReply FolvarrReply::oAnswerTo(const std::string& bytes, bool matched, quint8 command, quint8 subCommand)
{
    const auto byteAt = [&bytes](std::size_t offset) { return quint8(bytes[offset]); };
    std::size_t at = 0;
    while (at + kLeastOverhead <= bytes.size() && bytes[at] == '$') {
        std::size_t end = 0;
        if (Utils::LengthFrame::eEnd(bytes, at, kLengthAt, kLeastOverhead, kEndMark, kMaxDataLength + kLeastOverhead, &end)
            != Utils::LengthFrame::Status::Whole)
            break;
        if (byteAt(at + 12) == command && byteAt(at + 13) == subCommand)
            return FolvarrReply(bytes.substr(at, end - at), true);
        at = end;
    }
    if (at == 0)
        return FolvarrReply(bytes, matched);
    if (at >= bytes.size())
        return FolvarrReply();
    return FolvarrReply(bytes.substr(at), matched);
}

quint32 FolvarrReply::dataLength() const
{
    return m_oBytes.size() >= kHeaderSize ? u32At(kLengthAt) : 0;
}

bool FolvarrReply::bComplete() const
{
    if (!m_bMatched || m_oBytes.size() < kHeaderSize + 2 || m_oBytes.front() != '$')
        return false;
    const quint32 length = dataLength();
    if (length > kMaxDataLength)
        return false;
    const std::size_t size = m_oBytes.size();
    return size >= kHeaderSize + length + 2 && m_oBytes.compare(size - 2, 2, kEndMark) == 0;
}

quint8 FolvarrReply::u8At(std::size_t offset) const
{
    return offset < m_oBytes.size() ? quint8(m_oBytes[offset]) : 0;
}

quint16 FolvarrReply::u16At(std::size_t offset) const
{
    if (offset + 2 > m_oBytes.size())
        return 0;
    return quint16(u8At(offset) | (u8At(offset + 1) << 8));
}

quint32 FolvarrReply::u32At(std::size_t offset) const
{
    if (offset + 4 > m_oBytes.size())
        return 0;
    return quint32(u16At(offset)) | (quint32(u16At(offset + 2)) << 16);
}

QString FolvarrReply::hexText() const
{
    Utils::FolvarrDataHeader header{std::string()};
    header.decode(m_oBytes);
    return header.hexReadAllParameters();
}

uint FolvarrReply::nHexLittleEndianToUInt(const QString& piece)
{
    if (piece.isEmpty() || piece.size() % 2 != 0)
        return 0;
    QString reversed;
    for (int at = piece.size() - 2; at >= 0; at -= 2)
        reversed += piece.mid(at, 2);
    bool ok = false;
    const uint value = reversed.toUInt(&ok, 16);
    return ok ? value : 0;
}

uint FolvarrReply::nHexAt(const QString& hex, int position, int count)
{
    if (position < 0 || count <= 0 || position + count > hex.size())
        return 0;
    return nHexLittleEndianToUInt(hex.mid(position, count));
}

} // namespace Core
} // namespace CorvelSensorPlugin

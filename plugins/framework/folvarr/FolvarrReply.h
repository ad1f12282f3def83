#pragma once

#include <QString>
#include <QtGlobal>
#include <string>

namespace CorvelSensorPlugin {
namespace Core {

// What arrived for one Folvarr request. A reply is the 28 bytes of header and command block, the
// data block whose length bytes 24 to 27 give (little-endian), and ".;"; a sensor may put a check
// word (XOR byte and 00) before its ".;". A reply ends at the first ".;" at or beyond 28 + data
// length + 2 bytes. It is used only when it is complete: a reply ended early is cut, and nothing
// of it counts.
class FolvarrReply
{
public:
    static constexpr std::size_t kHeaderSize = 28;
    static constexpr std::size_t kLengthAt = 24;
    // Where the data block begins (the block offsets of a reply's readers count from here).
    static constexpr std::size_t kBlockAt = kHeaderSize;
    // A data length beyond this is no reply's (a garbled length byte).
    static constexpr quint32 kMaxDataLength = 64 * 1024;
    // The least a reply holds besides its data (header and ".;"), and the bytes it ends on.
    static constexpr std::size_t kLeastOverhead = kHeaderSize + 2;
    static constexpr const char* kEndMark = ".;";

    FolvarrReply() = default;
    // bytes: what arrived; matched: the channel found "$" ... ".;" in time.
    FolvarrReply(std::string bytes, bool matched);
    // What arrived for the request command/subCommand: bytes 12 and 13 of a reply name the request
    // it answers. Whole replies at the front that name another request (late answers of an earlier
    // one) are no part of it and are passed over; when nothing else arrived, nothing was answered.
    static FolvarrReply oAnswerTo(const std::string& bytes, bool matched, quint8 command, quint8 subCommand);

    bool bArrived() const { return !m_oBytes.empty(); }
    bool bMatched() const { return m_bMatched; }
    // Matched, at least as long as its data length says, ending in ".;".
    bool bComplete() const;
    // Matched but shorter than its data length says.
    bool bCut() const { return m_bMatched && !bComplete(); }

    const std::string& bytes() const { return m_oBytes; }
    quint8 command() const { return u8At(12); }
    quint8 subCommand() const { return u8At(13); }
    // The data length the reply states (0 when too short to state one).
    quint32 dataLength() const;
    // The byte at offset of the reply (0 beyond its end).
    quint8 u8At(std::size_t offset) const;
    // The little-endian 16-bit and 32-bit numbers at offset (0 when they lie beyond the end).
    quint16 u16At(std::size_t offset) const;
    quint32 u32At(std::size_t offset) const;
    // The signed little-endian 32-bit number at offset (0 beyond the end).
    qint32 s32At(std::size_t offset) const { return qint32(u32At(offset)); }
    // An all-parameters reply (command 0x0A, sub-command 0x01) as lower-case hexadecimal digits,
    // two per byte from byte 0 on; empty for any other reply.
    QString hexText() const;

    // A piece of hex text read little-endian: its byte pairs in reverse order, parsed as one
    // hexadecimal number; empty or not hexadecimal text gives 0.
    static uint nHexLittleEndianToUInt(const QString& piece);
    // `count` characters of hex text from position read as above; a piece beyond the end reads 0.
    static uint nHexAt(const QString& hex, int position, int count);

private:
    std::string m_oBytes;
    bool m_bMatched = false;
};

} // namespace Core
} // namespace CorvelSensorPlugin

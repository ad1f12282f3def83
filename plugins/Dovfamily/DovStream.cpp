#include "DovStream.h"

#include "DovPacket.h"

namespace CorvelSensorPlugin {
namespace Core {

namespace {

const QByteArray kMark("TESK");
// The bytes needed to tell a start: the kind and the mark behind the product offset.
constexpr int kStartBytes = DovPacket::kProductOffset + 4;

} // namespace

int DovStream::nStart(int from) const
{
    int mark = m_oBuffer.indexOf(kMark, from + DovPacket::kProductOffset);
    while (mark >= 0) {
        const int at = mark - DovPacket::kProductOffset;
        const QByteArray kind = QByteArray::fromRawData(m_oBuffer.constData() + at, 4);
        const quint32 value = DovPacket::nKind(kind);
        if (value == DovPacket::kContinuousKind || value == DovPacket::kContinuousKindAlt)
            return at;
        mark = m_oBuffer.indexOf(kMark, mark + 1);
    }
    return -1;
}

void DovStream::vDrop(int count)
{
    if (count <= 0)
        return;
    m_oBuffer.remove(0, count);
    m_nUndecodable += count;
    m_nDropped += count;
}

QList<QByteArray> DovStream::oAppend(const QByteArray& bytes)
{
    QList<QByteArray> packets;
    m_oBuffer.append(bytes);
    while (m_oBuffer.size() >= kStartBytes) {
        const int start = nStart(0);
        if (start < 0) {
            // Keep a tail that may still become a start.
            vDrop(m_oBuffer.size() - (kStartBytes - 1));
            break;
        }
        vDrop(start);
        if (m_oBuffer.size() < kPacketSize)
            break;
        // A packet cut short by a new start is dropped up to that start.
        const int next = nStart(1);
        if (next > 0 && next < kPacketSize) {
            vDrop(next);
            continue;
        }
        packets.append(m_oBuffer.left(kPacketSize));
        m_oBuffer.remove(0, kPacketSize);
        m_nUndecodable = 0;
    }
    return packets;
}

void DovStream::vReset()
{
    m_oBuffer.clear();
    m_nUndecodable = 0;
}

} // namespace Core
} // namespace CorvelSensorPlugin

#pragma once

#include <QByteArray>
#include <QList>

namespace CorvelSensorPlugin {
namespace Core {

// Cuts the continuous measurement stream into whole packets, whatever the TCP segmentation. One
// rolling buffer: a packet starts where a continuous kind opens it and "TESK" stands at the
// product offset; bytes in front of a start are dropped. More than about two packets' worth of
// bytes without a whole packet means the stream is lost and wants a restart.
class DovStream
{
public:
    static constexpr int kPacketSize = 996;
    static constexpr int kLostAfter = 2 * kPacketSize;

    // Takes received bytes; returns the whole packets now complete, in order.
    QList<QByteArray> oAppend(const QByteArray& bytes);
    // True once more than kLostAfter bytes went by without a whole packet.
    bool bRestartWanted() const { return m_nUndecodable > kLostAfter; }
    // Forgets the buffer and the count of undecodable bytes (a new stream).
    void vReset();
    int nBuffered() const { return m_oBuffer.size(); }
    qint64 nDropped() const { return m_nDropped; }

private:
    // The first packet start at or after from; -1 when none can start there.
    int nStart(int from) const;
    void vDrop(int count);

    QByteArray m_oBuffer;
    int m_nUndecodable = 0;
    qint64 m_nDropped = 0;
};

} // namespace Core
} // namespace CorvelSensorPlugin

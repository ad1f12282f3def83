#pragma once

// Builds measurement packets of the networked laser sensors for tests: a 96-byte head with its
// little-endian fields and the samples behind it.
#include <QByteArray>
#include <QVector>

namespace DovPackets {

inline void vPut(QByteArray& packet, int offset, quint16 value)
{
    packet[offset] = char(value & 0xff);
    packet[offset + 1] = char(value >> 8);
}

inline void vPutText(QByteArray& packet, int offset, const QByteArray& text)
{
    packet.replace(offset, text.size(), text);
}

// A head of the given kind (0x4450 peak, 0x4470 / 0x4480 continuous) and size.
inline QByteArray oPacket(quint32 kind, int size, quint16 sampleCount, const QByteArray& product = "TESK1/50")
{
    QByteArray packet(size, '\0');
    for (int i = 0; i < 4; ++i)
        packet[i] = char((kind >> (8 * i)) & 0xff);
    vPutText(packet, 28, product);
    vPut(packet, 94, sampleCount);
    return packet;
}

// A whole continuous TESK packet of 150 records; record i is (seed + i, 2 × i, seed × 3 + i).
inline QByteArray oContinuous(quint16 seed)
{
    QByteArray packet = oPacket(0x4470, 996, 150);
    vPut(packet, 72, 30000);
    for (int i = 0; i < 150; ++i) {
        vPut(packet, 96 + 6 * i, quint16(seed + i));
        vPut(packet, 98 + 6 * i, quint16(2 * i));
        vPut(packet, 100 + 6 * i, quint16(seed * 3 + i));
    }
    return packet;
}

} // namespace DovPackets

#include "DovPacket.h"

#include <QStringList>

namespace CorvelSensorPlugin {
namespace Core {

quint16 DovPacket::nWord(const QByteArray& packet, int offset)
{
    if (offset < 0 || offset + 2 > packet.size())
        return 0;
    return quint16(quint8(packet.at(offset)) | (quint8(packet.at(offset + 1)) << 8));
}

quint32 DovPacket::nKind(const QByteArray& packet)
{
    if (packet.size() < 4)
        return 0;
    quint32 kind = 0;
    for (int i = 3; i >= 0; --i)
        kind = (kind << 8) | quint8(packet.at(i));
    return kind;
}

bool DovPacket::bIsMeasurement(const QByteArray& packet)
{
    if (packet.size() < kHeadSize)
        return false;
    const quint32 kind = nKind(packet);
    return kind == kPeakKind || kind == kContinuousKind || kind == kContinuousKindAlt;
}

QString DovPacket::oText(const QByteArray& packet, int offset, int width)
{
    if (offset < 0 || offset >= packet.size())
        return QString();
    const int end = qMin(packet.size(), offset + width);
    int stop = offset;
    while (stop < end && packet.at(stop) != '\0')
        ++stop;
    return QString::fromLatin1(packet.constData() + offset, stop - offset);
}

QString DovPacket::oVariant(const QString& product)
{
    return product.size() >= 5 ? product.mid(4, 1) : QString();
}

QString DovPacket::oProductName(const QString& product)
{
    return product.section(QLatin1Char('/'), 0, 0);
}

bool DovPacket::bParseFirmware(const QString& firmware, int* major, int* minor, int* patch)
{
    const QStringList parts = firmware.split(QLatin1Char('.'));
    if (parts.size() != 3)
        return false;
    bool okMinor = false;
    bool okPatch = false;
    const int newMinor = parts.at(1).toInt(&okMinor);
    const int newPatch = parts.at(2).toInt(&okPatch);
    if (!okMinor || !okPatch)
        return false;
    if (parts.at(0).size() > 1) {
        bool okMajor = false;
        const int newMajor = parts.at(0).mid(1).toInt(&okMajor);
        if (okMajor && major)
            *major = newMajor;
    }
    if (minor)
        *minor = newMinor;
    if (patch)
        *patch = newPatch;
    return true;
}

bool DovPacket::bIsTolkStatus(const QByteArray& packet)
{
    return packet.size() >= kTolkShortest && nWord(packet, 0) == kTolkMarker;
}

} // namespace Core
} // namespace CorvelSensorPlugin

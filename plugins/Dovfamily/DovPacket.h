#pragma once

#include <QByteArray>
#include <QString>

namespace CorvelSensorPlugin {
namespace Core {

// The binary packets of the networked laser sensors: the 96-byte head of peak and continuous
// measurement packets (little-endian fields), and the status packet of the "Tolk" model.
class DovPacket
{
public:
    static constexpr int kHeadSize = 96;
    static constexpr quint32 kPeakKind = 0x4450;
    static constexpr quint32 kContinuousKind = 0x4470;
    static constexpr quint32 kContinuousKindAlt = 0x4480;
    static constexpr int kProductOffset = 28;
    static constexpr int kProductWidth = 12;
    static constexpr int kSerialOffset = 40;
    static constexpr int kFirmwareOffset = 52;
    static constexpr int kFirmwareWidth = 14;
    static constexpr quint16 kTolkMarker = 0x2302;
    static constexpr int kTolkShortest = 25;

    // A head long enough to read and of a peak or continuous kind.
    static bool bIsMeasurement(const QByteArray& packet);
    static quint32 nKind(const QByteArray& packet);
    static quint16 nWord(const QByteArray& packet, int offset);

    // A zero-terminated text field (Latin-1); stops at the field's end or the packet's end.
    static QString oText(const QByteArray& packet, int offset, int width);
    static QString oProduct(const QByteArray& packet) { return oText(packet, kProductOffset, kProductWidth); }
    static QString oFirmware(const QByteArray& packet) { return oText(packet, kFirmwareOffset, kFirmwareWidth); }
    // The hardware variant: the fifth character of the product text; empty when it is shorter.
    static QString oVariant(const QString& product);
    // The product name before "/" of the product text.
    static QString oProductName(const QString& product);

    // "V5.3.1": exactly three parts split at "."; the first part without its first character is
    // the major number (only when that part has more than one character). False, and nothing
    // changed, for any other form.
    static bool bParseFirmware(const QString& firmware, int* major, int* minor, int* patch);

    // A "Tolk" status answer: long enough and opened by the marker 0x2302.
    static bool bIsTolkStatus(const QByteArray& packet);
};

} // namespace Core
} // namespace CorvelSensorPlugin

#pragma once

#include <QByteArray>
#include <QString>
#include <QVector>

namespace CorvelSensorPlugin {
namespace Core {

// The fields of a measurement packet's 96-byte head (little-endian, unsigned).
struct DovHead
{
    quint32 nKind = 0;
    QString oProduct;
    QString oSerial;
    QString oFirmware;
    quint16 nRangeStart = 0;
    quint16 nRangeSpan = 0;
    quint16 nLaserPower = 0;
    quint16 nMeasuringRate = 0;
    quint8 nTemperature = 0;
    quint8 nAlgorithm = 0;
    quint8 nRegulator = 0;
    quint8 nNoMeasurement = 0;
    quint8 nOutputStates = 0;
    quint16 nDistanceRaw = 0;
    quint16 nIntensityRaw = 0;
    quint16 nSampleCount = 0;

    bool bIsPeak() const;
    bool bIsContinuous() const;
};

// One record of a continuous packet in its 150-record layout.
struct DovRecord
{
    quint16 nDistanceRaw = 0;
    quint16 nIntensityRaw = 0;
    quint16 nEncoder = 0;
};

// The status answer of the "Tolk" model.
struct DovTolkStatus
{
    quint16 nProductVersion = 0;
    quint16 nSerialNumber = 0;
    quint16 nBeginRange = 0;
    quint16 nEndRange = 0;
    quint16 nMaxValueRaw = 0;
    quint16 nMinValueRaw = 0;
    quint8 nMaxIntensity = 0;
    quint8 nMinIntensity = 0;
    quint16 nDistanceRaw = 0;
    quint8 nIntensity = 0;
};

// Decodes the measurement packets of the networked laser sensors. Packets come from the network
// and are not trusted: texts stop at their field widths, sample counts are clamped to the bytes
// received, short packets are refused.
class DovMeasurement
{
public:
    static constexpr int kContinuousSize = 996;
    static constexpr int kRecordCount = 150;
    static constexpr int kDistanceCount = 450;
    static constexpr int kTolkSize = 461;

    // False (head untouched) for a packet shorter than the head or of no measurement kind.
    static bool bReadHead(const QByteArray& packet, DovHead* head);
    // The line profile behind a peak head: at most as many samples as the bytes hold.
    static QVector<quint16> oPeakProfile(const QByteArray& packet, const DovHead& head);
    // The records of a whole continuous packet in its 150-record layout; empty otherwise.
    static QVector<DovRecord> oRecords(const QByteArray& packet, const DovHead& head);
    // The distances of a whole continuous packet in its 450-value layout; empty otherwise.
    static QVector<quint16> oDistances(const QByteArray& packet, const DovHead& head);
    // False for answers shorter than the whole status or without the marker 0x2302.
    static bool bReadTolkStatus(const QByteArray& packet, DovTolkStatus* status);

    // raw / 65535 × scale in single precision (DOV and Tolk distances).
    static float fScaled(quint16 raw, float scale);
    // The TESK distance in mm: raw over the measuring range. A range span of 0 gives no distance.
    static bool bTeskDistance(quint16 raw, quint16 rangeStart, quint16 rangeSpan, float* distance);
    // The TESK intensity in %: raw / 16; above 100 it is 0 for exactly 2048 and 100 otherwise.
    static int nTeskIntensity(quint16 raw);
};

} // namespace Core
} // namespace CorvelSensorPlugin

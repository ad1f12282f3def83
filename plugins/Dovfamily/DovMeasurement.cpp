#include "DovMeasurement.h"

#include "DovPacket.h"

namespace CorvelSensorPlugin {
namespace Core {

namespace {

constexpr float kOneBy65535 = 1.5259022e-05f;

quint8 nByte(const QByteArray& packet, int offset)
{
    return offset < packet.size() ? quint8(packet.at(offset)) : 0;
}

} // namespace

bool DovHead::bIsPeak() const
{
    return nKind == DovPacket::kPeakKind;
}

bool DovHead::bIsContinuous() const
{
    return nKind == DovPacket::kContinuousKind || nKind == DovPacket::kContinuousKindAlt;
}

bool DovMeasurement::bReadHead(const QByteArray& packet, DovHead* head)
{
    if (!head || !DovPacket::bIsMeasurement(packet))
        return false;
    DovHead read;
    read.nKind = DovPacket::nKind(packet);
    read.oProduct = DovPacket::oProduct(packet);
    read.oSerial = DovPacket::oText(packet, DovPacket::kSerialOffset, DovPacket::kProductWidth);
    read.oFirmware = DovPacket::oFirmware(packet);
    read.nRangeStart = DovPacket::nWord(packet, 66);
    read.nRangeSpan = DovPacket::nWord(packet, 68);
    read.nLaserPower = DovPacket::nWord(packet, 70);
    read.nMeasuringRate = DovPacket::nWord(packet, 72);
    read.nTemperature = nByte(packet, 74);
    read.nAlgorithm = nByte(packet, 75);
    read.nRegulator = nByte(packet, 76);
    read.nNoMeasurement = nByte(packet, 78);
    read.nOutputStates = nByte(packet, 87);
    read.nDistanceRaw = DovPacket::nWord(packet, 88);
    read.nIntensityRaw = DovPacket::nWord(packet, 90);
    read.nSampleCount = DovPacket::nWord(packet, 94);
    *head = read;
    return true;
}

QVector<quint16> DovMeasurement::oPeakProfile(const QByteArray& packet, const DovHead& head)
{
    const int held = qMax(0, (packet.size() - DovPacket::kHeadSize) / 2);
    const int count = qMin(int(head.nSampleCount), held);
    QVector<quint16> samples;
    samples.reserve(count);
    for (int i = 0; i < count; ++i)
        samples.append(DovPacket::nWord(packet, DovPacket::kHeadSize + 2 * i));
    return samples;
}

QVector<DovRecord> DovMeasurement::oRecords(const QByteArray& packet, const DovHead& head)
{
    QVector<DovRecord> records;
    if (packet.size() < kContinuousSize || head.nSampleCount != kRecordCount)
        return records;
    records.reserve(kRecordCount);
    for (int i = 0; i < kRecordCount; ++i) {
        const int at = DovPacket::kHeadSize + 6 * i;
        records.append({DovPacket::nWord(packet, at), DovPacket::nWord(packet, at + 2),
                        DovPacket::nWord(packet, at + 4)});
    }
    return records;
}

QVector<quint16> DovMeasurement::oDistances(const QByteArray& packet, const DovHead& head)
{
    if (packet.size() < kContinuousSize || head.nSampleCount != kDistanceCount)
        return {};
    return oPeakProfile(packet.left(kContinuousSize), head);
}

bool DovMeasurement::bReadTolkStatus(const QByteArray& packet, DovTolkStatus* status)
{
    if (!status || packet.size() < kTolkSize || DovPacket::nWord(packet, 0) != DovPacket::kTolkMarker)
        return false;
    status->nProductVersion = DovPacket::nWord(packet, 4);
    status->nSerialNumber = DovPacket::nWord(packet, 6);
    status->nBeginRange = DovPacket::nWord(packet, 38);
    status->nEndRange = DovPacket::nWord(packet, 40);
    status->nMaxValueRaw = DovPacket::nWord(packet, 42);
    status->nMinValueRaw = DovPacket::nWord(packet, 44);
    status->nMaxIntensity = nByte(packet, 46);
    status->nMinIntensity = nByte(packet, 47);
    status->nDistanceRaw = DovPacket::nWord(packet, 60);
    status->nIntensity = nByte(packet, 460);
    return true;
}

float DovMeasurement::fScaled(quint16 raw, float scale)
{
    return float(raw) * kOneBy65535 * scale;
}

bool DovMeasurement::bTeskDistance(quint16 raw, quint16 rangeStart, quint16 rangeSpan, float* distance)
{
    if (rangeSpan == 0)
        return false;
    if (distance)
        *distance = fScaled(raw, float(rangeSpan)) + float(rangeStart);
    return true;
}

int DovMeasurement::nTeskIntensity(quint16 raw)
{
    const int percent = int(float(raw) * 100.0f * 0.000625f);
    if (percent > 100)
        return percent == 2048 ? 0 : 100;
    return percent;
}

} // namespace Core
} // namespace CorvelSensorPlugin

#pragma once

#include "DovEncoderAxis.h"
#include "DovMeasurement.h"
#include "DovModel.h"
#include "DovStream.h"

#include <QByteArray>
#include <QStringList>

namespace Utils {
namespace Charts {
class GenericChart;
}
}

namespace CorvelSensorPlugin {
namespace Core {

class DovLog;

// Puts the measurement packets of a connected sensor on its chart and into its measurement log:
// peak packets, the continuous stream (cut into packets whatever its segmentation) and the "Tolk"
// status. Each packet reaches the chart as one batch of appends and the log in one write.
class DovLiveData
{
public:
    DovLiveData(DovModel model, Utils::Charts::GenericChart* chart, DovLog* log);

    // While live data is off packets are decoded but neither drawn nor logged.
    void vSetLive(bool on) { m_bLive = on; }
    bool bLive() const { return m_bLive; }
    // Whether chart k's dock is shown: its samples are stored as valid only then ("TESK").
    void vSetPlotShown(int plot, bool shown);
    // The "TESK" intensity plot shows the line profile of the peak packet instead of a timeline.
    void vSetIntensityProfile(bool on) { m_bIntensityProfile = on; }
    // The "DOV" product names of the catalogue entry, and the Tolk distance scale.
    void vSetProductNames(const QStringList& names) { m_oProductNames = names; }
    void vSetTolkScale(int scale) { m_nTolkScale = scale; }
    DovEncoderAxis& encoder() { return m_oEncoder; }
    // The distance chart over the encoder starts again: no data, no wraps, the first counter
    // span with its major steps, no paging back or forth.
    void vResetEncoderChart();

    // A new connection: the next "TESK" packet sets the measuring range and the chart scales.
    void vStartConnection();
    // One packet (peak, continuous or the "Tolk" status); false when it is refused.
    bool bTakePacket(const QByteArray& packet, double timeValue = -1);
    // Bytes of the continuous stream; returns the number of packets decoded from them.
    int nTakeStream(const QByteArray& bytes, double timeValue = -1);
    // More undecodable stream bytes than about two packets: the stream wants a restart.
    bool bStreamLost() const { return m_oStream.bRestartWanted(); }
    void vResetStream() { m_oStream.vReset(); }

    // The output states of the last continuous packet (bits 0..3); -1 before the first.
    int nOutputStates() const { return m_nOutputStates; }
    int nMeasuringRate() const { return m_nMeasuringRate; }
    double dRangeStart() const { return m_nRangeStart; }
    double dRangeSpan() const { return m_nRangeSpan; }
    int nDovRange() const { return m_nDovRange; }
    qint64 nPackets() const { return m_nPackets; }

private:
    bool bTakeMeasurement(const QByteArray& packet, double timeValue);
    bool bTakeTolk(const QByteArray& packet);
    void vTakeFirstHead(quint16 rangeStart, quint16 rangeSpan);
    void vTakePeak(const QByteArray& packet, const DovHead& head);
    void vTakeContinuous(const QByteArray& packet, const DovHead& head, double timeValue);
    void vAppendEncoderDistance(double distance, quint16 count);
    void vKeepOneSpan(int recordsPerPacket);
    float fTeskDistance(quint16 raw) const;

    DovModel m_eModel;
    Utils::Charts::GenericChart* m_poChart;
    DovLog* m_poLog;
    DovStream m_oStream;
    DovEncoderAxis m_oEncoder;
    QStringList m_oProductNames;
    bool m_bLive = true;
    bool m_bShown[3] = {true, true, true};
    bool m_bIntensityProfile = false;
    bool m_bFirstHead = true;
    quint16 m_nRangeStart = 0;
    quint16 m_nRangeSpan = 100;
    int m_nDovRange = 50;
    int m_nTolkScale = 10000;
    int m_nMeasuringRate = 0;
    int m_nOutputStates = -1;
    qint64 m_nPackets = 0;
    // The records of the packets the history caps were set for (0: not set yet).
    int m_nCappedRecords = 0;
};

} // namespace Core
} // namespace CorvelSensorPlugin

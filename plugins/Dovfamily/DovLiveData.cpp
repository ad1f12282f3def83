#include "DovLiveData.h"

#include "DovLog.h"
#include "DovPacket.h"
#include "utils/charts/ValueOverTime.h"
#include "utils/charts/generic/GenericChart.h"

#include <QDateTime>

namespace CorvelSensorPlugin {
namespace Core {

namespace {

const double kNoExtra = -65000;

// Opens a batch of chart appends and closes it however the scope is left.
class ChartBatch
{
public:
    explicit ChartBatch(Utils::Charts::GenericChart* chart)
        : m_poChart(chart)
    {
        m_poChart->vBeginBatch();
    }
    ~ChartBatch() { m_poChart->vEndBatch(); }
    ChartBatch(const ChartBatch&) = delete;
    ChartBatch& operator=(const ChartBatch&) = delete;

private:
    Utils::Charts::GenericChart* m_poChart;
};

} // namespace

DovLiveData::DovLiveData(DovModel model, Utils::Charts::GenericChart* chart, DovLog* log)
    : m_eModel(model)
    , m_poChart(chart)
    , m_poLog(log)
{
}

void DovLiveData::vSetPlotShown(int plot, bool shown)
{
    if (plot >= 0 && plot < 3)
        m_bShown[plot] = shown;
}

void DovLiveData::vStartConnection()
{
    m_bFirstHead = true;
    m_nOutputStates = -1;
    m_oStream.vReset();
    m_oEncoder.vReset();
}

int DovLiveData::nTakeStream(const QByteArray& bytes, double timeValue)
{
    int decoded = 0;
    for (const QByteArray& packet : m_oStream.oAppend(bytes)) {
        if (bTakePacket(packet, timeValue))
            ++decoded;
    }
    return decoded;
}

bool DovLiveData::bTakePacket(const QByteArray& packet, double timeValue)
{
    if (m_eModel == DovModel::Tolk)
        return bTakeTolk(packet);
    return bTakeMeasurement(packet, timeValue);
}

bool DovLiveData::bTakeTolk(const QByteArray& packet)
{
    DovTolkStatus status;
    if (!DovMeasurement::bReadTolkStatus(packet, &status))
        return false;
    ++m_nPackets;
    if (!m_bLive)
        return true;
    ChartBatch batch(m_poChart);
    m_poChart->vAppendData(0, status.nIntensity);
    m_poChart->vAppendData(1, DovMeasurement::fScaled(status.nDistanceRaw, float(m_nTolkScale)));
    return true;
}

bool DovLiveData::bTakeMeasurement(const QByteArray& packet, double timeValue)
{
    DovHead head;
    if (!DovMeasurement::bReadHead(packet, &head))
        return false;
    if (m_eModel == DovModel::Dov) {
        // The product text is "<name>/<range>": the name must be one of the entry's products.
        const int slash = head.oProduct.indexOf(QLatin1Char('/'));
        const QString name = slash < 0 ? head.oProduct : head.oProduct.left(slash);
        if (!m_oProductNames.contains(name))
            return false;
        const int range = slash < 0 ? 0 : head.oProduct.mid(slash + 1).toInt();
        if (range != m_nDovRange) {
            m_poChart->setScale(1, 0, range);
            m_nDovRange = range;
        }
    }
    if (m_eModel == DovModel::Tesk && m_bFirstHead) {
        if (head.nRangeSpan == 0)
            return false;
        vTakeFirstHead(head.nRangeStart, head.nRangeSpan);
    }
    ++m_nPackets;
    if (head.bIsPeak())
        vTakePeak(packet, head);
    else
        vTakeContinuous(packet, head, timeValue);
    return true;
}

void DovLiveData::vTakeFirstHead(quint16 rangeStart, quint16 rangeSpan)
{
    m_nRangeStart = rangeStart;
    m_nRangeSpan = rangeSpan;
    m_poChart->setScale(3, rangeStart - 2.0, double(rangeStart) + rangeSpan + 2.0);
    m_poChart->setTimelineScale(0, rangeStart + rangeSpan + rangeSpan * 0.5);
    m_bFirstHead = false;
}

float DovLiveData::fTeskDistance(quint16 raw) const
{
    float distance = 0;
    DovMeasurement::bTeskDistance(raw, m_nRangeStart, m_nRangeSpan, &distance);
    return distance;
}

void DovLiveData::vTakePeak(const QByteArray& packet, const DovHead& head)
{
    if (!m_bLive)
        return;
    ChartBatch batch(m_poChart);
    const QDateTime now = QDateTime::currentDateTime();
    if (m_eModel != DovModel::Tesk) {
        const double distance =
            head.nNoMeasurement == 0 ? DovMeasurement::fScaled(head.nDistanceRaw, float(m_nDovRange)) : 0.0;
        m_poChart->vAppendData(1, distance);
        m_poChart->vAppendData(0, head.nIntensityRaw);
        return;
    }
    const int intensity = DovMeasurement::nTeskIntensity(head.nIntensityRaw);
    vKeepOneSpan(1);
    m_poChart->vAppendData(0, head.nTemperature, m_bShown[0]);
    m_nMeasuringRate = head.nMeasuringRate;
    m_poChart->vAppendData(2, m_nMeasuringRate, m_bShown[2]);
    QVector<quint16> profile;
    if (m_bIntensityProfile) {
        profile = DovMeasurement::oPeakProfile(packet, head);
        if (!profile.isEmpty()) {
            Utils::ValueOverTime series;
            for (int i = 0; i < profile.size(); ++i)
                series.vAppend(profile.at(i), i + 1);
            m_poChart->vSetMyData(1, series);
        }
    } else {
        m_poChart->vAppendData(1, intensity, m_bShown[1], m_nMeasuringRate, true);
    }
    const float distance = fTeskDistance(head.nDistanceRaw);
    m_poChart->vAppendData(3, distance);
    if (m_poLog) {
        m_poLog->vCheckSize();
        // The line profile is logged sample by sample; over time, the intensity.
        if (m_bIntensityProfile)
            m_poLog->vWrite(DovLog::oProfileLines(now, head.nTemperature, m_nMeasuringRate, profile, distance));
        else
            m_poLog->vWrite(DovLog::oRecordLines(now, head.nTemperature, m_nMeasuringRate, {{intensity, distance, 0}},
                                                 false));
    }
}

void DovLiveData::vTakeContinuous(const QByteArray& packet, const DovHead& head, double timeValue)
{
    m_nOutputStates = head.nOutputStates & 0x0f;
    if (!m_bLive || m_eModel != DovModel::Tesk)
        return;
    ChartBatch batch(m_poChart);
    const QDateTime now = QDateTime::currentDateTime();
    m_poChart->vAppendData(0, head.nTemperature, m_bShown[0]);
    m_nMeasuringRate = head.nMeasuringRate;
    m_poChart->vAppendData(2, m_nMeasuringRate, m_bShown[2]);
    const bool encoderAxis = m_oEncoder.eMode() != DovEncoderAxis::TimeAxis;

    const QVector<DovRecord> records = DovMeasurement::oRecords(packet, head);
    if (!records.isEmpty()) {
        vKeepOneSpan(records.size());
        QVector<DovLog::Record> lines;
        lines.reserve(records.size());
        for (const DovRecord& record : records) {
            const float distance = fTeskDistance(record.nDistanceRaw);
            const int intensity = DovMeasurement::nTeskIntensity(record.nIntensityRaw);
            m_poChart->vAppendData(1, intensity, m_bShown[1], m_nMeasuringRate, true);
            if (encoderAxis)
                vAppendEncoderDistance(distance, record.nEncoder);
            else
                m_poChart->vAppendDataRealTime(3, distance, timeValue, true, kNoExtra, false, -1);
            lines.append({intensity, distance, m_oEncoder.dLastPosition()});
        }
        if (m_poLog) {
            m_poLog->vCheckSize();
            m_poLog->vWrite(DovLog::oRecordLines(now, head.nTemperature, m_nMeasuringRate, lines, encoderAxis));
        }
        return;
    }
    const QVector<quint16> raw = DovMeasurement::oDistances(packet, head);
    if (!raw.isEmpty())
        vKeepOneSpan(raw.size());
    QVector<double> distances;
    distances.reserve(raw.size());
    for (quint16 value : raw) {
        const float distance = fTeskDistance(value);
        m_poChart->vAppendData(3, distance);
        distances.append(distance);
    }
    if (m_poLog && !distances.isEmpty()) {
        m_poLog->vCheckSize();
        m_poLog->vWrite(DovLog::oDistanceLines(now, head.nTemperature, m_nMeasuringRate, distances));
    }
}

void DovLiveData::vKeepOneSpan(int recordsPerPacket)
{
    // The temperature and the rate come once a packet, the distances once a record. With the
    // chart's one cap for all, the temperature and rate plots (and the timeline, which follows
    // the temperature) would reach back as many times further than the distances as a packet
    // has records (75 minutes against 30 s at the top rate), and the memory would grow for over
    // an hour. Capped at the distances' cap over the records per packet, they keep the span of
    // time the distances keep: the stretch the user can page back to with the measurement drawn.
    if (recordsPerPacket == m_nCappedRecords || recordsPerPacket < 1)
        return;
    m_nCappedRecords = recordsPerPacket;
    const int kept = (m_poChart->nHistoryLimit(3) + recordsPerPacket - 1) / recordsPerPacket;
    m_poChart->setHistoryLimit(0, kept);
    m_poChart->setHistoryLimit(2, kept);
}

void DovLiveData::vResetEncoderChart()
{
    m_poChart->clear(3);
    m_oEncoder.vReset();
    m_poChart->vTimelineButtonsEnablePrev(3, false);
    m_poChart->vTimelineButtonsEnableNext(3, false);
    const DovEncoderAxis::Page page = m_oEncoder.oHomePage(m_poChart->plotWidth(3));
    m_poChart->setPlotAxisScale(3, 0.0, page.dUpper - page.dLower, page.dMajorStep);
}

void DovLiveData::vAppendEncoderDistance(double distance, quint16 count)
{
    double x = 0;
    switch (m_oEncoder.eAdd(count, &x)) {
    case DovEncoderAxis::Restarted:
        m_poChart->clear(3);
        m_poChart->replotChart(3);
        break;
    case DovEncoderAxis::Wrapped:
        if (m_oEncoder.bFollow()) {
            const DovEncoderAxis::Page page = m_oEncoder.oFollowPage(m_poChart->plotWidth(3));
            m_poChart->vTimelineButtonsEnablePrev(3, true);
            m_poChart->setPlotAxisScale(3, page.dLower, page.dUpper, page.dMajorStep);
        }
        break;
    case DovEncoderAxis::None:
        break;
    }
    m_poChart->vAppendDataNoTime(3, distance, x);
}

} // namespace Core
} // namespace CorvelSensorPlugin

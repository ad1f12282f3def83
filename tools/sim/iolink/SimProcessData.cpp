#include "SimProcessData.h"

#include <cmath>

SimProcessData::SimProcessData(const SimDeviceModel& model)
    : m_oSettings(model.m_oProcessData)
    , m_oProfile(model.m_oProfile)
    , m_nStatus(model.m_oProcessData.nStatus)
{
}

void SimProcessData::vSetFixedDistance(quint32 raw)
{
    m_bFixed = true;
    m_nFixed = raw;
    m_dFixedMm = -1.0;
}

qint32 SimProcessData::nDistance(qint64 elapsedMs) const
{
    if (m_bFixed)
        return qint32(m_nFixed);
    if (m_dFixedMm >= 0.0)
        return qint32(std::lround(m_dFixedMm * m_oSettings.dUnitsPerMm));
    // Up from "from" to "to" in half a period, then down again.
    const int period = m_oSettings.nPeriodMs;
    const double phase = double(elapsedMs % period) / period;
    const double share = phase < 0.5 ? 2.0 * phase : 2.0 * (1.0 - phase);
    const double mm = m_oSettings.dFrom + (m_oSettings.dTo - m_oSettings.dFrom) * share;
    return qint32(std::lround(mm * m_oSettings.dUnitsPerMm));
}

QByteArray SimProcessData::oPollData(qint64 elapsedMs) const
{
    qint32 distance = nDistance(elapsedMs);
    if (m_bInches && !m_bFixed)
        distance = qint32(std::lround(distance / m_oSettings.dUnitsPerMm / 25.4 * m_oSettings.dUnitsPerInch));
    return m_oSettings.oLead + SimDeviceModel::oNumber(distance, m_oSettings.nDistanceBytes) + m_oSettings.oSpare
        + QByteArray(1, char(m_nStatus));
}

QVector<double> SimProcessData::oCalibrationTable(quint64 v1, qint32 v2, qint64 v3, qint32 v4, int entries)
{
    constexpr double Scale = 4194304.0;  // 2^22
    QVector<double> table(entries);
    double previous = -1.0;
    for (int i = 0; i < entries; ++i) {
        const double denominator = double(v4) * i + double(v3) / Scale;
        if (denominator > 0)
            previous = (double(v2) * i + double(v1) / Scale) / denominator * 0.000001;
        table[i] = previous;
    }
    return table;
}

QByteArray SimProcessData::oProfile(double distanceMm, const QVector<double>& table) const
{
    const SimDeviceModel::Profile& p = m_oProfile;
    int peak = -1;
    double best = 0.0;
    for (int i = 0; i < qMin(p.nSamples, table.size()); ++i) {
        const double gap = std::fabs(table.at(i) - distanceMm);
        if (table.at(i) > 0 && (peak < 0 || gap < best)) {
            peak = i;
            best = gap;
        }
    }
    // Header: sample count, peak sample, distance in 0.001 mm, rest zero.
    QByteArray bytes = SimDeviceModel::oNumber(p.nSamples, 2) + SimDeviceModel::oNumber(peak, 2)
        + SimDeviceModel::oNumber(qint64(std::lround(distanceMm * 1000.0)), 4);
    bytes = bytes.leftJustified(p.nHeaderBytes, '\0', true);
    for (int i = 0; i < p.nSamples; ++i) {
        const int ripple = (i * 37) % 7 - 3;
        const double x = peak < 0 ? 1e9 : (i - peak) / p.dWidth;
        const int sample = qBound(-128, int(std::lround(p.nHeight * std::exp(-x * x))) + ripple, 127);
        bytes.append(char(sample));
    }
    return bytes.leftJustified(p.nChunks * p.nChunkBytes, '\0', true);
}

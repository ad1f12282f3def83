#pragma once

#include "SimDeviceModel.h"

#include <QByteArray>
#include <QVector>

// The live side of a simulated sensor: the distance that runs up and down over time, the
// status byte, the poll answer's data and the signal profile that goes with the distance.
class SimProcessData
{
public:
    explicit SimProcessData(const SimDeviceModel& model);

    // Distance bytes fixed to a 32-bit value (special codes among them), or back to the run.
    void vSetFixedDistance(quint32 raw);
    void vClearFixedDistance() { m_bFixed = false; m_dFixedMm = -1.0; }
    // The distance held at a length in millimetres, sent in the sensor's unit.
    void vSetFixedMillimetres(double mm) { m_bFixed = false; m_dFixedMm = mm; }
    void vSetStatus(quint8 status) { m_nStatus = status; }
    // In inches the poll answer carries the running (or held) distance in inch units; fixed
    // distance bytes go out as they are.
    void vSetInches(bool inches) { m_bInches = inches; }

    // The distance in 0.001 mm at elapsedMs since the start.
    qint32 nDistance(qint64 elapsedMs) const;
    // Data bytes of the poll answer: lead, distance (big-endian), spare, status.
    QByteArray oPollData(qint64 elapsedMs) const;

    // The 1024-entry table of distances (mm) that the profile samples stand for.
    static QVector<double> oCalibrationTable(quint64 v1, qint32 v2, qint64 v3, qint32 v4, int entries);
    // Header and samples of one profile (chunks x chunkBytes bytes): a peak at the sample whose
    // table entry is nearest distanceMm over a low, fixed ripple.
    QByteArray oProfile(double distanceMm, const QVector<double>& table) const;

private:
    SimDeviceModel::ProcessData m_oSettings;
    SimDeviceModel::Profile m_oProfile;
    bool m_bFixed = false;
    quint32 m_nFixed = 0;
    quint8 m_nStatus = 0;
    bool m_bInches = false;
    double m_dFixedMm = -1.0;
};

#pragma once

#include "plugins/IoLinkCastofamily/protocol/CastoDecoder.h"
#include "plugins/IoLinkCastofamily/protocol/CastoQuerySchedule.h"
#include "plugins/IoLinkCastofamily/protocol/CastoVariant.h"
#include "plugins/framework/iolink/IoLinkChartWindow.h"

#include <QString>
#include <QVector>

namespace CorvelSensorPlugin {
namespace Core {

// The Casto sensor window: the kit's IO-Link chart window with the distance, intensity and
// received-signal plots of a laser sensor. Connected, it identifies the sensor by its product
// code, takes the variant's ranges from the catalogue and polls the process data every 55 ms on
// the Casto countdown.
class SensorWindow : public IoLinkChartWindow
{
    Q_OBJECT
public:
    explicit SensorWindow(const Morlix::SensorBasic& sensor);

    ChartSettingsFile::Profile oSettingsProfile() override;

    const QString& oProductName() const { return m_oProductName; }
    const CastoVariant::Result& oVariant() const { return m_oVariant; }
    double dMaxRange() const { return m_oVariant.dMaxRange; }
    CastoDecoder::Layout eLayout() const;
    // The measurement unit the value row shows (0 mm, 1 none, 2 with intensity, 3 with a second value).
    void vSetMeasurementUnit(int unit) { m_nMeasurementUnit = unit; }

    // The answers of the query, decoded into the rows and plots.
    void vShowProcessData(const QString& hex);
    void vShowExposureTime(const QString& hex);
    // The collected parts of the received-signal curve over the calibration table's distances.
    void vShowSignalCurve(const QString& hex);
    const QVector<double>& oCalibrationTable() const { return m_oCalibrationTable; }

protected:
    ChartProfile oChartProfile() const override;
    void vTreeNodeBuilt(QtProperty* property, const Tree& node, const QString& type) override;
    void vTreeNodeRetranslated(QtProperty* property, const Tree& node, const QString& type) override;

    // Fractional parameters are stored in micrometres.
    double dScale(const QString& id) const override;
    bool bIdentifySensor() override;
    void vSensorIdentified() override;
    void vRestartQueryCountdown() override { m_oSchedule.vSetSelector(CastoQuerySchedule::InitialSelector); }
    void vBeforeAutoConnect() override { m_oSchedule.vSetObjectInfo(0); }
    IoLinkQueryCycle::Request oNextRequest() override { return m_oSchedule.oNextRequest(); }
    bool bAnswerFits(const QByteArray& answer) const override { return m_oSchedule.bAnswerFits(answer); }
    void vTakeAnswer(const QByteArray& answer) override;
    // The measurement unit and the object information follow the tree after reads and writes.
    void vAfterReadAll() override { vFollowModes(); }
    void vApplyWriteRules(QtProperty*) override { vFollowModes(); }

private:
    // "um" in a caption becomes the micro sign.
    void vRewriteUnit(QtProperty* property);
    void vApplySensorRanges();
    void vFollowModes();

    CastoQuerySchedule m_oSchedule;
    QVector<double> m_oCalibrationTable;
    CastoVariant::Result m_oVariant;
    QString m_oProductName;
    int m_nMeasurementUnit = 0;
    bool m_bSpecialValueShown = false;
};

} // namespace Core
} // namespace CorvelSensorPlugin

#pragma once

#include "plugins/IoLinkEskarfamily/EskarOutputRules.h"
#include "plugins/IoLinkEskarfamily/EskarWriteConversion.h"
#include "plugins/IoLinkEskarfamily/protocol/EskarModelOptions.h"
#include "plugins/IoLinkEskarfamily/protocol/EskarQuerySchedule.h"
#include "plugins/framework/core/LayoutByValue.h"
#include "plugins/framework/iolink/IoLinkChartWindow.h"

#include <QString>
#include <QStringList>
#include <QVector>
#include <vector>

class QTimer;
class QTreeWidgetItem;

namespace CorvelSensorPlugin {
namespace Core {

class EskarValueCodec;

// The Eskar sensor window: the chart window with the Distance (0) and Signal (1) charts of a
// laser distance sensor, its measuring-range limits and its parameter rules. Connected, it
// identifies the model, reads its calibration table and parameters through the IO-Link exchange
// and polls the process data every 55 ms on the query schedule.
class SensorWindow : public IoLinkChartWindow
{
    Q_OBJECT
public:
    explicit SensorWindow(const Morlix::SensorBasic& sensor);

    double dMaximumRange() const { return m_dMaximumRange; }
    double dMinimumRange() const { return m_dMinimumRange; }

    // Connection: after the kit's check, the identity (the product name matches the sensor),
    // then the model options and the calibration table.
    bool bIdentifySensor() override;
    void vReadCalibrationTable();
    void vApplySensorRanges();
    // The threshold and hysteresis names of both outputs end in the window's unit (" (mm)").
    void vUpdateThresholdUnits();

    const QString& oProductName() const { return m_oProductName; }
    const QString& oModelCode() const { return m_oModelCode; }
    const QVector<double>& oCalibrationTable() const { return m_oCalibrationTable; }
    const EskarModelOptions::Options& oModelOptions() const { return m_oOptions; }

public slots:
    // The calibration protocol: the linearity deviation over the model's measuring range, handed
    // to the PDF writer (which asks for the file).
    void vPrintDocument();
    void refreshPDF();

protected slots:
    void resetIndependentPlotSlot(int chart) override;
    void vZommResetForNoiseLine();

protected:
    // The chart and docks of the window (EskarChartProfile) and the scales and marks of its plots.
    ChartProfile oChartProfile() const override;
    // The calibration page of the models with a linearity record.
    bool bHasCalibrationProtocol() const override { return true; }
    void vConfigurePlots() override;
    void changeEvent(QEvent* event) override;
    void vTreeLoaded() override;
    void vWriteChartThreshold(unsigned int chart, unsigned int index, double value) override;
    void vUpdateCalibrationAction();

    void vSetCoupledRanges();

    // The kit's hooks: the model after the identification, the Eskar read rule, the model's
    // limits around a read-all, what write-all leaves out, the rules after writes.
    void vSensorIdentified() override;
    bool bTakeReading(QtProperty* property, const IoLinkFrame::Address& address,
                      const IoLinkAnswer::Fetched& fetched) override;
    void vBeforeReadAll() override { vSetCoupledRanges(); }
    void vAfterReadAll() override;
    void vAfterReadAction() override;
    bool bWrittenByWriteAll(const QString& id) const override;
    void vAfterWriteAllToSensor() override;
    void vApplyRules() override { vUpdateOutputDependencies(QString()); }
    void vAfterWrite(QtProperty* property, qint64 number) override;
    void vRestartQueryCountdown() override { m_oSchedule.vSetSelector(EskarQuerySchedule::InitialSelector); }
    void vBeforeAutoConnect() override { m_oSchedule.vSetObjectInfo(0); }
    void vWentOffline() override;
    void vAfterFactoryReset() override { vUpdateObjectInfoCharts(); }

    void vShowProcessData(const QString& hex);
    void vShowExposureTime(const QString& hex);
    void vShowSignalProfile(const QString& hex);

    // == Output and pin-function rules, simulation settings ==
public:
    // The settings the current modes use, the marks of the output in the output combo, the
    // simulation settings, the detection range and the coupled modes (EskarOutputRules). The id
    // is not used: every run derives all rules. Ends with the value handlers connected.
    void vUpdateOutputDependencies(const QString& id);
    void vUpdateSensorModeCoupling();
    void vApplyDetectionRange();
    // The simulation settings' ranges, shown while testMode (EskarSimulationSettings).
    void vUpdateSimulationSettings(bool testMode);
    // The Signal chart restarts empty; its docks follow the object-info mode (0 hidden, 1 shown).
    void vUpdateObjectInfoCharts();
    // Tool tip of column 0 of the process-data row.
    void vSetItemToolTip(int row, const QString& text);
    // Follow-up rules of one property the send path has written (the tree holds its value).
    void vApplyWriteRules(QtProperty* property) override;
    // "ErrorWarning1" ... "ErrorWarning4": the text of the chosen item on process-data row 6 ... 9.
    void vShowErrorWarningToolTip(QtProperty* property);
    // The teach points of an analogue characteristic: which of them the model's teach mode shows,
    // their ranges and the Distance chart's scale between the 0 V and the 10 V distance.
    void vUpdateAnalogPoints();
    // The last accepted "DetectionRangeNear" and "DetectionRangeFar".
    double dDetectionRangeNear() const { return m_oDetectionRange.dNear; }
    double dDetectionRangeFar() const { return m_oDetectionRange.dFar; }

protected slots:
    // The index is not used: the rules read the combo themselves.
    void slotCurrentOutputChanged(int index) override;

protected:
    // Edits the send path keeps in the tree (offline, read mode or outside write mode).
    void vApplyKeptEditRules(const QList<QPair<QtProperty*, QVariant>>& changes) override;
    void vApplyOfflineEditRules(QtProperty* property) override;
    // The output combo shows the output of an edited property.
    void vFollowEditedOutput(const QString& id);
    EskarOutputRules::DetectionRange m_oDetectionRange;


    // == Write conversions, teach read-back and the output byte ==
protected:
    EskarWriteConversion::Context oWriteContext() const;
    // The tree changes of a value's conversion (clamped values, limits, neighbours): the codec's
    // conversion, whose number the write that follows sends.
    void vApplyConversion(QtProperty* property, const QVariant& value,
                          const IoLinkValueCodec::Encoded& encoded) override;
    // The family's value codec (the session exchange owns it).
    const EskarValueCodec* m_poCodec = nullptr;
    // "DetectionRangeNear" at or beyond the far value (or the reverse) goes back to its accepted
    // value with nothing scheduled; true when refused.
    bool bRefuseEdit(QtProperty* property, const QVariant& value) override;
    int m_nTeachLockBits = 0;

protected slots:
    // The teach timer's expiry: reads the values the sensor taught itself into the tree.
    void slotUpdatingTeachValues();

public:
    // The output read-back ("SwitchingThresholdA1"/"A2", or the pin function set to 4) and the
    // reference read-back.
    void vReadTeachedOutput(const QString& switchingThresholdId);
    void vReadTeachedReference();
    QTimer* teachTimer() const { return m_poTeachTimer; }

    // The Eskar settings files: the plug-in's id, the Distance samples as "chartdata", every
    // entry but the laser class and the read-only texts.
    ChartSettingsFile::Profile oSettingsProfile() override;

public slots:
    // The process-data dock's itemClicked: the ticked output rows as the output byte to the sensor.
    void updateCheckState(QTreeWidgetItem* item, int column);

protected:
    // After a write of id with the device number: the teach timer or the output read-back.
    void vTeachFollowUp(const QString& id, qint64 number);
    // The window as the teach read-back sees it (SensorWindow.cpp).
    class CommandHost;
    QTimer* m_poTeachTimer = nullptr;

    double m_dMaximumRange = 1010.0;
    double m_dMinimumRange = 50.0;
    QString m_oModelCode;            // three characters of the product name; empty until identified
    std::vector<short> m_oLinearity; // start, end, step (mm), then one deviation (um) per position
    QString m_oSerialNumber;
    QString m_oSensorNumber;

    QString m_oProductName;
    QVector<double> m_oCalibrationTable;
    EskarModelOptions::Options m_oOptions;
    EskarQuerySchedule m_oSchedule;
    // The chart docks follow the object-info mode when it changes.
    LayoutByValue m_oObjectDocks;

    // The query cycle's requests on the Eskar schedule table and its answers to the displays.
    IoLinkQueryCycle::Request oNextRequest() override { return m_oSchedule.oNextRequest(); }
    bool bAnswerFits(const QByteArray& answer) const override { return m_oSchedule.bAnswerFits(answer); }
    void vTakeAnswer(const QByteArray& answer) override;
};

} // namespace Core
} // namespace CorvelSensorPlugin

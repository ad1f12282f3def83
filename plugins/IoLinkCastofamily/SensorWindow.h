#pragma once

#include "plugins/IoLinkCastofamily/protocol/CastoDecoder.h"
#include "plugins/IoLinkCastofamily/protocol/CastoItemLists.h"
#include "plugins/IoLinkCastofamily/protocol/CastoOutputRules.h"
#include "plugins/IoLinkCastofamily/protocol/CastoQuerySchedule.h"
#include "plugins/IoLinkCastofamily/protocol/CastoRawValue.h"
#include "plugins/IoLinkCastofamily/protocol/CastoVariant.h"
#include "plugins/framework/iolink/IoLinkChartWindow.h"
#include "plugins/framework/iolink/IoLinkServiceFrames.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>

class QTimer;
class QTreeWidgetItem;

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
    // The reduced variant (from the product code or an opened settings file).
    bool bReduced() const { return m_oVariant.bReduced; }
    bool bAnalog() const { return m_oVariant.bAnalog; }
    // The teach read-back waiting for its timer.
    bool bTeachPending() const;

public slots:
    // A click in the process-data dock: the output rows' byte to the sensor; a teach request
    // reads the taught values back.
    void updateCheckState(QTreeWidgetItem* item, int column);

protected:
    // At the send delay's end the chart shows the output of the edited entry, then the kit's rules.
    bool bBeforeSendingEdits(const Changes& changes) override;
    ChartProfile oChartProfile() const override;
    void vTreeNodeBuilt(QtProperty* property, const Tree& node, const QString& type) override;
    void vTreeNodeRetranslated(QtProperty* property, const Tree& node, const QString& type) override;

    bool bIdentifySensor() override;
    void vSensorIdentified() override;
    void vRestartQueryCountdown() override { m_oSchedule.vSetSelector(CastoQuerySchedule::InitialSelector); }
    void vBeforeAutoConnect() override { m_oSchedule.vSetObjectInfo(0); }
    IoLinkQueryCycle::Request oNextRequest() override { return m_oSchedule.oNextRequest(); }
    bool bAnswerFits(const QByteArray& answer) const override { return m_oSchedule.bAnswerFits(answer); }
    void vTakeAnswer(const QByteArray& answer) override;
    // The measurement unit and the object information follow the tree after reads and writes.
    // The limits of the thresholds from the variant's range table, then the rules.
    void vAfterReadAll() override;
    bool bHasParameter(const QString& id) const override;
    int nExtraPolls(const QString& id) const override { return CastoRawValue::nExtraPolls(id); }
    void vApplyWriteRules(QtProperty* property) override;
    // An error output's item is the tool tip of its process-data row.
    void vApplyConversion(QtProperty* property, const QVariant& value,
                          const IoLinkValueCodec::Encoded& encoded) override;

    void vApplyKeptEditRules(const QList<QPair<QtProperty*, QVariant>>& changes) override;
    void vApplyOfflineEditRules(QtProperty*) override { vApplyOutputRules(); }

    // The reading of the Casto raw values (CastoRawValue): decimals, kept fractions, status
    // words, item remaps; their write conversion is CastoValueCodec's.
    bool bTakeReading(QtProperty* property, const IoLinkFrame::Address& address,
                      const IoLinkAnswer::Fetched& fetched) override;
    // The detection window stays open (near below far); a status flag writes its mask's word;
    // command buttons run their command.
    bool bRefuseEdit(QtProperty* property, const QVariant& value) override;
    bool bWrittenByWriteAll(const QString& id) const override;
    // A teach button's write starts the read-back timer.
    void vAfterWrite(QtProperty* property, qint64 number) override;
    void vApplyRules() override;
    // A dragged threshold (distance plot) or detection-window mark (signal curve) is written at
    // once into its parameter.
    void vWriteChartThreshold(unsigned int chart, unsigned int index, double value) override;
    void slotCurrentOutputChanged(int index) override;
    // A language change rebuilds the item lists from the catalogue: the variant's lists follow.
    void changeEvent(QEvent* event) override;

private slots:
    // The teach timer: the values the sensor taught itself are read back.
    void vReadTaughtValues();

private:
    // A device command of a button; false (after telling the user) when the sensor refused it.
    bool bRunCommand(IoLinkServiceFrames::SystemCommand command);
    void vReadBack(const QStringList& ids);
    // The variant of an opened settings file.
    void vTakeFileVariant(const QHash<QString, QString>& attributes);
    void vSetModelSettingsVisible(bool visible);
    // The entries the tree's values and the variant show (CastoOutputRules); sends nothing.
    void vApplyOutputRules();
    // The marks of the shown output's thresholds and of the detection window, from the tree.
    void vDrawChartMarks();
    // The output the output combo shows: 1 or 2.
    int nShownOutput() const;
    // The last detection window the sensor holds (or the tree got from a file).
    void vKeepDetectionWindow();
    // "um" in a caption becomes the micro sign.
    void vRewriteUnit(QtProperty* property);
    void vApplySensorRanges();
    // The pin-function and teach-mode lists of the variant (CastoItemLists); sends nothing.
    void vApplyOutputItemLists();
    void vFollowModes();
    void vShowErrorOutputToolTip(QtProperty* property, int item);
    // A jump-height switch set to a limit: its entry takes the variant's limit.
    void vTakeJumpHeightLimit(const QString& id, bool maximum);
    // The analogue teach points by the teach mode, their limits and the distance plot's scale.
    void vUpdateAnalogPoints();
    // The threshold names end in their unit, or in blanks on the reduced variant.
    void vKeepUnitEnding(QtProperty* property);
    void vClearThresholdUnits();

    CastoQuerySchedule m_oSchedule;
    QVector<double> m_oCalibrationTable;
    CastoVariant::Result m_oVariant;
    QString m_oProductName;
    int m_nMeasurementUnit = 0;
    qint64 m_nTeachLockWord = 0;
    double m_dDetectionNear = 0.0;
    double m_dDetectionFar = 30000.0;
    QTimer* m_poTeachTimer = nullptr;
    // The catalogue's unit endings of the threshold names, by id.
    QHash<QString, QString> m_oUnitEndings;
    bool m_bSpecialValueShown = false;
};

} // namespace Core
} // namespace CorvelSensorPlugin

#pragma once

#include "plugins/IoLinkKelbaGroup/protocol/KelbaGroupFamily.h"
#include "plugins/IoLinkKelbaGroup/rules/KelbaGroupWindowRules.h"
#include "plugins/framework/iolink/IoLinkCountdown.h"
#include "plugins/framework/ultrasonic/UltrasonicWindow.h"

namespace CorvelSensorPlugin {
namespace Core {

// The sensor window of the Kelba, Lumma and Marvo families: the framework's ultrasonic window
// with one distance plot. Connected, it identifies the sensor by the first character of its
// product name (KelbaGroupFamily says which variants it refuses), takes the model's ranges from
// the catalogue's sensor list and polls the process data every 85 ms. The three plug-ins differ
// only by their KelbaGroupFamily entry.
class SensorWindow : public UltrasonicWindow
{
    Q_OBJECT
public:
    enum { Restart = 16, AfterChange = 20 };

    explicit SensorWindow(const Morlix::SensorBasic& sensor);

    const KelbaGroupFamily& oFamily() const { return m_oFamily; }
    ChartSettingsFile::Profile oSettingsProfile() override;
    // Whether the connected model has a second switching output (the analog variant has not).
    bool bSecondOutput() const { return m_bSecondOutput; }
    const KelbaGroupWindowRules& oRules() const { return m_oRules; }

    // The process-data countdown (its selector counts the polls down to the restart).
    const IoLinkCountdown& oCountdown() const { return m_oCountdown; }

public slots:
    // The output rows; the last one switches all outputs on or off. (The view lets no click
    // toggle a row the temperature mode disabled.)
    void updateCheckState(QTreeWidgetItem* item, int column) override;

protected:
    // At the send delay's end an edit of an output's entry shows that output in the chart
    // (buttons and the error/warning choices belong to none), then the kit's rules.
    bool bBeforeSendingEdits(const Changes& changes) override;
    ChartProfile oChartProfile() const override;
    // The docks in the new language; the error/warning rows name their choices in it.
    void vRetranslateDocks() override;
    IoLinkQueryCycle::Request oNextRequest() override { return m_oCountdown.oNext(nullptr, Restart); }
    bool bAnswerFits(const QByteArray& answer) const override;
    AnswerKind eAnswerKind(const QByteArray& answer) const override;
    void vRestartQueryCountdown() override { m_oCountdown.vSetSelector(AfterChange); }
    void vSensorIdentified() override { m_oCountdown.vSetSelector(0); }
    // The first character of the product name as the catalogue id's; a family may refuse the
    // variant whose name ends in "4".
    bool bIdentifySensor() override;
    // Int entries whose "readonly" is "true" or absent carry the "readOnly" tip (spared when the
    // tree is enabled again); their enabled state takes an absent "readonly" as writable.
    void vTreeNodeBuilt(QtProperty* property, const Tree& node, const QString& type) override;

    // A tag answer the family knows as "not ready" is a failed read, made again at the end of
    // the running read-all.
    bool bTakeReading(QtProperty* property, const IoLinkFrame::Address& address,
                      const IoLinkAnswer::Fetched& fetched) override;
    void vApplyModelEntries(const UltrasonicModel& model) override;
    // One answer in every 17 polls of an undisturbed cycle is not shown: the one that arrives
    // while the countdown stands at 1.
    void vTakeAnswer(const QByteArray& answer) override;
    // After a written distance simulation the simulated distance shows the family's start value;
    // Lumma's unit change shows the progress and waits the teach time before polling again.
    void vApplyOwnWriteRules(QtProperty* property) override;
    // The thresholds of the taught output (the window's ends too), read with the output shown
    // in the chart; Kelba's analog points then their own value. Lumma and Marvo give the
    // thresholds fixed bounds.
    void vReadTaughtValues(const QString& button) override;
    QList<QPair<QString, QPair<double, double>>> oModelLimits(const UltrasonicModel& model) const override;
    // The family's editing limits of the distances in the unit shown (KelbaGroupUnitLimits); a
    // converted analog point is raised to the least its unit allows.
    QPair<double, double> oShownLimits(const QString& id, const QPair<double, double>& millimetres, int unit,
                                       bool converted) const override;
    double dConvertedValue(const QString& id, double value, int unit) const override;
    // The distance plot's axis and the timeline's range by family and unit (KelbaGroupUnitLimits).
    QPair<double, double> oDistanceScale(int unit, bool converted) const override;
    QPair<double, double> oTimelineScale(int unit, bool converted) const override;
    // After a factory restore shown in millimetres, Marvo's chart takes its fixed scales.
    void vAfterFactoryReset() override;
    // A unit chosen offline or kept outside write mode converts the tree; the chart, whose
    // points are in the other unit, is emptied (vClearChartAfterUnitChange).
    void vApplyOfflineEditRules(QtProperty* property) override;
    void vApplyKeptEditRules(const QList<QPair<QtProperty*, QVariant>>& changes) override;
    // Write-all leaves out the second output of a model without one.
    bool bWrittenByWriteAll(const QString& id) const override;
    // The unit after every other value: a new unit changes how the sensor takes distances.
    QStringList oWrittenLast() const override;

    // The family's rules (rules/): the entries the tree's values show, the unit's block
    // parameterization, the read pacing (the device numbers are KelbaGroupValueCodec's).
    void vApplyParameterDependencies() override { m_oRules.vApply(m_bSecondOutput); }
    void vShowTestItems(bool on) override { m_oRules.vShowTestItems(on); }
    bool bOutputSwitches(int output) const override { return m_oRules.bSwitches(output); }
    void vBeforeDeviceWrite(QtProperty* property) override;
    void vAfterDeviceWrite(QtProperty* property) override { m_oRules.vAfterDeviceWrite(property); }
    int nExtraPolls(const QString& id) const override { return m_oRules.nExtraPolls(id); }

private:
    void vSwitchAllOutputs(bool on);
    // A key of the connected model's entry in the catalogue's sensor list (fallback without one).
    int nModelKey(const char* key, int fallback) const;
    // After a single change that moved the tree from the unit `before` into the other one: the
    // chart emptied, its range selector at its start width.
    void vClearChartAfterUnitChange(int before);

    const KelbaGroupFamily& m_oFamily;
    IoLinkCountdown m_oCountdown{0};
    bool m_bSecondOutput = true;
    int m_nUnitBeforeWrite = 0;  // the tree's unit when the last write started
    KelbaGroupWindowRules m_oRules{this, &transport(), m_oFamily.oPluginName};
};

} // namespace Core
} // namespace CorvelSensorPlugin

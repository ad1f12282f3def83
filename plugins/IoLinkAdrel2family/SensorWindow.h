#pragma once

#include "plugins/IoLinkAdrel2family/Adrel2ValueCodec.h"
#include "plugins/IoLinkAdrel2family/protocol/Adrel2Identity.h"
#include "plugins/IoLinkAdrel2family/protocol/Adrel2OutputRules.h"
#include "plugins/IoLinkAdrel2family/protocol/Adrel2PollCycle.h"
#include "plugins/IoLinkAdrel2family/protocol/Adrel2ProcessData.h"
#include "plugins/IoLinkAdrel2family/protocol/Adrel2UnitRules.h"
#include "plugins/framework/iolink/IoLinkChartWindow.h"
#include "plugins/framework/iolink/IoLinkValueBit.h"

#include <QList>
#include <QString>

class QDockWidget;
class QTimer;
class QTreeWidget;
class QTreeWidgetItem;

namespace CorvelSensorPlugin {
namespace Core {

// The Adrel2 sensor window: the kit's IO-Link chart window for an ultrasonic sensor that may be
// the master of a cascade of up to 13 sub units. Beside the master's process-data dock it has a
// sub-unit dock (the sub units' signals, which of them the chart shows, their outputs); it polls
// on the family's 28-poll cycle and decodes the cascade or stand-alone answer into its 50 rows
// and the chart.
class SensorWindow : public IoLinkChartWindow
{
    Q_OBJECT
public:
    static constexpr int Rows = Adrel2ProcessData::Rows;

    explicit SensorWindow(const Morlix::SensorBasic& sensor);

    ChartSettingsFile::Profile oSettingsProfile() override;

    const QString& oProductName() const { return m_oProductName; }
    const QString& oSensorCode() const { return m_oSensorCode; }
    bool bCascadeMaster() const { return m_bCascadeMaster; }
    bool bNewEmittingPower() const { return m_bNewEmittingPower; }
    int nCascadeMembers() const { return m_nCascadeMembers; }
    void vSetCascadeMembers(int members) { m_nCascadeMembers = members; }
    int nMaxRange() const { return m_nMaxRange; }
    int nMinRange() const { return m_nMinRange; }
    int nSelectedSubUnit() const { return m_nSelectedSubUnit; }
    int nLastSignal() const { return m_nLastSignal; }
    Adrel2PollCycle& pollCycle() { return m_oCycle; }
    Adrel2PollCycle::Modes& pollModes() { return m_oModes; }
    QDockWidget* subUnitDock() const { return m_poSubUnitDock; }
    QTreeWidgetItem* poSubUnitItem(int k) const;
    // Status requests sent and answers taken since the window was made; a poll in flight.
    int nPollsSent() const { return m_nPollsSent; }
    int nPollsAnswered() const { return m_nPollsAnswered; }
    bool bPollInFlight() const { return queryCycle()->bInFlight(); }
    // The last chart sample (empty before the first answer).
    const Adrel2ProcessData::Sample& oLastSample() const { return m_oLastSample; }

    // One process-data answer (hexadecimal text) into the rows and the chart, by the layout of
    // the identified device; nothing while offline or with live data off.
    void vDecodeProcessData(const QString& hex);
    // The dock, rows and CascadeSelected after the cascade's product name and member count.
    void vUpdateCascadeSettings();
    // CascadeSelected offers the cascade's members only.
    void vLimitCascadeSelected();
    // Shows sub unit k's curve (0: none).
    void vShowSubUnit(int k);
    // The chart's curves as CSV columns: their names.
    QStringList oExportColumnNames() const;
    // The colour of sub unit k's curve (1..13): the row's line colour while its box is ticked,
    // transparent otherwise.
    QColor oSubUnitCurveColour(int k) const;
    // The curve of sub unit k (1..13) on the chart.
    static int nSubUnitCurve(int k) { return k + 2; }

    // == Master and sub units ==
    // CascadeSelected: 0 the master, 1..13 a sub unit.
    int nCascadeSelected() const;
    Adrel2UnitRules::Cascade oCascade() const;
    // Reads the entries of the selected unit again (the sub unit's identity too); all entries
    // and the cascade view too unless selectedOnly.
    void vReadSelectedSensorParameters(bool selectedOnly);
    void vReadCoupledIdentification();
    // The second output's settings, each after its pause.
    void vReadOutput2Settings();
    // The master frames around a write of CascadeSelected (before: true).
    void vSendPollSequence(bool before);
    // Locks (false) or unlocks the teach settings of the output of a dynamic-teach button, and
    // the chart's marks.
    void vSetDynamicTeachState(bool enable, const QString& button);
    QTimer* dynamicTeachTimer() const { return m_poDynamicTeachTimer; }
    // Presentation mode as the chart windows have it; the observation dock stays hidden.
    void vSetPresentationMode(bool on) override;
    // The tree's and the chart's dependencies on the values the tree holds (nothing is sent).
    void vUpdateOutputDependencies();
    // The simulation entries shown (on) or hidden and back at normal operation.
    void vSetTestMode(bool on);
    // The last decisions of the dependencies.
    const Adrel2OutputRules::Result& oDependencies() const { return m_oDependencies; }
    // A mark dragged on the chart, for the selected unit and the output shown, written at once:
    // the switching mark is the switching threshold (50 to 9999), the lower and upper marks
    // their distance from it (from a mark within 0 to 9999).
    void vWriteChartThreshold(unsigned int chart, unsigned int index, double value) override;
    QTimer* teachTimer() const { return m_poTeachTimer; }
    // The sub units' (or with the master selected the master's) factory settings after the
    // user's OK, then the selected unit's entries read back.
    void vRestoreCoupledDefaults();

public slots:
    void updateCheckStateSignals(QTreeWidgetItem* item, int column);
    // The dynamic teach's time has run out: its entries unlock.
    void slotUpdatingDynamicTeachStart();
    // The values a teach changed, read back.
    void slotUpdatingTeachValues();

protected:
    // At the send delay's end the chart shows the output of the edited entry, then the kit's rules.
    bool bBeforeSendingEdits(const Changes& changes) override;
    ChartProfile oChartProfile() const override;
    void vConfigurePlots() override;
    QList<ChartProfile::ExportColumn> oExportColumns() const override;
    void vRetranslateDocks() override;
    void vAdjustEnumeratorNames(QtProperty* property, QStringList& names) override;
    bool bIdentifySensor() override;
    void vSensorIdentified() override;
    void vAfterReadAll() override;
    void vApplyRules() override;
    bool bWrittenByWriteAll(const QString& id) const override;
    bool bReadByReadAll(const QString& id) const override;
    bool bRefuseEdit(QtProperty* property, const QVariant& value) override;
    void vApplyConversion(QtProperty* property, const QVariant& value,
                          const IoLinkValueCodec::Encoded& encoded) override;
    void vAfterWrite(QtProperty* property, qint64 number) override;
    void vAfterFactoryReset() override;
    bool bTakeReading(QtProperty* property, const IoLinkFrame::Address& address,
                      const IoLinkAnswer::Fetched& fetched) override;
    void vApplyWriteRules(QtProperty*) override { vUpdateOutputDependencies(); }
    void vApplyOfflineEditRules(QtProperty*) override { vUpdateOutputDependencies(); }
    void vApplyKeptEditRules(const QList<QPair<QtProperty*, QVariant>>&) override { vUpdateOutputDependencies(); }
    void slotCurrentOutputChanged(int) override { vUpdateOutputDependencies(); }
    void vRestartQueryCountdown() override { m_oCycle.vRestart(); }
    void vWentOffline() override;
    IoLinkQueryCycle::Request oNextRequest() override;
    bool bAnswerFits(const QByteArray& answer) const override;
    void vTakeAnswer(const QByteArray& answer) override;

private:
    // After a confirmed write of CascadeSelected: the selected unit's entries read back.
    void vSwitchUnit(int selected);
    // The device values stay disabled.
    void vDisableDeviceValues();
    void vStartDynamicTeach(const QString& button);
    void vEndDynamicTeach(const QString& button);
    bool bReadUnitEntry(const QString& id);
    void vCreateSubUnitDock();
    void vApplySensorRanges();
    void vApplyEmittingPowerOptions();
    void vShowState(const Adrel2ProcessData::StateRow& row);
    // Sub unit k's curve drawn in colour (transparent: hidden).
    void vSetSubUnitCurve(int k, const QColor& colour);
    // Whether row 1 (output 1) or row 2 shows the coupled unit's threshold: a sub unit selected
    // and its teach mode of that output the one whose threshold the device reports.
    bool bCoupledThresholdRowShown(int output) const;
    Adrel2ProcessData::Sample oSample(const Adrel2ProcessData& data) const;

    Adrel2PollCycle m_oCycle;
    Adrel2PollCycle::Modes m_oModes;
    QDockWidget* m_poSubUnitDock = nullptr;
    QTreeWidget* m_poSubUnitTree = nullptr;
    QList<QTreeWidgetItem*> m_oSubUnitItems;
    QTreeWidgetItem* m_poSubMeasurement = nullptr;
    QTreeWidgetItem* m_poSubDeviceToMaster = nullptr;
    Adrel2ProcessData::Sample m_oLastSample;
    QStringList m_oCascadeNames;  // CascadeSelected's entries before trimming
    QString m_oProductName;
    QString m_oSensorCode;
    bool m_bCascadeMaster = false;
    bool m_bNewEmittingPower = true;
    int m_nCascadeMembers = 2;
    int m_nSelectedSubUnit = 0;
    int m_nMaxRange = 9999;
    int m_nMinRange = 0;
    int m_nObjMaxRange = 9999;
    int m_nObjMinRange = 0;
    int m_nLastSignal = 0;
    int m_nLastThreshold1 = 0;
    int m_nLastThreshold2 = 0;
    int m_nDynamicThreshold1 = -1;
    int m_nDynamicThreshold2 = -1;
    int m_nPollsSent = 0;
    IoLinkValueBit m_oParameterization{Adrel2ValueCodec::ParameterizationBit, Adrel2ValueCodec::ParameterizationWidth};
    QTimer* m_poDynamicTeachTimer = nullptr;
    QTimer* m_poTeachTimer = nullptr;
    QString m_oTeachButton;  // the teach button last written
    Adrel2OutputRules::Result m_oDependencies;
    int m_nPollsAnswered = 0;
};

} // namespace Core
} // namespace CorvelSensorPlugin

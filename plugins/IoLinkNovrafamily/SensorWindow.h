#pragma once

#include "plugins/IoLinkNovrafamily/NovraVisibility.h"
#include "plugins/IoLinkNovrafamily/protocol/NovraProcessData.h"
#include "plugins/framework/iolink/IoLinkChartWindow.h"
#include "plugins/framework/iolink/IoLinkValueBit.h"

#include <QString>

class QTimer;

namespace CorvelSensorPlugin {
namespace Core {

class ColourToolDock;
class NovraColourMarks;

// The Novra sensor window: the kit's IO-Link chart window with the colour shell (the memory-bank
// selector in the process-data dock) and the contrast, print-mark and colour sensor's
// parameters: the packed colour values and the simulation (NovraCodec's records), the pin
// functions and the contrast teach mode as device codes, the parameterisation bit. It identifies
// the sensor by the first four characters of its product name, writes the memory bank before
// every other parameter and keeps its geometry in the family's INI file when it goes.
class SensorWindow : public IoLinkChartWindow
{
    Q_OBJECT
public:
    explicit SensorWindow(const Morlix::SensorBasic& sensor);

    static IoLinkSchedule oSchedule();
    static Policy oNovraPolicy();

    ChartSettingsFile::Profile oSettingsProfile() override;

    // The parameterisation register as last read or written.
    int nParameterization() const { return int(m_oParameterization.nKept()); }
    // The product name the sensor reported last.
    const QString& oProductName() const { return m_oProductName; }
    // True while values of the PC side are applied (a write of the whole tree): the follow-ups
    // of single edits then rest.
    bool bApplyingPcSettings() const { return !bApplyDependencies(); }
    // The "Color tool" dock with the swatch of the colour measured last.
    ColourToolDock* poColourTool() const { return m_poColourTool; }
    // The colour marks of the chart's plots.
    NovraColourMarks* poColourMarks() const { return m_poColourMarks; }

    // == Process data ==
    // The countdown that picks the query cycle's next request (NovraProcessData).
    int nPollCount() const { return m_nPollCount; }
    // A jump mode is shown: the poll reads the largest recorded signal jump.
    bool bJumpMode() const { return m_bJumpMode; }
    // The Master-to-Device byte of the dock: the bank (selector index) in bits 7-4, the output
    // rows in bits 2-0.
    int nOutputValue() const;
    // The last process data decoded.
    const NovraProcessData::Sample& oSample() const { return m_oSample; }

    // == Teach, memory banks, test mode ==
    QTimer* poTeachTimer() const { return m_poTeachTimer; }
    QTimer* poDynamicTeachTimer() const { return m_poDynamicTeachTimer; }
    QTimer* poBankTimer() const { return m_poBankTimer; }
    // Steps taken of the running 2-point print teach (0: none).
    int nTwoPointSteps() const { return m_oTeach.nTwoPointSteps; }
    bool bDynamicTeachRunning() const { return m_oTeach.bDynamicRunning; }
    // Locks (enabled false) or unlocks the entries a teach group must not change meanwhile:
    // "DynamicPrint" locks with enabled false, "2PointPrint" with enabled true.
    void vSetTeachGroupEnabled(bool enabled, const QString& group);

    // == Visibility ==
    // The tree's entries shown and hidden as the current values say; the chart's marks follow.
    void vUpdateParameterVisibility();
    const NovraVisibility::Result& oVisibility() const { return m_oVisibility; }

signals:
    // A process-data sample for the colour tool and the chart: live data on, and not while a
    // teach holds them back. Time in milliseconds since the epoch, when the request was sent.
    void sampleTaken(int red, int green, int blue, int lightness, double timeMs);
    // The visibility rules ran: the chart's marks as they say.
    void visibilityUpdated(const NovraVisibility::Result& result);

protected:
    ChartProfile oChartProfile() const override;
    int nPropertyDockMinimumWidth() const override { return 340; }

    IoLinkQueryCycle::Request oNextRequest() override;
    bool bAnswerFits(const QByteArray& answer) const override;
    void vTakeAnswer(const QByteArray& answer) override;

    bool bIdentifySensor() override;
    // The product name the identification read goes into the tree.
    void vSensorIdentified() override;
    int nExtraPolls(const QString& id) const override;
    bool bReadByReadAll(const QString& id) const override;
    bool bWrittenByWriteAll(const QString& id) const override;
    QStringList oWrittenFirst() const override;
    bool bTakeReading(QtProperty* property, const IoLinkFrame::Address& address,
                      const IoLinkAnswer::Fetched& fetched) override;
    // The values' conversions on their way to the sensor are NovraValueCodec's; after a write the
    // window keeps the parameterisation register and shows the bank in use.
    void vAfterWrite(QtProperty* property, qint64 number) override;
    // Offline, the identification texts and the product name show "-".
    void vWentOffline() override;
    // The colour chart's scales, export columns and dragged marks (NovraColourChart).
    void vConfigurePlots() override;
    QList<ChartProfile::ExportColumn> oExportColumns() const override;
    void vWriteChartThreshold(unsigned int chart, unsigned int index, double value) override;

    // The query cycle: the countdown's request; any answer counts as answered (one of another
    // form is dropped); the poll goes on with the live data off (only the chart then rests).
    bool bMayQuery() const override;
    void vRestartQueryCountdown() override { m_nPollCount = NovraProcessData::WriteCount; }
    void vBeforeReadAll() override;
    void vAfterReadAll() override;
    void vAfterFactoryReset() override;
    void vApplyRules() override { vUpdateParameterVisibility(); }
    void vApplyOfflineEditRules(QtProperty* property) override;
    void vApplyKeptEditRules(const QList<QPair<QtProperty*, QVariant>>& changes) override;
    // A device-command button runs its command (NovraDeviceCommands); any other edit is a
    // confirmed write, then its follow-ups: teach steps and read-backs, the bank and test-mode
    // refresh, the visibility.
    bool bBeforeEdit(QtProperty* property, QVariant* value, IoLinkParameters::Outcome* outcome) override;
    void vAfterEdit(QtProperty* property, const QVariant& value, IoLinkParameters::Outcome outcome) override;
    void vDockSelectorChosen(int index) override;
    void vRetranslateDocks() override;

private slots:
    void vOutputRowClicked(QTreeWidgetItem* item, int column);
    // The teach timer: the values of the teach group the teach-button property belongs to.
    void slotUpdatingTeachValues();
    // The dynamic teach's duration has passed.
    void slotUpdatingDynamicTeachStart();
    // The bank timer: the new bank's settings, or the simulation values after the test mode.
    void slotUpdatingBankMemValues();

private:
    // The teach state of this window (two windows never share it).
    struct TeachState
    {
        int nPrintClicks = 0;      // dock clicks of the 2-point print teach
        int nDynamicClicks = 0;    // dock clicks of the dynamic teach
        int nLastPrintClick = -1;
        int nTwoPointSteps = 0;
        bool bTwoPointPending = false;  // a 2-point teach waits for the teach input to drop
        bool bStepOneArmed = false;
        bool bDynamicRunning = false;
        bool bTeachActive = false;      // the dock's teach row was last seen ticked
        int nChartPause = 2;            // samples still kept from the colour tool and chart
    };

    void vShowSample(const NovraProcessData::Sample& sample, double timeMs);
    void vTakeTeachStatus(const QByteArray& answer);
    void vTwoPointFollowUp();
    void vResetTeachStep();
    // The teach step of a click in the dock while its teach row is ticked.
    void vDockTeachStep();
    void vTeachButtonPressed(QtProperty* button);
    void vStartTeachTimer(int ms, QtProperty* property);
    void vStartBankTimer(QtProperty* property);
    void vStartDynamicTeach();
    void vSetButtonCaption(const char* id, const QString& caption);
    void vReadBack(const char* const* ids, int count, int pauseMs, int tries);
    // A read-back of the timers: the live data off and the tree's value handlers off meanwhile;
    // at its end the live data on again and the visibility recomputed.
    void vBeginReadBack();
    // Whether a read-back of the teach or bank timer may run now.
    bool bReadBackAllowed() const;
    void vEndReadBack();
    int nTreeValue(const QString& id) const;
    bool bFollowsVisibility(const QString& id) const;

    QString m_oProductName;
    IoLinkValueBit m_oParameterization;
    ColourToolDock* m_poColourTool = nullptr;
    NovraColourMarks* m_poColourMarks = nullptr;
    int m_nPollCount = NovraProcessData::StartCount;
    bool m_bJumpMode = false;
    double m_dRequestTimeMs = 0.0;
    NovraProcessData::Sample m_oSample;
    TeachState m_oTeach;
    QTimer* m_poTeachTimer = nullptr;
    QTimer* m_poDynamicTeachTimer = nullptr;
    QTimer* m_poBankTimer = nullptr;
    QtProperty* m_poTeachButton = nullptr;  // whose group the next read-back serves
    QtProperty* m_poBankProperty = nullptr; // MemoryBanks or TestMode, for the bank timer
    NovraVisibility::Result m_oVisibility;
};

} // namespace Core
} // namespace CorvelSensorPlugin

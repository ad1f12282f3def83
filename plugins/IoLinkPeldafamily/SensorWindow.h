#pragma once

#include "plugins/framework/iolink/IoLinkChartWindow.h"
#include "plugins/framework/iolink/IoLinkCountdown.h"

#include <QString>
#include <memory>

namespace Utils {
class ThresholdWindowWidgetGeneric;
}

namespace CorvelSensorPlugin {
namespace Core {

class PeldaValueCodec;

// The Pelda sensor window: the kit's IO-Link chart window with one distance plot. Connected, it
// checks that the product ID (index 0x13) is the catalogue entry's id, reads or writes every
// parameter and polls the process data every 85 ms; the simulation models read their
// potentiometer once in every 48 polls. The model group (PeldaModels) and the catalogue entry's
// options decide which entries, rows and item lists the window shows.
class SensorWindow : public IoLinkChartWindow
{
    Q_OBJECT
public:
    enum { QueryIntervalMs = 85 };
    // The query countdown: the potentiometer's read and its fetch, one cycle every 48 polls.
    enum { CycleRestart = 47, PotentiometerRead = 9, PotentiometerFetch = 3, PotentiometerIndex = 0x251F };
    // Lengths of the progress panel in steps of 10 ms.
    enum { ProgressDefault = 470, ProgressWriteAll = 270, ProgressSettingsFile = 230, ProgressFactoryReset = 550,
           ProgressDeviceCommand = 600, ProgressTeachReadBack = 100 };
    // A teach or test write has its taught values read back after this time.
    enum { TeachReadBackMs = 4300, ReadBackPauseMs = 150 };
    // Before the distance update's read at the end of a factory reset.
    enum { FactoryResetReadPauseMs = 100 };
    // The output byte of the "all outputs" switch, on.
    enum { AllOutputsByte = 0xFE };

    explicit SensorWindow(const Morlix::SensorBasic& sensor);
    ~SensorWindow() override;

    static IoLinkSchedule oSchedule();
    static Policy oWindowPolicy();

    bool bSimulationGroup() const { return m_bSimulationGroup; }
    bool bCustomFields() const { return m_bCustomFields; }
    bool bNpn() const { return m_bNpn; }
    // The last distance the process data gave.
    int nLastDistance() const { return m_nLastDistance; }
    const IoLinkCountdown& countdown() const { return m_oCountdown; }
    // The switching point's mark on the distance plot (its middle mark only).
    Utils::ThresholdWindowWidgetGeneric* switchingMark() const { return m_poSwitchingMark; }

    // The options of the catalogue entry and of the model group: the rows and entries shown, the
    // NPN outputs (set in the tree only) and the output combo.
    void vApplyModelOptions();
    // The Pelda settings files: the tree without the sensor's own texts, the distance samples as
    // "chartdata".
    ChartSettingsFile::Profile oSettingsProfile() override;
    // The switching point's mark is the window's first threshold widget.
    void vSetThresholdsReadOnly(bool readOnly) override;
    // The output rules over the whole tree (PeldaOutputRules), whatever changed; the id is not used.
    void vUpdateOutputDependencies(const QString& changedId = QString());
    // Whether the output rows of the process-data dock follow their bits (the rules decide).
    bool bOutput1Live() const { return m_bOutput1Live; }
    bool bOutput2Live() const { return m_bOutput2Live; }

protected:
    ChartProfile oChartProfile() const override;
    void vConfigurePlots() override;
    void vTreeNodeBuilt(QtProperty* property, const Tree& node, const QString& type) override;
    void vTreeNodeRetranslated(QtProperty* property, const Tree& node, const QString& type) override;
    void vRetranslateDocks() override;
    void slotCurrentOutputChanged(int index) override;

    // The product ID as a whole text equal to the catalogue entry's id.
    bool bIdentifySensor() override;
    void vSensorIdentified() override;
    void vRestartQueryCountdown() override { m_oCountdown.vSetSelector(CycleRestart); }
    IoLinkQueryCycle::Request oNextRequest() override;
    bool bAnswerFits(const QByteArray& answer) const override;
    // A 7-byte answer is process data, whatever it answers; the 6-byte fetch of the simulation
    // models' potentiometer sets its entry and, with the potentiometer as source, the chart's mark.
    void vTakeAnswer(const QByteArray& answer) override;

private:
    // The kit's write and read hooks (the values' conversions are PeldaValueCodec's): what
    // read-all and write-all leave out per model group, the download bracket of the simulated
    // contamination, device buttons, and the read-backs after a write.
    bool bReadByReadAll(const QString& id) const override;
    int nReadAllPauseMs(const QString& id) const override;
    bool bWrittenByWriteAll(const QString& id) const override;
    void vBeforeDeviceWrite(QtProperty* property) override;
    void vAfterDeviceWrite(QtProperty* property) override;
    bool bTakesPendingChanges(const Changes& changes) override;
    void vAfterWrite(QtProperty* property, qint64 number) override;
    void vAfterPendingWrites(const Changes& changes) override;
    // After the factory reset's read of every parameter: the distance update once more.
    void vAfterFactoryReset() override;
    void vBeforeTaughtValues(const QString& startedBy) override;
    // Every change the outputs can follow runs the output rules.
    void vApplyRules() override { vUpdateOutputDependencies(); }
    void vApplyKeptEditRules(const Changes&) override { vUpdateOutputDependencies(); }
    void vApplyOfflineEditRules(QtProperty*) override { vUpdateOutputDependencies(); }
    void vApplyWriteRules(QtProperty*) override;
    void vAfterReadAll() override { vUpdateOutputDependencies(); }
    void vWentOffline() override { vUpdateOutputDependencies(); }
    // After the transfers of the whole tree: the editable entries enabled again, then the rules;
    // the laser power stays the sensor's.
    void vAfterReadAction() override { vEnableAfterTransfer(); }
    void vAfterWriteAll() override { vEnableAfterTransfer(); }
    void vEnableAfterTransfer();

private slots:
    // A click in the process-data dock: the "all outputs" switch, or the output rows' byte.
    void vProcessDataClicked(QTreeWidgetItem* item, int column);
    // The switching point dragged on the distance plot: the selected output's threshold.
    void vSwitchingMarkMoved(unsigned int marker, double value);

private:
    // Reads id back after a write changed it in the sensor, with the family's pauses.
    void vReadBack(const QString& id);
    // A taught threshold's read-back starts under its panel, with the sensor identified.
    void vIdentifyForReadBack();
    void vShowProcessData(const QByteArray& answer);
    void vShowPotentiometer(int value);
    // The node's item list for this model: "items1" for the models whose group chooses it.
    bool bUsesSecondItems(const QString& id) const;
    void vShowInitialRows();

    // The family's value codec (the session's exchange owns it); told the model's kind and each
    // measured distance.
    PeldaValueCodec* m_poCodec = nullptr;
    bool m_bSimulationGroup = false;
    bool m_bCustomFields = false;
    bool m_bNpn = false;
    int m_nLastDistance = 0;
    IoLinkCountdown m_oCountdown{CycleRestart};
    bool m_bPotentiometerFetched = false;
    bool m_bOutput1Live = true;
    bool m_bOutput2Live = true;
    Utils::ThresholdWindowWidgetGeneric* m_poSwitchingMark = nullptr;  // the chart's threshold widget
};

} // namespace Core
} // namespace CorvelSensorPlugin

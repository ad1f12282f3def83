#pragma once

#include "Delvo2LiveView.h"
#include "Delvo2Model.h"
#include "Delvo2ProcessData.h"
#include "Delvo2StatusCycle.h"
#include "plugins/framework/core/LayoutByValue.h"
#include "plugins/framework/iolink/IoLinkChartWindow.h"

#include <QHash>
#include <QString>
#include <QStringList>

class QTimer;
class QTreeWidgetItem;

namespace Utils {
class ThresholdWindowWidgetGeneric;
}

namespace CorvelSensorPlugin {
namespace Core {

class ComboBoxItemDelegate1;

// The Delvo2 sensor window: the chart window on the shared sensor-window form with four plots
// (0 speed, 1 signal over distance, 2 intensity, 3 distance). Connected, it checks that the
// sensor is the one it was opened for, adapts itself to the model the product name names, reads
// or writes every parameter, and runs the 17-step status query every 85 ms. Edits are written
// 400 ms after the last change, or collected in the tree while the write action is off.
class SensorWindow : public IoLinkChartWindow
{
    Q_OBJECT
public:
    enum { PlotCount = 4, SpeedPlot = 0, SignalPlot = 1, IntensityPlot = 2, DistancePlot = 3 };
    // Plots 0 to 2 have docks of their own; the distance plot is the centre of the chart.
    enum { ChartDocks = 3 };
    // The process-data rows of the speed and the intensity.
    enum { SpeedRow = 1, IntensityRow = 2 };
    enum { QueryIntervalMs = 85 };

    explicit SensorWindow(const Morlix::SensorBasic& sensor);
    ~SensorWindow() override;

    // The family's pace of the parameter service.
    static IoLinkSchedule oSchedule();
    // The family's values of the kit's window.
    static Policy oWindowPolicy();

    // The product name from the sensor; true when it belongs to the sensor the window was
    // opened for (Delvo2Model::bSameSensor) and is no longer than a model name. Unanswered:
    // false, the name stays.
    bool bIdentifySensor() override;
    // The catalogue's model entry of the product name: visibility, ranges, item lists.
    void vApplyModelSettings();
    // A device button of the tree ("DEVICEBUTTON", "APPBUTTON", "BACKTOBOXBUTTON") on a connected
    // window: its command sequence, then every parameter read again; back-to-box asks first and
    // leaves the window offline (unless the sensor refused it).
    void vSendSystemCommand(const QString& buttonId);
    // The sensor's pacing of its system commands: each goes out through the confirmed write
    // (a refusal or a missing confirmation is reported), and the window reads on 500 ms after a
    // reset; the factory reset is the command and two polls 100 ms long.
    static IoLinkDeviceCommand::Pacing oCommandPacing(IoLinkServiceFrames::SystemCommand command);
    void vSetThresholdsReadOnly(bool readOnly);
    // The distance plot's marks follow the read action: never dragged while it is checked, dragged
    // again once it is unchecked. Every update of the outputs applies it too.
    void vApplyMarksReadOnly();

    // The family's settings file: every parameter but the device's own texts, the distance, speed
    // and intensity plots as "chartdata1" to "chartdata3"; texts longer than their device field
    // are refused.
    ChartSettingsFile::Profile oSettingsProfile();

    const QString& oProductName() const { return m_oProductName; }
    const QString& oModelCode() const { return m_oModelCode; }
    const Delvo2Model::Ranges& ranges() const { return m_oRanges; }
    bool bLongRange() const { return m_bLongRange; }
    bool bAnalogOutput() const { return m_bAnalogOutput; }
    bool bBluetooth() const { return m_bBluetooth; }
    const Delvo2StatusCycle& statusCycle() const { return m_oStatusCycle; }
    int nStatusAnswers() const { return m_nStatusAnswers; }
    // The decoder of the process-data answers (its zero-answer count and stored values).
    const Delvo2ProcessData& processData() const { return m_oProcessData; }
    // "MesurementUnit" as the tree holds it (1 inches, any other millimetres).
    int nMeasurementUnit() const;
    // The unit the tree's distances are shown in. The sensor holds whole millimetres; reads are
    // shown in this unit and writes converted back.
    int nShownUnit() const { return m_nShownUnit; }
    // Shows the tree's distances in unit: converts their values when it changes between
    // millimetres and inches, then sets their limits, the distance and signal plots' scales and
    // the analog scale. Runs whenever "MesurementUnit" changes in the tree.
    void vShowUnit(int unit);
    // An analog model's distance plot runs from the "analog0V" to the "analog10V" distance.
    void vUpdateAnalogScale();
    // The pin-function rule of the outputs: a teach input on one output turns the other off
    // and locks it (changes in the tree only). The distance plot's middle mark shows the
    // switching point of the output the output selector shows, its band the hysteresis.
    void vUpdateOutputDependencies();
    // The signal plot's left and right marks at the detection range's ends; a far end beyond the
    // model's object range is brought back to it (in the tree only).
    void vApplyDetectionRange();
    // The measured values the unit carries: speed (units 2 and 3) and intensity (unit 3) show
    // their rows, docks and dock entries; other units hide them.
    void vUpdateUnitViews();
    // Object information on: the observation dock and the signal plot's dock show; off: both
    // hide and the objects are cleared.
    void vUpdateObjectInfoView();
    Utils::ThresholdWindowWidgetGeneric* switchingMarks() const { return m_poGenericThreshold; }
    // The teach button whose values are read back when the teach delay has passed; empty: none.
    const QString& oTeachButton() const { return m_oTeachButton; }
    ComboBoxItemDelegate1* checkBoxDelegate() const { return m_poCheckBoxDelegate; }
    // The busy phase after a connection: edits are ignored and live data waits for its end.
    bool bConnecting() const { return bConnectPhase(); }

    // Lengths of the progress form in steps of 10 ms.
    enum { ProgressDefault = 800, ProgressSensorToPc = 600, ProgressPcToSensor = 990, ProgressReadAll = 885,
           ProgressWriteAll = 590, ProgressReadBack = 80 };

    // Leaving the presentation mode shows only the docks the unit and the object information use.
    void vSetPresentationMode(bool on) override;
    // Active with live data on: the chart shows its newest samples.
    void vWindowActivated(bool active) override;
    // The print action prints the distance plot.
    QwtPlot* poPrintedPlot() const override;

public slots:
    // The check-box editor of a bool property was toggled (0 unchecked, 2 checked).
    void vStateChanged(int state);
    // The teach delay after a teach button was written has passed: the taught values are read.
    void slotUpdatingTeachValues();
    // A chart dock was shown or hidden: the visible docks share the height.
    void actionDock();
    // A "Master to Device" check box of the process-data dock was clicked: the output byte goes
    // to the sensor.
    void updateCheckState(QTreeWidgetItem* item, int column);

protected:
    bool bChecksTreeGui() const override { return true; }
    bool bConnectSensor() override;
    void vCreatePropertyEditors() override;
    void vTreeNodeBuilt(QtProperty* property, const Tree& node, const QString& type) override;
    void vAdjustEnumeratorNames(QtProperty* property, QStringList& names) override;
    void vTreeNodeRetranslated(QtProperty* property, const Tree& node, const QString& type) override;
    ChartProfile oChartProfile() const override;
    void vConfigurePlots() override;
    void vSetChartTitles() override;
    void vRetranslateDocks() override;
    void slotCurrentOutputChanged(int index) override;
    // A dragged mark of the distance plot writes the switching parameters of the output the
    // output selector shows; one of the signal plot the detection range.
    void vWriteChartThreshold(unsigned int chart, unsigned int index, double value) override;
    // The distance, with speed in unit 2 and speed and intensity in unit 3.
    QList<ChartProfile::ExportColumn> oExportColumns() const override;
    void resizeEvent(QResizeEvent* event) override;

    // The kit's hooks: the connected model, the decoding of the status words, the unit and the
    // encoded enumerations (the values' conversions and the read scale are Delvo2ValueCodec's),
    // the ids never read ("BUTTON", "BOOL"), the thresholds' marks once offline.
    void vSensorIdentified() override;
    bool bTakeReading(QtProperty* property, const IoLinkFrame::Address& address,
                      const IoLinkAnswer::Fetched& fetched) override;
    bool bHasParameter(const QString& id) const override;
    void vWentOffline() override;
    // A read-all reads every addressed parameter but "BUTTON" and "BOOL" entries and those the
    // tree lacks; those that failed once more; then the model set-up, the unit, the outputs and
    // analog limits below the smallest distance once more.
    bool bCountedByReadAll(const QString& id) const override;
    void vAfterReadAll() override;
    // Write-all writes every writable parameter of the tree (a text through its own frame) but
    // the device's values, the status-word bits, the teach and reset buttons and, on a sensor
    // without it, Bluetooth; afterwards the unit is read back.
    bool bWrittenByWriteAll(const QString& id) const override;
    void vAfterWriteAll() override;
    // After the tool bar's read: the marks as the read action says, every entry but the device's
    // values editable.
    void vAfterReadAction() override;
    QString oBackToBoxQuestion() const override;
    // After the factory reset (the kit's) and its read-back: the detection range once more.
    void vAfterFactoryReset() override;
    // The tree changes of a value written to the sensor, before its write: an error/warning
    // selection names its event on its process-data row; a distance the sensor gets raised or
    // held (in millimetres) shows as the sensor holds it.
    void vApplyConversion(QtProperty* property, const QVariant& value,
                          const IoLinkValueCodec::Encoded& encoded) override;
    // The send delay's edits: the tree rules they set off first (the simulated distance, the
    // outputs, the analog scale, the output shown), written or not; a device button runs its
    // command instead of any write; a text goes through its text frame, a written teach button
    // or teach input reads back what it taught; afterwards the status count restarts after the
    // last edit.
    void vBeforePendingWrites(const Changes& changes) override;
    bool bTakesPendingChanges(const Changes& changes) override;
    // Offline nothing is written; a text goes as a tag. A written teach button or teach input
    // reads back what it taught.
    bool bBeforeEdit(QtProperty* property, QVariant* value, IoLinkParameters::Outcome* outcome) override;
    void vAfterEdit(QtProperty* property, const QVariant& value, IoLinkParameters::Outcome outcome) override;
    void vAfterPendingWrites(const Changes& changes) override;
    // A loaded settings file: the unit it holds shown, the output rules applied.
    void vApplyLoadedRules() override;
    // A tag write restarts the status count (at 20 with the object information on).
    void vRestartQueryCountdownAfterTag() override;

private:
    // Changes the unit conversion makes are no edits.
    void prepareForDelayChange(QtProperty* property, const QVariant& value) override;
    // The process-data row of an error/warning selection names the event chosen (item index).
    void vShowErrorWarningTip(const QString& id, int index);
    // The process-data row of "ErrorWarning1"; 2 to 4 follow.
    enum { FirstErrorWarningRow = 7 };
    // IoLinkQueryCycle::Host
    bool bMayQuery() const override;
    IoLinkQueryCycle::Request oNextRequest() override;
    bool bAnswerFits(const QByteArray& answer) const override;
    void vTakeAnswer(const QByteArray& answer) override;

    void vSetLiveData(bool on);
    using IoLinkChartWindow::vShowProgress;
    // Reads what a teach changed (Delvo2Teach::oReadBackIds); an output's switching window with
    // the master fetched and polled first, the progress form shown and a pause before each read.
    void vReadBackThresholds(const QStringList& ids);
    int nObjectInfo() const;
    void vApplyEnumTrims();
    // The items of an enumeration as the model shows them.
    QStringList oTrimmedItems(const QString& id, const QStringList& full) const;

    Delvo2StatusCycle m_oStatusCycle;
    ComboBoxItemDelegate1* m_poCheckBoxDelegate = nullptr;
    Utils::ThresholdWindowWidgetGeneric* m_poGenericThreshold = nullptr;
    QString m_oProductName;
    QString m_oModelCode;
    QString m_oSensorId;
    bool m_bLongRange = false;
    bool m_bAnalogOutput = false;
    bool m_bBluetooth = true;
    Delvo2Model::Ranges m_oRanges;
    // The catalogue's item lists of the enumerations, in the current language, untrimmed.
    QHash<QString, QStringList> m_oFullItems;
    std::string m_oLastQuery;
    int m_nStatusAnswers = 0;
    QTimer* m_poTeachTimer = nullptr;
    QString m_oTeachButton;
    int m_nShownUnit = 0;
    // The teach-lock word last read: a write keeps its other bits.
    int m_nTeachLockWord = 0;
    bool m_bOwnChange = false;
    Delvo2ProcessData m_oProcessData;
    Delvo2LiveView m_oLiveView{*this};
    // The signal and observation docks follow the object information when it changes.
    LayoutByValue m_oObjectDocks;
};

} // namespace Core
} // namespace CorvelSensorPlugin

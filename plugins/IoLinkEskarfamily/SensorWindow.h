#pragma once

#include "plugins/IoLinkEskarfamily/EskarOutputRules.h"
#include "plugins/IoLinkEskarfamily/EskarWriteConversion.h"
#include "plugins/IoLinkEskarfamily/protocol/EskarModelOptions.h"
#include "plugins/IoLinkEskarfamily/protocol/EskarQuerySchedule.h"
#include "plugins/framework/chartwindow/ChartSensorWindow.h"
#include "plugins/framework/iolink/IoLinkBulkRun.h"
#include "plugins/framework/iolink/IoLinkExchange.h"
#include "plugins/framework/iolink/IoLinkParameters.h"
#include "plugins/framework/iolink/IoLinkQueryCycle.h"
#include "plugins/framework/settingsfile/ChartSettingsFile.h"
#include "plugins/framework/iolink/IoLinkWindowTransport.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>
#include <atomic>
#include <memory>
#include <vector>

class QTimer;
class QTreeWidgetItem;

namespace CorvelSensorPlugin {
namespace Core {

class IoLinkProgressDialog;

// The Eskar sensor window: the chart window with the Distance (0) and Signal (1) charts of a
// laser distance sensor, its measuring-range limits and its parameter rules. Connected, it
// identifies the model, reads its calibration table and parameters through the IO-Link exchange
// and polls the process data every 55 ms on the query schedule.
class SensorWindow : public ChartSensorWindow, private IoLinkParameters::Host, private IoLinkQueryCycle::Host
{
    Q_OBJECT
public:
    explicit SensorWindow(const Morlix::SensorBasic& sensor);
    ~SensorWindow() override;

    double dMaximumRange() const { return m_dMaximumRange; }
    double dMinimumRange() const { return m_dMinimumRange; }

    void vSetThresholdsReadOnly(bool readOnly);

    // One frame; no busy waiter while the progress dialog runs.
    bool bSendFrame(const std::string& frame, bool showUi);
    // The IO-Link exchange on the window's channel with the Eskar schedule.
    IoLinkExchange oExchange();

    // Connection: the check (5 attempts), the identity (10 attempts), the model options and the
    // calibration table. False (after the warning) when the sensor does not answer or match.
    bool bConnectToSensor();
    bool bIdentifySensor();
    void vReadCalibrationTable();
    void vApplySensorRanges();
    // The threshold and hysteresis names of both outputs end in the window's unit (" (mm)").
    void vUpdateThresholdUnits();

    // Reads one parameter into its property; false when the read gave no usable answer (the
    // property then keeps its value).
    bool bReadParameter(const QString& id, bool showUi);
    // Every parameter of the address map, the retries, then the editing limits of the model.
    // Stops when a read and the connection check after it both go unanswered: the window then
    // goes offline and says what was not read; false then.
    bool bReadAllParameters();

    const QString& oProductName() const { return m_oProductName; }
    const QString& oModelCode() const { return m_oModelCode; }
    const QVector<double>& oCalibrationTable() const { return m_oCalibrationTable; }
    const EskarModelOptions::Options& oModelOptions() const { return m_oOptions; }
    bool bLiveData() const { return m_bLiveData; }

public slots:
    // The calibration protocol: the linearity deviation over the model's measuring range, handed
    // to the PDF writer (which asks for the file).
    void vPrintDocument();
    void refreshPDF();

    // The query timer's slot: one request of the query schedule when the cycle allows it.
    void queryChartData();
    void enableStatusChecking(bool on);
    void actionEnableLiveData();
    // The toolbar's read action: every parameter read from the sensor.
    void vReadAllFromToolbar();
    // Writes the edits of the last send delay, each in its own write frame, in write mode only.
    void sendDelayValue() override;

public:
    void prepareForDelayChange(QtProperty* property, const QVariant& value) override;
    void vAutoConnect(QString port) override;

protected slots:
    void resetIndependentPlotSlot(int chart) override;
    void vZommResetForNoiseLine();

protected:
    // The chart and docks of the window (EskarChartProfile) and the scales and marks of its plots.
    ChartProfile oChartProfile() const override;
    void vConfigurePlots() override;
    void changeEvent(QEvent* event) override;
    void vTreeLoaded() override;
    void vWriteChartThreshold(unsigned int chart, unsigned int index, double value) override;
    void vUpdateCalibrationAction();

    void vSetCoupledRanges();

    bool bConnectSensor() override;
    bool bReadAllFromSensor() override;
    // Connected "PC -> Sensor": the tree's settings are written, then the live data starts.
    bool bWriteAllToSensor() override;
    // Firmware, sensor number, serial number and hardware revision, read after a connect.
    void vReadIdentification();

    // One edit to the sensor through the kit's write path: converted into the device's units,
    // checked against its frame width and written; a value refused (here or by the sensor) is
    // reported and read back. NotWritable offline (the conversion's tree changes still apply).
    IoLinkParameters::Outcome eWriteParameter(QtProperty* property, const QVariant& value);
    // The bulk sequences' stop rule on this window: the connection check, the progress dialog's
    // Cancel, the channel still open.
    IoLinkBulkRun oBulkRun();
    // A cancelled bulk sequence: the progress dialog closes and text says what was not done.
    void vReportCancelled(const QString& text);
    // The write path's hooks: the number the sensor stores for value of property (false for
    // properties that carry no value), the read-back, values set by the window.
    bool bDeviceNumber(QtProperty* property, const QVariant& value, qint64* number, QString* error) override;
    bool bReadParameter(const QString& id) override { return bReadParameter(id, false); }

    void vShowProcessData(const QString& hex);
    void vShowExposureTime(const QString& hex);
    void vShowSignalProfile(const QString& hex);
    // Offline: the framework's disconnect plus the window's own state (timer, linearity record).
    void vGoOffline();
    // The sensor is gone: offline once, with one message.
    void vSensorLost(const QString& text);
    bool bOffersPcToSensor() const override { return true; }
    void vStartLiveData();
    void vWarnNoMatch();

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
    void vApplyWriteRules(QtProperty* property);
    // "ErrorWarning1" ... "ErrorWarning4": the text of the chosen item on process-data row 6 ... 9.
    void vShowErrorWarningToolTip(QtProperty* property);
    // The teach points of an analogue characteristic: which of them the model's teach mode shows,
    // their ranges and the Distance chart's scale between the 0 V and the 10 V distance.
    void vUpdateAnalogPoints();

    // Cleared while a write-all runs: edits then trigger no dependent updates.
    bool bApplyDependencies() const { return m_bApplyDependencies; }
    void vSetApplyDependencies(bool on) { m_bApplyDependencies = on; }
    // The last accepted "DetectionRangeNear" and "DetectionRangeFar".
    double dDetectionRangeNear() const { return m_oDetectionRange.dNear; }
    double dDetectionRangeFar() const { return m_oDetectionRange.dFar; }

protected slots:
    // The index is not used: the rules read the combo themselves.
    void slotCurrentOutputChanged(int index) override;

protected:
    // Edits the send path keeps in the tree (offline, read mode or outside write mode).
    void vApplyKeptEditRules(const QList<QPair<QtProperty*, QVariant>>& changes);
    void vApplyOfflineEditRules(QtProperty* property);
    // The output combo shows the output of an edited property.
    void vFollowEditedOutput(const QString& id);
    bool m_bApplyDependencies = true;
    EskarOutputRules::DetectionRange m_oDetectionRange;


    // == Write-all, factory reset, tags and check states ==
public slots:
    // Every value parameter (bool, int, double, enum) and the three tags to the sensor, in the
    // address map's order; texts and buttons are never written here.
    void writeAllSettings();
    // The write action (checked): a write-all with live data paused and dependencies off.
    void vWriteAllSettings(bool checked);
    void textEdited(QString text) override;
    // The tag editor finished: the edited text becomes the selected tag's and goes to the sensor.
    void vTextEditFinished() override;

public:
    // The IO-Link command "restore factory settings", then every parameter read back; false
    // (after telling the user) when the sensor did not confirm the command.
    bool bFactoryReset();
    // A tag's text to the sensor. A text longer than the tag's 32 bytes in UTF-8 is refused with
    // a message; a text the sensor refuses is read back. True when the sensor took it.
    bool bWriteTag(QtProperty* tag, const QString& text);
    IoLinkParameters::Outcome eWriteTag(QtProperty* tag, const QString& text);
    // The output byte of the process-data dock to the sensor; a failure is reported.
    void vSendCheckStateFrames(int value);
    // The icon the write action shows (its resource path).
    const QString& oWriteModeIcon() const { return m_oWriteModeIcon; }

protected:
    void signalWriteModeIcon(bool signalIcon) override;
    void vSetupWriteActions();
    EskarWriteConversion::Kind eWriteKind(const QtProperty* property) const;
    EskarWriteConversion::Context oWriteContext() const;
    // The tree changes of a value's conversion (clamped values, limits, neighbours).
    void vApplyConversion(QtProperty* property, const QVariant& value);
    // "DetectionRangeNear" at or beyond the far value (or the reverse) goes back to its accepted
    // value with nothing scheduled; true when refused.
    bool bRefuseCrossedRange(QtProperty* property, const QVariant& value);
    // A value the window sets itself (not an edit): the value handlers are off meanwhile.
    void vSetPropertyValue(QtProperty* property, const QVariant& value) override;
    // A write problem told at once, or collected while a write-all runs.
    void vReportWriteProblem(const QString& text) override;

    IoLinkWindowTransport m_oTransport;
    IoLinkParameters m_oParameters;
    QStringList m_oWriteProblems;
    bool m_bCollectWriteProblems = false;
    bool m_bTextEdited = false;
    int m_nTeachLockBits = 0;
    QString m_oWriteModeIcon;

    // == Teach read-back and window commands ==
public slots:
    // The form's factory-settings action (asks first; only while connected).
    void vRestoreFactorySettings();
    void vSetCompleteName(QString str);

protected slots:
    // The teach timer's expiry: reads the values the sensor taught itself into the tree.
    void slotUpdatingTeachValues();

public:
    // The output read-back ("SwitchingThresholdA1"/"A2", or the pin function set to 4) and the
    // reference read-back.
    void vReadTeachedOutput(const QString& switchingThresholdId);
    void vReadTeachedReference();
    QTimer* teachTimer() const { return m_poTeachTimer; }

protected:
    void closeEvent(QCloseEvent* event) override;
    // Creates the teach timer and connects the window commands (constructor).
    void vSetupTeachAndCommands();
    // After a write of id with the device number: the teach timer or the output read-back.
    void vTeachFollowUp(const QString& id, qint64 number);
    // The window as the teach read-back and the commands see it (SensorWindow.cpp).
    class CommandHost;
    QTimer* m_poTeachTimer = nullptr;

    // == Settings files ==
public slots:
    // The tree and the Distance samples to a ".wts" file that the user chooses.
    void vSaveSettings();
    // Loads a settings file (with an empty name the user chooses it); true when it was loaded
    // completely. A connected window then writes every parameter to the sensor; a file that
    // fails to load, or loads only in part, changes nothing there.
    bool bOpenSettings(QString fileName) override;
    bool bOpenSettings();
    // The Eskar settings files: the plug-in's id, the Distance samples as "chartdata", every
    // entry but the laser class and the read-only texts.
    ChartSettingsFile::Profile oSettingsProfile();

protected slots:
    void vLoadSettings();

protected:
    void vSetupSettingsFiles();
    // The loaded tree to the sensor (connected windows, complete loads only).
    void vWriteLoadedSettings();


    // == Progress dialog and process-data output byte ==
public:
    // The progress dialog of connect, read-all and write-all. Shown, requests run without the
    // busy waiter; its bar advances one step per 10 ms and, once full, hides the dialog and
    // (in the connect phase) starts the live data. false hides it early; the steps go on.
    void vShowDataFrameSenderUi(bool show);
    // Steps of the next dialog (1000 unless set), or of the one running.
    void vSetProgressLength(int length);
    // The dialog with `length` steps.
    void vShowProgress(int length);
    bool bProgressShown() const;
    bool bShowProgress() const { return m_bShowProgress; }
    bool bConnectPhase() const { return m_bRestartLiveData; }

public slots:
    void vUpdateProgressBar();
    // The process-data dock's itemClicked: the ticked output rows as the output byte to the sensor.
    void updateCheckState(QTreeWidgetItem* item, int column);

protected:
    void vSetupProgressAndOutputByte();
    void vEndProgress();
    // The end of a full bar: the dialog hides, the connect phase starts the live data.
    void vFinishProgress();
    // The end of the connect phase: live data and status checking as the live-data action says.
    void vRestartLiveData();
    IoLinkProgressDialog* m_poProgressDialog = nullptr;
    QTimer* m_poProgressTimer = nullptr;
    int m_nProgressLength = 1000;
    bool m_bShowProgress = true;
    bool m_bCheckLiveData = false;
    bool m_bProgressStepping = false;
    bool m_bAutoConnecting = false;
    int m_nBulkRuns = 0;
    bool m_bProgressEndPending = false;

    // A bulk sequence running (read all, write all): a full progress bar waits for its end.
    class BulkScope
    {
    public:
        explicit BulkScope(SensorWindow* window);
        ~BulkScope();

    private:
        SensorWindow* m_poWindow;
    };


    double m_dMaximumRange = 1010.0;
    double m_dMinimumRange = 50.0;
    bool m_bRestartLiveData = false;
    QString m_oModelCode;            // three characters of the product name; empty until identified
    std::vector<short> m_oLinearity; // start, end, step (mm), then one deviation (um) per position
    QString m_oSerialNumber;
    QString m_oSensorNumber;

    QString m_oProductName;
    QString m_oExpectedIdentifier;
    QVector<double> m_oCalibrationTable;
    EskarModelOptions::Options m_oOptions;
    EskarQuerySchedule m_oSchedule;
    QStringList m_oRetryList;
    bool m_bReadStrings = false;
    bool m_bLastReadMissed = false;  // the last parameter read got no usable answer

    // The process-data query on the Eskar schedule table (the window is its host).
    IoLinkQueryCycle* m_poQueryCycle = nullptr;
    bool m_bLiveData = false;
    bool m_bStatusChecking = false;

    // The query cycle's host: live data on and not connecting, the schedule's next request, its
    // answer to the displays, the sensor lost.
    bool bMayQuery() const override;
    IoLinkQueryCycle::Request oNextRequest() override;
    bool bAnswerFits(const QByteArray& answer) const override { return m_oSchedule.bAnswerFits(answer); }
    void vTakeAnswer(const QByteArray& answer) override;
    void vQueryLost() override;
};

} // namespace Core
} // namespace CorvelSensorPlugin

#pragma once

#include "plugins/framework/chartwindow/ChartSensorWindow.h"
#include "plugins/framework/chartwindow/Ui_SensorWindow.h"
#include "plugins/framework/iolink/IoLinkAnswer.h"
#include "plugins/framework/iolink/IoLinkChangeRules.h"
#include "plugins/framework/iolink/IoLinkConnectCheck.h"
#include "plugins/framework/session/SessionBulkRun.h"
#include "plugins/framework/iolink/IoLinkDeviceCommand.h"
#include "plugins/framework/iolink/IoLinkExchange.h"
#include "plugins/framework/iolink/IoLinkIdentificationHooks.h"
#include "plugins/framework/core/IoLinkParameterLimit.h"
#include "plugins/framework/iolink/IoLinkParameters.h"
#include "plugins/framework/iolink/IoLinkQueryCycle.h"
#include "plugins/framework/iolink/IoLinkQueryCycleHooks.h"
#include "plugins/framework/iolink/IoLinkSchedule.h"
#include "plugins/framework/iolink/IoLinkSessionExchange.h"
#include "plugins/framework/iolink/IoLinkShellVariant.h"
#include "plugins/framework/iolink/IoLinkTeachTimer.h"
#include "plugins/framework/iolink/IoLinkValueCodec.h"
#include "plugins/framework/iolink/IoLinkChannelTransport.h"
#include "plugins/framework/session/DeviceSession.h"
#include "plugins/framework/session/SessionView.h"
#include "plugins/framework/settingsfile/ChartSettingsFile.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVector>

#include <memory>

class QTimer;
class QwtPlot;

namespace CorvelSensorPlugin {
namespace Core {

class IoLinkDockSelector;
class IoLinkOutputByte;
class IoLinkProgressDialog;

// The chart window of an IO-Link family: everything a family window does with its sensor that
// is the same for every IO-Link chart family. The connection steps (port, direction dialog,
// connect, "Sensor -> PC" reads all, "PC -> Sensor" writes the tree, automatic connect, one
// offline transition with one message when the sensor is gone), parameter reads and the bulk
// sequences with their progress dialog, the confirmed write path behind the send delay, tags,
// the factory reset, the output byte, settings files, the live data and closing.
//
// The window is the view of its device session (DeviceSession over IoLinkSessionExchange): the
// bulk sequences' stop rule, cancel and report (write-all, offline too, and a loaded settings
// file's write among them), the factory reset (its question) and the device commands, the reads
// of the identification texts, the send delay's timer (its interval the policy's) and the write
// of its edits and of texts (each one the session's write, which the session's exchange runs
// through the family's value codec, the window's rules told before and after it), the write
// confirmation texts, the read-back of taught values, the query
// cycle's pace (the session's poll timer at the policy's interval, paused by the parameter
// transactions) and its allowance of misses, and the lost sensor's one offline transition run
// there; what a query asks and what its answer shows (the query cycle's host) are the window's.
//
// A family gives its schedule and policy values at construction (the tree policy among them),
// each set only where it differs from the defaults or the kit's preset it starts from, calls
// vSetupIoLinkWindow(layout) in its constructor (instead of vSetupChartWindow) and overrides the
// hooks where it has rules of its own, in four groups; three stand in interfaces whose headers
// say what a family overrides there and when (IoLinkIdentificationHooks, IoLinkChangeRules,
// IoLinkQueryCycleHooks); the codec's, with bRefuseEdit, vApplyConversion, bEditsWait,
// bBeforeSendingEdits, bBeforeEdit, vAfterEdit and vBefore/AfterDeviceWrite, are declared below:
//  - identification: bIdentifySensor, vSensorIdentified, bHasParameter (and the policy's
//    identification texts);
//  - value codec: the family's IoLinkValueCodec (vSetValueCodec; without one the kit's own), the
//    readings a family keeps in the tree (bTakeReading), bWritesTextAsValue, the read pacing
//    nExtraPolls, nFetchPauseMs, nReadAllPauseMs;
//  - rules after a change: bRefuseEdit, vApplyConversion, bEditsWait and bBeforeSendingEdits
//    (the end of the send delay, before the session writes its edits), vBefore/AfterPendingWrites,
//    bTakesPendingChanges, bBeforeEdit, vAfterEdit, vApplyWriteRules, vApplyKeptEditRules,
//    vApplyOfflineEditRules, vAfterWrite, vBefore/AfterDeviceWrite, vApplyRules,
//    vApplyLoadedRules, vBefore/AfterReadAll, vAfterWriteAll(ToSensor), vAfterTaughtValues,
//    and what the bulk sequences take (bReadByReadAll, bCountedByReadAll, bWrittenByWriteAll,
//    oWrittenFirst, oWrittenLast, bMayWriteAll);
//  - query cycle (IoLinkQueryCycleHooks): oNextRequest, bAnswerFits, vTakeAnswer,
//    vRestartQueryCountdown, oQueryLostText.
// Its settings-file profile (oSettingsProfile) and the printed plots are its own besides. The
// window's state is its own: a family reaches it through the accessors (transport(),
// parameters(), queryCycle(), bBulkRunning(), ReadStringsScope, ...).
class IoLinkChartWindow : public ChartSensorWindow,
                          protected IoLinkParameters::Host,
                          protected IoLinkQueryCycleHooks,
                          protected IoLinkIdentificationHooks,
                          protected IoLinkChangeRules,
                          protected SessionView,
                          private IoLinkSessionExchange::WriteRules
{
    Q_OBJECT
public:
    // The steps of a progress dialog whose length the policy leaves open.
    static constexpr int DefaultProgressLength = 1000;

    // What a family decides about its window beyond the exchange's schedule, by concern.
    // Progress lengths count steps of the progress dialog; pauses go through the platform's
    // sleep helper.
    struct Policy
    {
        // Finding the sensor and the connect dialog's directions.
        struct Connect
        {
            IoLinkConnectCheck::Settings oCheck; // the master's connection check before the identification
            int nIdentifyAttempts = 10;          // identifications tried before the connect gives up
            bool bOffersPcToSensor = true;       // the direction dialog offers "PC -> Sensor"
            // The identification texts read after a connect, each after its pause.
            QList<QPair<QString, int>> oIdentification;
            // Identification texts without a usable answer are read once more at their end, the
            // last failed first, each followed by the bulk retry pause.
            bool bRereadFailedIdentification = false;
            // A connect "Sensor -> PC" reads the identification texts after every parameter (a
            // family whose read of every parameter takes them in too leaves them there).
            bool bIdentificationAfterRead = true;
            // A connect "PC -> Sensor" reads every parameter back once the tree is written, so
            // the tree shows what the sensor took.
            bool bReadBackAfterPcToSensor = false;
            // A connect "PC -> Sensor" reads the identification texts before the tree is written
            // (a family that reads them afterwards does so in vAfterWriteAllToSensor).
            bool bIdentificationBeforePcToSensor = true;
            // A connect from the port choice (never the automatic one) is told in a box once its
            // progress dialog closes.
            bool bTellsConnected = false;
        };
        // The reads and writes of every parameter: read-all, write-all and settings files.
        struct Bulk
        {
            int nReadPauseMs = 5;                // before each read of a read-all
            int nWritePauseMs = 20;              // after each write of a write-all
            int nRetryPauseMs = 7;               // after each re-read of a read-all or an identification text
            int nReadActionPauseMs = 200;        // before the tool bar's read of every parameter
            // A read-all reads a read without a usable value once more at its end; otherwise only
            // the family's retries. (Either way only a read nobody answered is followed by the
            // connection check.)
            bool bRereadFailedReads = false;
            // Write-all gathers the problems of its writes into one message at its end; otherwise
            // each is told at once.
            bool bCollectWriteProblems = true;
            // Write-all offline puts the values through their conversions; otherwise it does
            // nothing there.
            bool bWriteAllOffline = true;
            // A loaded settings file goes to the sensor with the live data off; afterwards the
            // live data is as it was.
            bool bPauseLiveDataWhileLoading = false;
            // Open Settings stays usable while connected (the file's values go to the sensor
            // after the session's question); otherwise it is greyed from the connect on.
            bool bOpenSettingsConnected = false;
            // The visible write button writes every parameter at each click, whatever check
            // state the click gave it, and stays down: it is the write mode too. Otherwise a
            // click that releases it only leaves write mode.
            bool bWriteButtonWritesAtEveryClick = false;
        };
        // Single edits on their way to the sensor: the send path, texts and the output byte.
        struct Write
        {
            int nSendDelayMs = 400;              // from the last edit to its write
            // A write of the send path or of write-all is followed by a poll of the master.
            bool bPollAfterWrite = true;
            // Edits whose send delay ends during the connect phase or a bulk sequence wait for its
            // end (the send delay starts over); otherwise they stay in the tree only.
            bool bEditsWaitWhileBusy = false;
            // Texts other than the tags go to the sensor through their own address (a text frame
            // with the tag's pacing); otherwise they stay in the tree only.
            bool bWritesAddressedTexts = false;
            // A finished text edit with no property selected goes to the tree's current text
            // property.
            bool bTextEditOnCurrentProperty = false;
            int nTagPauseMs = 120;               // before a tag write
            int nTagPreparePauseMs = 50;         // after the tag's prepare frame and between its polls
            int nTagPollPauseMs = 100;           // after a tag write, before its polls
            int nCheckStatePauseMs = 100;        // between the frames of the output byte
        };
        // The query cycle of the live data and the factory reset's pacing.
        struct Timing
        {
            int nQueryIntervalMs = 55;           // between two process-data queries
            int nQueryMisses = 2;                // consecutive missed queries before the sensor is gone
            int nResetPollPauseMs = 70;          // between the polls after a factory reset
            int nResetReadPauseMs = 100;         // before the read-back after a factory reset
            // Master commands sent without data before the factory-reset command (fetches, polls).
            QVector<int> oResetLeadCommands;
            // The session's identity watchdog: its period (0: none) and identifications per check.
            int nWatchdogMs = 0;
            int nWatchdogIdentifications = 11;
            // "Enable live data" switched off stops only the display: the status poll goes on,
            // so a sensor pulled away is still noticed. Otherwise the action stops the poll too.
            bool bPollsWithLiveDataOff = false;
        };
        // The progress dialog: its steps per sequence and its size.
        struct Progress
        {
            int nConnectLength = 1400;           // a connect "Sensor -> PC"
            int nPcToSensorLength = 0;           // a connect "PC -> Sensor"; 0: the running dialog's
            int nReadActionLength = 0;           // the tool bar's read; 0: the kit's 1000
            int nWriteAllLength = 760;           // a write-all
            int nSettingsFileLength = 280;       // a loaded settings file
            int nFactoryResetLength = 0;         // a factory reset; 0: the kit's 1000
            bool bCompact = false;               // the dialog's small panel (270 x 60)
        };

        // The teach timer: a confirmed write its rules name (a teach button, ...) has the values
        // the sensor taught read back after nReadBackMs, while connected and no bulk sequence
        // runs; the family's rules follow. Without a period there is no timer.
        struct Teach
        {
            int nReadBackMs = 0;
            QVector<IoLinkTeachTimer::Rule> oRules;
            int nReadPauseMs = 150;              // before and after each read-back
        };

        Connect oConnect;
        Bulk oBulk;
        Write oWrite;
        Timing oTiming;
        Progress oProgress;
        Teach oTeach;
        // The window's geometry and tool-bar layout go to "<plug-in>.ini" (the configuration
        // folder, else the program folder) when the window goes; a family that restores its
        // layout calls vRestoreWindowState.
        bool bSavesWindowState = false;
        // How the window's shell operations differ from the other families' windows.
        IoLinkShellVariant oShell;
        // How the catalogue tree is built (the window's tree policy from its construction on;
        // the kits of ultrasonic and fluid windows add their own rules to it).
        TreeBuildPolicy oTree;
        // A window without a chart: the resource of the device picture that fills its centre
        // (IoLinkPictureCentre); empty: the chart profile's plots.
        QString oDevicePicture;
    };
    // Edits of the send delay: each property with its new value.
    using Changes = QList<QPair<QtProperty*, QVariant>>;

    // pluginName: see SensorWindowBase.
    IoLinkChartWindow(const Morlix::SensorBasic& sensor, const IoLinkSchedule& schedule, const Policy& policy,
                      const QString& pluginName = QString::fromUtf8(pcVarnholtKalvioPluginName()));
    ~IoLinkChartWindow() override;

    const IoLinkSchedule& oExchangeSchedule() const { return m_oExchangeSchedule; }
    const Policy& oPolicy() const { return m_oPolicy; }

    // One frame; no busy waiter while the progress dialog runs.
    bool bSendFrame(const std::string& frame, bool showUi);
    // The IO-Link exchange on the window's channel with the family's schedule.
    IoLinkExchange oExchange();
    // The same channel with another schedule (a family's exchange off the usual pattern).
    IoLinkExchange oExchange(const IoLinkSchedule& schedule);

    // The connection check (the policy's attempts), then the family's identification, through the
    // session. False (after the warning, offline) when the sensor does not answer or match.
    bool bConnectToSensor();

    // The device's product name (index 18) after the master's start-up frames; its fetch waits
    // for the answer time-out plus the sensor's character and line delays.
    IoLinkAnswer::Fetched oReadProductName();
    // The product name as text into *name; false (name untouched) when it went unanswered or is
    // shorter than any product name (IoLinkProductPrefix::ShortestName).
    bool bReadProductNameText(QString* name);
    // The product name read equals the catalogue entry's id, the whole text (case counts).
    bool bProductNameIsId();
    // PinFunctionA1 or PinFunctionA2: the ids whose choice decides what an output does.
    static bool bIsPinFunction(const QString& id);
    // Reads one parameter into its property; false when the read gave no usable answer (the
    // property then keeps its value).
    bool bReadParameter(const QString& id, bool showUi);
    // Every addressed parameter, then the re-reads queued meanwhile, then the family's rules.
    // Stops when a read and the connection check after it both go unanswered: the window then
    // goes offline and says what was not read; false then.
    bool bReadAllParameters();

    bool bLiveData() const { return m_bLiveData; }
    // A bulk sequence (read all, write all, a loaded file's write) runs.
    bool bBulkRunning() const { return m_nBulkRuns > 0; }
    // The query cycle of the live data, and the progress dialog (null until it was shown).
    IoLinkQueryCycle* queryCycle() const { return m_poQueryCycle; }
    IoLinkProgressDialog* progressDialog() const { return m_poProgressDialog; }
    // No further query until the cycle is started again.
    void vStopQuery() { m_poSession->vStopPollTimer(); }
    // Cleared while a write-all runs: edits then trigger no dependent updates.
    bool bApplyDependencies() const { return m_bApplyDependencies; }
    void vSetApplyDependencies(bool on) { m_bApplyDependencies = on; }

    // The progress dialog of connect, read-all and write-all. Shown, requests run without the
    // busy waiter; its bar advances one step per 10 ms by the clock and, once full, hides the dialog and
    // (in the connect phase) starts the live data. false hides it early; the steps go on.
    void vShowDataFrameSenderUi(bool show);
    // Steps of the next dialog (the shell variant's, else 1000, unless set), or of the one running.
    void vSetProgressLength(int length);
    // The dialog with `length` steps.
    void vShowProgress(int length) override;
    bool bProgressShown() const;
    // While the progress dialog of a bulk sequence shows (the read action's, a write-all's, a
    // settings file's, a factory reset's), its work is not done for the user (its last reads,
    // the live data it starts): a close asks first, as during the work itself ("Yes" ends the
    // dialog, and the window closes).
    QString oTimedWork() const override;
    void vStopTimedWork() override;
    bool bShowProgress() const { return m_bShowProgress; }
    int nProgressLength() const { return m_nProgressLength; }
    bool bConnectPhase() const { return m_bRestartLiveData; }

    // The device's factory settings, then every parameter read back; false (after telling the
    // user) when the sensor did not confirm the command.
    bool bFactoryReset();
    // A tag's text to the sensor. A text longer than the tag's 32 bytes in UTF-8 is refused with
    // a message; a text the sensor refuses is read back. True when the sensor took it. With the
    // policy's bWritesAddressedTexts any other writable text goes the same way through its address.
    bool bWriteTag(QtProperty* tag, const QString& text);
    // The text while the device session is connected (its polls paused meanwhile); otherwise
    // eWriteTag() alone, into the tree.
    IoLinkParameters::Outcome eWriteText(QtProperty* tag, const QString& text);
    // The kit's write of one text: eWriteText()'s, and the family's write of a text edit of its
    // own.
    IoLinkParameters::Outcome eWriteTag(QtProperty* tag, const QString& text);
    // The process-data output byte to the sensor; a failure is reported.
    void vSendCheckStateFrames(int value);
    // A device command of a tree button (device or application reset, back-to-box) with the
    // family's pacing: back-to-box asks first and takes the window offline, a reset shows the
    // progress dialog with progressSteps and reads every parameter again. A command the sensor
    // refuses or leaves unanswered is reported; true when it took it.
    bool bRunDeviceCommand(IoLinkServiceFrames::SystemCommand command, const IoLinkDeviceCommand::Pacing& pacing,
                           int progressSteps);
    // The icon the write action shows (its resource path).
    const QString& oWriteModeIcon() const { return m_oWriteModeIcon; }

    void prepareForDelayChange(QtProperty* property, const QVariant& value) override;
    void vAutoConnect(QString port) override;
    // As the family's shell variant says: with or without the charts and the observation dock.
    void vSetPresentationMode(bool on) override;

    // The family's settings files: its plug-in id, chart elements and saved entries. Default: the
    // tree alone under the plug-in's name.
    virtual ChartSettingsFile::Profile oSettingsProfile();

    // The policy's teach timer; null without one.
    IoLinkTeachTimer* poTeachTimer() const { return m_poTeachTimer; }

    // The selector below the process-data tree the shell variant names; null without one.
    IoLinkDockSelector* poDockSelector() const { return m_poDockSelector; }
    // The selector put into the check column of the process-data row at position (that row's
    // check box and state text go), the docks as wide as their rows with it.
    void vPlaceDockSelector(int position);

public slots:
    // The master's connection check on the window's channel.
    bool bCheckConnection() override;
    // The query timer's slot: one request of the query cycle when it allows it.
    void queryChartData();
    void enableStatusChecking(bool on);
    void actionEnableLiveData();
    // The toolbar's read action: every parameter read from the sensor.
    void vReadAllFromToolbar();
    // Every value parameter (bool, int, double, enum) and the tags to the sensor, in the address
    // map's order; other texts and buttons are never written here.
    void writeAllSettings();
    // The write action (checked): a write-all with live data paused and dependencies off.
    void vWriteAllSettings(bool checked);
    void textEdited(QString text) override;
    // The tag editor finished: the edited text becomes the tag's whose editor it was and goes to
    // the sensor.
    void vTextEditFinished() override;
    // The form's factory-settings action (asks first; only while connected).
    void vRestoreFactorySettings();
    // Asks whether all settings are to go back to the factory's; true on the user's OK.
    bool bConfirmFactoryRestore();
    // The tree and the family's chart samples to a ".wts" file that the user chooses.
    void vSaveSettings();
    // Loads a settings file (with an empty name the user chooses it); true when it was loaded
    // completely. A connected window then writes every parameter to the sensor; a file that
    // fails to load, or loads only in part, changes nothing there.
    bool bOpenSettings(QString fileName) override;
    bool bOpenSettings();
    void vOpenSettingsFile(const QString& fileName) override;
    void vUpdateProgressBar();
    // The chart's print action: the printed plot to the printer (or a file), then a connected
    // window identifies its sensor once more (unless its shell variant says otherwise).
    void vPrintDocument();
    // The port selection: a connected window first goes offline as a whole (query cycle, tool
    // bars, live data); "Offline" then ends there.
    void actionConnectSensor(int state) override;

protected slots:
    void vLoadSettings();

protected:
    // The chart window's construction (vSetupChartWindow) and the kit's: query cycle, actions,
    // progress timer. A family constructor calls it once, first.
    void vSetupIoLinkWindow();
    // The same on a form of the given layout instead of the chart form (the window named
    // "SensorWindow", as the form's texts are).
    void vSetupIoLinkWindow(Ui_SensorWindow::Layout layout);
    // The dock and tool-bar layout from the family's window-state file ("<plug-in>.ini"), once
    // the docks are made; a missing file or key leaves the layout as built.
    void vRestoreWindowState();
    // The family's value codec in place of the kit's own; it reads the catalogue's
    // addresses and kinds through catalogue().
    void vSetValueCodec(std::unique_ptr<IoLinkValueCodec> codec) { m_poSessionExchange->vSetCodec(std::move(codec)); }
    const IoLinkValueCodec::Catalogue* catalogue() const { return &parameters(); }

    // The editing limits of tree parameters (one the tree lacks is passed over), set with the
    // tree's value handlers off.
    void vSetLimits(const QVector<IoLinkParameterLimit>& limits);
    // A click in the process-data dock: on an output row's check box the byte of the output rows
    // (from firstRow on) goes to the sensor while connected; other clicks do nothing.
    void vTakeOutputClick(const IoLinkOutputByte& outputs, QTreeWidgetItem* item, int column,
                          int firstRow = kFirstOutputRow);

    // The device picture of the policy in the chart's place; none without one.
    QWidget* poCreateOwnCharts() override;

    // == Hooks of the family ==
    // The plot the print action prints; default: the chart's first plot.
    virtual QwtPlot* poPrintedPlot() const;
    // The plots the print action prints, each through its own print dialog, in order; default:
    // the one of poPrintedPlot().
    virtual QList<QwtPlot*> oPrintedPlots() const { return {poPrintedPlot()}; }
    // The value of a read's answer into the property; false when it is not usable (the property
    // keeps its value). Default: the kit's plain conversion with the declared scale.
    virtual bool bTakeReading(QtProperty* property, const IoLinkFrame::Address& address,
                              const IoLinkAnswer::Fetched& fetched);
    // Polls a read of id adds before its fetch (the sensor needs longer for some parameters).
    virtual int nExtraPolls(const QString&) const { return 0; }
    // The pause before the fetch of a read of id; default: the schedule's.
    virtual int nFetchPauseMs(const QString&) const { return m_oExchangeSchedule.nFetchPauseMs; }
    // The pause before a read-all reads id; default: the policy's one pause for every read.
    virtual int nReadAllPauseMs(const QString&) const { return m_oPolicy.oBulk.nReadPauseMs; }
    // Whether write-all writes id (an addressed, writable value parameter or tag).
    bool bWrittenByWriteAll(const QString& id) const override;
    // Texts write-all writes through the value write path (a text field of a record) instead
    // of as tags. Default: none.
    virtual bool bWritesTextAsValue(const QString&) const { return false; }
    // An edit refused before it is scheduled (the tree goes back itself); true when refused.
    virtual bool bRefuseEdit(QtProperty*, const QVariant&) { return false; }
    // Whether the edits wait for another send delay now: with the policy's bEditsWaitWhileBusy,
    // during the connect phase or a bulk sequence.
    virtual bool bEditsWait() const;
    // The end of the send delay, once, before the session writes the edits it held (none too):
    // vBeforePendingWrites; during the connect phase, offline, in read mode and outside write mode
    // they stay in the tree (outside write mode the write action flashes; offline their conversion
    // and vApplyKeptEditRules run); bTakesPendingChanges. True when the session is to write them. A
    // family that does more at the end of the delay overrides it and calls this one.
    virtual bool bBeforeSendingEdits(const Changes& changes);
    // The tree changes of a value's conversion (encoded: the codec's, IoLinkValueCodec::oEncode),
    // made before it is written (and offline). By default the tree shows the value as the device
    // takes it (encoded.oShown); a family with rules of its own calls this one.
    virtual void vApplyConversion(QtProperty* property, const QVariant& value,
                                  const IoLinkValueCodec::Encoded& encoded);
    // The family's rules around the session's write of one edit of the send delay: before it
    // (the value that goes out may change); false when they dealt with the edit themselves
    // (*outcome says how), nothing is written then. Default: true.
    virtual bool bBeforeEdit(QtProperty*, QVariant*, IoLinkParameters::Outcome*) { return true; }
    // After the edit's write, whatever its outcome; default: none.
    virtual void vAfterEdit(QtProperty*, const QVariant&, IoLinkParameters::Outcome) {}
    // What a parameter's write needs around it (frames on the wire such as a download bracket,
    // or what the family expects the device to send from then on): called just before the write
    // and just after it, whatever its outcome, while connected.
    virtual void vBeforeDeviceWrite(QtProperty*) {}
    virtual void vAfterDeviceWrite(QtProperty*) {}
    // The question before a back-to-box command.
    virtual QString oBackToBoxQuestion() const;
    // A settings file was opened from the form's action.
    virtual void vSettingsLoaded();
    // The user chose an item of the process-data dock's selector (once per change).
    virtual void vDockSelectorChosen(int) {}

    // == The device session's view ==
    // The session: the connect runs there, with the window's steps (the port, bConnectSensor(),
    // the transfer of the direction).
    DeviceSession* poSession();
    void vCloseProgress() override { vShowDataFrameSenderUi(false); }
    bool bProgressCancelled() const override;
    Direction eChooseDirection() override;
    bool bConfirm(const QString& title, const QString& question) override;
    // A lost sensor is told as a connection problem; other notes under the window's title.
    void vTell(Note note, const QString& text) override;
    // The addressed parameters read-all counts, and those write-all writes in its order (the
    // family's first ones, the rest in the address map's order, the family's last ones).
    QStringList oReadIds() const override;
    QStringList oWriteIds() const override;
    QString oName(const QString& id) const override;
    QVariant oValue(const QString& id) const override;
    // A value the family has not put into the tree itself (its reads decode their own).
    void vSetValue(const QString& id, const QVariant& value) override;
    // Online: the port's connection is the window's. Offline: the port "Offline", no connect
    // phase, the window offline as a whole.
    void vShowOnline(bool online) override;
    // The connect's port: the one selected, or the automatic connect's; false when the list lacks it.
    bool bOpenChosenPort();
    // The live data is the query cycle's: it shows its own answers.
    void vSetLiveDisplay(bool) override {}
    void vTakeLiveData(const QVariant&) override {}

    // == The kit's steps ==
    bool bConnectSensor() override;
    bool bReadAllFromSensor() override;
    // Connected "PC -> Sensor": the tree's settings are written, then the live data starts.
    bool bWriteAllToSensor() override;
    bool bOffersPcToSensor() const override { return m_oPolicy.oConnect.bOffersPcToSensor; }
    // The identification texts of the policy, read after a connect.
    void vReadIdentification();
    // A connected window asks for the direction before it lets its connection go: a cancelled
    // choice keeps it.
    int nChooseConnectionDirection() override;
    // After a connect read or wrote the settings: the chart and its marks as the shell variant says.
    void vAfterConnectTransfer(bool read);
    // A family whose connect phase starts with the connection check: on, no query runs and the
    // live data (action checked) starts when the progress dialog ends; off, the phase is over
    // without that (a failed connect, offline).
    void vSetConnectPhase(bool on);
    void vRetranslateDocks() override;
    // After a language switch: the process-data rows that still show a state of
    // IoLinkStatusRows::vShowRow show it in the new language at once (IoLinkStatusRows::vRetranslateRow).
    void vRetranslateStatusRows();

    // One edit to the sensor through the kit's write path: converted into the device's units,
    // checked against its frame width and written; a value refused (here or by the sensor) is
    // reported and read back. NotWritable offline (the conversion's tree changes still apply).
    IoLinkParameters::Outcome eWriteParameter(QtProperty* property, const QVariant& value);
    // A re-read of id at the end of the running read-all.
    void vQueueRetry(const QString& id);
    // Whether the last read got no answer at all.
    bool bLastReadMissed() const { return m_bLastReadMissed; }
    // The output combo shows the output an edited entry belongs to: "Output 2" for an id with a
    // "2", "Output 1" for any other; the error and warning outputs leave it as it is.
    void vShowEditedOutput(const QString& id);

    // Offline: the framework's disconnect plus the window's own state.
    void vGoOffline();
    // The sensor is gone: offline once, with one message.
    void vSensorLost(const QString& text);
    void vStartLiveData();
    void vWarnNoMatch();
    void closeEvent(QCloseEvent* event) override;

    // The write path's host (the values convert in the family's value codec): the read-back,
    // values set by the window, write problems.
    bool bReadParameter(const QString& id) override { return bReadParameter(id, false); }
    // A value the window sets itself (not an edit): the value handlers are off meanwhile.
    void vSetPropertyValue(QtProperty* property, const QVariant& value) override;
    // A value the sensor gave for id that the family decoded itself: set in the tree and kept as
    // the sensor's (nothing when the tree has no such entry).
    void vTakeSensorValue(const QString& id, const QVariant& value);
    // A write problem told at once, or collected while a write-all runs.
    void vReportWriteProblem(const QString& text) override;
    void signalWriteModeIcon(bool signalIcon) override;

    // The query cycle's host: status checking on (the live data, or the policy's poll without
    // it) and not connecting (its misses are the session's: the session takes the window offline
    // with oQueryLostText()); the answers shown while the live data is on.
    bool bMayQuery() const override;
    bool bShowsAnswers() const override;
    // The status poll after a pause of the window's own: with the live data on, or where the
    // policy polls without it, while connected.
    void vResumeStatusChecking(bool liveData);
    // What the user is told when the queries went unanswered; default: that the sensor did not
    // respond and should be checked.
    QString oQueryLostText() const override;

    // The loaded tree to the sensor (connected windows, complete loads only).
    void vWriteLoadedSettings(bool complete);
    // The loaded tree to the sensor through the session, under the progress dialog, the query
    // resting meanwhile.
    void vWriteLoadedTree(bool complete);
    void vEndProgress();
    // The end of a full bar: the dialog hides, the connect phase starts the live data.
    void vFinishProgress();
    // The end of the connect phase: live data and status checking as the live-data action says.
    void vRestartLiveData();
    // The teach timer is due: the taught values into the tree, then the family's rules.
    void vReadTaughtValues(const QString& startedBy, const QStringList& ids);
    // The read-back of vReadTaughtValues at once, whatever runs (a read-all that ends with it);
    // offline nothing is read.
    void vRunTaughtValues(const QString& startedBy, const QStringList& ids);

    // A chart drag being handled: the query rests meanwhile; afterwards the live data is on,
    // whatever it was before the drag.
    class DragScope
    {
    public:
        explicit DragScope(IoLinkChartWindow* window);
        ~DragScope();

    private:
        IoLinkChartWindow* m_poWindow;
        DeviceSession::PollPause m_oPaused;
    };
    // The value a chart mark was dragged to, into its property and written at once (not after
    // the send delay).
    void vWriteDraggedValue(QtProperty* property, double value);

    // A bulk sequence running (read all, write all): a full progress bar waits for its end.
    class BulkScope
    {
    public:
        explicit BulkScope(IoLinkChartWindow* window);
        ~BulkScope();

    private:
        IoLinkChartWindow* m_poWindow;
    };

    // Texts are read only while this is set (the identification, single reads); not during a
    // read-all. A family that reads texts for a while holds a ReadStringsScope.
    bool bReadsStrings() const { return m_bReadStrings; }
    // From now on (the connection identified) texts are read, until the window changes it again.
    void vSetReadsStrings(bool on) { m_bReadStrings = on; }
    class ReadStringsScope
    {
    public:
        explicit ReadStringsScope(IoLinkChartWindow* window, bool read = true);
        ~ReadStringsScope();
        ReadStringsScope(const ReadStringsScope&) = delete;
        ReadStringsScope& operator=(const ReadStringsScope&) = delete;

    private:
        IoLinkChartWindow* m_poWindow;
        bool m_bBefore;
    };

    // The window's parts the families' own requests and rules go through.
    IoLinkChannelTransport& transport() { return m_oTransport; }
    IoLinkParameters& parameters() { return m_poSessionExchange->parameters(); }
    const IoLinkParameters& parameters() const { return m_poSessionExchange->parameters(); }
    // The family's value codec (the kit's own until the family sets its own).
    const IoLinkValueCodec& codec() const { return m_poSessionExchange->codec(); }
    // Status checking is on (the live data, or the policy's poll without it).
    bool bStatusChecking() const { return m_bStatusChecking; }
    // The live data is shown (as the query cycle's answers come) or not, the action aside.
    void vSetShowsLiveData(bool on) { m_bLiveData = on; }
    // The re-reads queued for the end of the running read-all.
    QStringList& retryList() { return m_oRetryList; }
    // A text was typed into the tag editor since its last finished edit; taken, it is cleared.
    bool bTakeTextEdited()
    {
        const bool edited = m_bTextEdited;
        m_bTextEdited = false;
        return edited;
    }

private:
    IoLinkSchedule m_oExchangeSchedule;
    Policy m_oPolicy;
    IoLinkChannelTransport m_oTransport;
    IoLinkQueryCycle* m_poQueryCycle = nullptr;
    bool m_bLiveData = false;
    bool m_bStatusChecking = false;
    bool m_bRestartLiveData = false;
    // Texts are read only while set (the identification, single reads); not during a read-all.
    bool m_bReadStrings = false;
    bool m_bApplyDependencies = true;
    // The last settings file opened went into the tree (whole or in part); a refused one did not.
    bool m_bSettingsTaken = false;
    bool m_bLastReadMissed = false;
    QStringList m_oRetryList;
    QStringList m_oWriteProblems;
    // The edits of the send delay being written: the tree's properties of the session's ids.
    Changes m_oSending;
    // The pacing of the device command the session runs (the family's, see bRunDeviceCommand).
    IoLinkDeviceCommand::Pacing m_oCommandPacing;
    bool m_bCollectWriteProblems = false;
    bool m_bTextEdited = false;
    QString m_oEditedTextId;  // the property whose editor the edited text came from
    QString m_oWriteModeIcon;

    IoLinkProgressDialog* m_poProgressDialog = nullptr;
    QTimer* m_poProgressTimer = nullptr;
    int m_nProgressLength = 1000;
    bool m_bShowProgress = true;
    bool m_bCheckLiveData = false;
    bool m_bProgressStepping = false;
    bool m_bProgressShowsWork = false;  // the dialog shown is a bulk sequence's (vShowProgress)
    bool m_bAutoConnecting = false;
    bool m_bTellConnected = false;  // the port choice's connect runs (Policy::Connect::bTellsConnected)
    int m_nBulkRuns = 0;
    bool m_bProgressEndPending = false;
    int m_nChosenDirection = 0;  // a connected window's choice, made before it went offline
    bool m_bDirectionCancelled = false;      // the last connect's direction choice was cancelled
    bool m_bConnectReachedOnline = false;    // the last connect found the sensor
    bool m_bProductNameMissed = false;       // the last product-name read got no answer at all
    QString m_oAutoConnectPort;
    IoLinkDockSelector* m_poDockSelector = nullptr;
    IoLinkTeachTimer* m_poTeachTimer = nullptr;
    std::unique_ptr<IoLinkSessionExchange> m_poSessionExchange;
    DeviceSession* m_poSession = nullptr;

    // The family's window-state file.
    static QString oWindowStatePath(const QString& pluginName);
    // The window's rules around the session exchange's write of an edit (IoLinkSessionExchange::
    // oWrite, for the send delay's edits and write-all alike), each called once per edit. Before
    // it: for an edit of the send delay the tree's property of its id and bBeforeEdit; connected,
    // vBeforeDeviceWrite; then the value's one conversion (IoLinkSessionExchange::vEncode), whose
    // frame is written, and vApplyConversion with it (offline too). After it:
    // vAfterParameterWrite for a value that went out; for an edit of the send delay vAfterEdit
    // and vApplyWriteRules.
    void vBeforeEditWrite(IoLinkSessionExchange::Edit* edit) override;
    void vAfterEditWrite(IoLinkSessionExchange::Edit* edit) override;
    // After a value went out, whatever its outcome: vAfterDeviceWrite while connected; for a value
    // the sensor took or refused the query countdown restarted, the poll the policy asks for,
    // vAfterWrite with the number the frame carried and the teach timer.
    void vAfterParameterWrite(const IoLinkSessionExchange::Edit& edit);
    // The tree changes of an edit kept in the tree (offline): the tree's value converted as it
    // would go out, then vApplyConversion.
    void vApplyConvertedEdit(QtProperty* property);
};

} // namespace Core
} // namespace CorvelSensorPlugin

#pragma once

#include "plugins/framework/core/SensorWindowBase.h"
#include "plugins/framework/iolink/IoLinkExchange.h"
#include "plugins/framework/iolink/IoLinkMasterSequences.h"
#include "plugins/framework/iolink/IoLinkQueryCycle.h"
#include "plugins/framework/iolink/IoLinkSchedule.h"
#include "plugins/framework/iolink/IoLinkChannelTransport.h"
#include "plugins/framework/recordwindow/RecordIdentity.h"
#include "plugins/framework/recordwindow/RecordImageWriter.h"
#include "plugins/framework/recordwindow/RecordWindowFamily.h"
#include "plugins/framework/session/SessionExchange.h"
#include "plugins/framework/settingsfile/ChartSettingsFile.h"

#include <functional>
#include <memory>

class QTimer;

class QTreeWidget;
class QTreeWidgetItem;
class Ui_SensorWindow;

namespace Utils {
class ConnectionStatus;
namespace Charts {
class GenericChart;
}
} // namespace Utils

namespace CorvelSensorPlugin {
namespace Core {

class DeviceSession;
class IoLinkSessionExchange;
class RecordProgressPopup;
class RecordChart;
class RecordDocks;
class WindowSessionView;

// The sensor window of the families that keep their parameters in one record: the record form,
// the parameter tree from the family's document (address "index;subIndex;size;range", item lists
// edited in combo boxes), the window's timers, the window-state file and the question whether to
// store the settings permanently before a connected window closes. A family gives its table
// (RecordWindowFamily).
// Its connect finds the sensor through its device session (DeviceSession over
// IoLinkSessionExchange: the check frame, then the identification by the device's sub-entry), its
// master sequences run as the session's bulk sequences (each ended by the session's report), its
// record writes (write-all, the write on change after the session's
// send delay, a settings file written back) as the session's writes of the whole record, its
// status poll on the session's pace (poll timer, pauses, end at the close), and a lost sensor
// goes offline through the session, once.
class RecordSensorWindow : public SensorWindowBase, private IoLinkQueryCycle::Host
{
    Q_OBJECT
public:
    // pluginName: see SensorWindowBase.
    RecordSensorWindow(const Morlix::SensorBasic& sensor, const RecordWindowFamily& family,
                       const QString& pluginName = QString::fromUtf8(pcVarnholtKalvioPluginName()));
    ~RecordSensorWindow() override;

    const RecordWindowFamily& family() const { return m_oFamily; }
    Ui_SensorWindow* form() const { return m_poUi.get(); }
    // The window-state file: plug-in name + ".ini" in the user's configuration folder.
    QString oStatePath() const;

    // An edit waits for the send delay; an edit of the teach mode shows the family's button of the
    // later teach modes at once.
    void prepareForDelayChange(QtProperty* property, const QVariant& value) override;

    // The position of the chosen "PinFunctionA2" text in its item list; -1 without the property,
    // without a list or with a text the list lacks. Value handling is left as it was found.
    int nPinFunctionA2Index();
    // A text with two spaces in front (rows of the process-data view).
    static QString oIndentText(const QString& text);

    void vWindowActivated(bool active) override;

    // The process-data view's rows (one per category of the document) and the live chart (null
    // without one).
    QTreeWidget* poProcessDataTree() const { return m_poProcessDataTree; }
    QTreeWidgetItem* poProcessDataItem(int row) const;
    Utils::Charts::GenericChart* poChart() const { return m_poChart; }
    // The chart with its switching-point mark (null without a chart); the tree-selection and
    // write-mode side of the docks.
    RecordChart* poRecordChart() const { return m_poRecordChart; }
    RecordDocks* poDocks() const { return m_poDocks; }
    // The model's rules shown and hidden once the tree is built; the Yelmo keys in use.
    void vApplyModelVisibility();
    bool bYelmoKeys() const { return m_bYelmoKeys; }
    // The device's switching point: whether the model has one, its lowest value (0: none) and
    // whether a fixed source gives it (above 0).
    bool bIsSwitchingPoint() const { return m_bIsSwitchingPoint; }
    int nMinSwitchingPoint() const { return m_nMinSwitchVal; }
    int nSwitchingPointSource() const { return m_nSwitchingPointSource; }
    // The calibration octet kept for temporary writes (RecordImageWriter::NoCalibration: none).
    int nSavedCalibration() const { return m_nSavedCalRegistry; }
    // Dock texts in the current language.
    void vRetranslateDocks();

    // What the connect learnt of the device: its id (-1 before), its device sub-entry's texts,
    // whether it measures a value.
    qint64 nDeviceId() const { return m_nDeviceId; }
    const QMap<QString, QString>& sensorConfiguration() const { return m_oSensorConfiguration; }
    bool bHasProcessValue() const { return m_bHasProcessValue; }
    bool bLastTeachFailed() const { return m_bLastTeachFailed; }

    // The record image (as fetched) into the tree; counterOnly: only the write counter.
    void vApplyParameterRecord(const QByteArray& image, bool counterOnly);
    // One poll answer into the process-data view and the chart.
    void vDecodeStatusData(const QByteArray& answer);
    // Identifies the device behind the master and applies its sub-entry; false on a mismatch.
    bool bLoadSensorConfiguration();
    // The pin-2 row follows the pin-2 output while that property is shown with index 1 or 2.
    void vUpdatePinA2Row();

    // The record's read, patch and write: the image is read whole (a short one sends nothing and
    // says so), the group octets that are not negative are stored, the write mode is set by the
    // checked mode action, and the record goes out through the confirmed write (a refusal or no
    // answer is reported and the record read back). True when the sensor confirmed it.
    // ids: the parameters the groups carry (for the session's report).
    bool bWriteDirectParameterPage(int config, int timing, int swdist, int config2, const QStringList& ids);
    // Whether the last group write (vWriteParameterGroups) was confirmed.
    bool bGroupsWritten() const { return m_bGroupsWritten; }
    // The reset values of the device's sub-entry into the record, then read back.
    bool bRestoreResetValues();
    // The teach rows of the teach mode (0: the first teach rows, else the second).
    void vUpdateTeachButtons(int teachMode);
    // The family's button of the later teach modes after the teach mode's position.
    void vShowLaterModesButton(int teachMode);
    // The switching point editable unless its source is the source's first item; kept to the
    // device's limit; its chart mark shown. A connected window of a family that refreshes its
    // switching point then re-reads a taught one periodically (the threshold timer) and otherwise
    // runs the identity watchdog. Without a source row it does nothing.
    void vRefreshSwitchingPoint();
    // The device's limit of the switching point (255 without one).
    int nMaxSwitchingPoint() const;
    // The record's writer for this device, and the item lists of the record's bit fields: the
    // listed texts, an enumerator's names and a switch's two states (positions are values).
    RecordImageWriter oWriter() const;
    QMap<QString, QStringList> oRecordItems() const;
    // The "updating..." popup of the longer transfers.
    RecordProgressPopup* progress() const { return m_poProgress; }
    // A connect whose polling waits for the popup's end; one started by vAutoConnect.
    bool bConnecting() const { return m_bConnecting; }
    bool bAutoConnecting() const { return m_bAutoConnecting; }
    // The status query runs (its timer armed or a poll in flight); the poll answers taken.
    bool bPolling() const;
    int nPollAnswers() const { return m_nPollAnswers; }
    // Shows for a moment that a change waits for a write (the write action's marked icon); a
    // mark already shown is not shown again.
    void vMarkWriteMode();
    // Every parameter not marked read-only editable again (before reading or writing them all).
    void vEnableEditableProperties();

public slots:
    // The master's connection check on the window's channel.
    bool bCheckConnection() override;
    // A chart mark moved: the switching point's mark (mark not 0) sets and writes the switching
    // point at once; any other mark writes nothing.
    void chartThresholdChanged(uint mark, double value);
    // Read all (checked: read mode), write all (checked: temporary writing), permanent write.
    void vReadAllSettings(bool checked);
    void vWriteAllSettings(bool checked);
    void vWriteAllSettingsPermanent(bool checked);
    // Settings files: the tree (listed texts as their positions, -1 when not listed) and the
    // chart's samples. A file opened while connected is written to the sensor, unless it was
    // refused or incomplete: then nothing is sent.
    void vSaveSettings();
    void vLoadSettings();
    void vOpenSettingsFile(const QString& fileName) override;
    bool bOpenSettings(QString fileName) override;
    // The sensor's reset values after a confirmation (connected only).
    void vRestoreFactorySettings();
    void actionConnectSensor(int state) override;
    void vAutoConnect(QString port) override;

protected:
    QString oTreeDocumentPath() const override;
    void vTreeNodeBuilt(QtProperty* property, const Tree& node, const QString& type) override;
    bool bTrimsTreeDocument() const override { return m_oFamily.bTrimDocument; }
    void vHideCategoryItem(int position) override;
    int nPropertyDockMinimumWidth() const override { return m_oFamily.nDockMinimumWidth; }
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // The session's connection check and identification (bFindDevice) under the popup.
    bool bConnectSensor() override;
    bool bReadAllFromSensor() override;
    bool bOffersPcToSensor() const override { return true; }
    bool bWriteAllToSensor() override;
    int nChooseConnectionDirection() override;

    // The master sequences: every frame sent and paced, as a bulk sequence (SessionBulkRun): a
    // frame and the connection check after it both unanswered mean the sensor is gone (a
    // connected window goes offline with one message); with stopWhenSilent the first frame left
    // unanswered ends it without a check or a word (the polls find the sensor lost). The user's
    // choice to close the window stops it. True when every frame was sent. The fetch of the last
    // read.
    bool bRunSequence(const IoLinkMasterSequences::Sequence& sequence, bool stopWhenSilent = false);
    QByteArray oFetch();
    void vInitIoLinkMaster();
    QByteArray oReadDirectParameterPages();
    void vReloadParameterRecord();
    // The identity watchdog's check at index 0 (the session's identification while connected):
    // true when the page names the device the connect found.
    bool bReadDirectParameterPage();

    // Hooks of the record sequences: every parameter group written (permanently, the write mode
    // being set so), the chart moved to its newest samples.
    virtual void vWriteParameterGroups();
    virtual void vShowNewestData() {}
    // The switching point as the chart's mark; hidden for a device without a measured value.
    void vShowSwitchingPointMark();

protected slots:
    // The timers' jobs; each re-arms its own timer when it has to run again.
    virtual void queryChartData();
    // The identity watchdog's check now (the session's, its timer "continuousDataTimer").
    virtual void slotContinousDataTimeout();
    virtual void slotThresholdTimer();
    virtual void vSlotUpdatePropsOnTimer();
    virtual void signalWriteModeIcon() {}

private:
    // The edits at the end of the send delay, in the mode of the checked action: offline and in
    // read mode they stay in the tree, outside temporary writing they are marked for the permanent
    // write, otherwise they are patched into the record, which is written as a whole.
    void vTakeEdits(const QList<QPair<QtProperty*, QVariant>>& changes);
    // Reads the image (again while short), patches it and writes it, as the session's write of
    // the whole record that carries ids; false when nothing was confirmed (the user has been told).
    bool bWriteRecord(const QStringList& ids, const std::function<bool(QByteArray*, QString*)>& patch);
    // bWriteRecord's read, patch and send without the report of the answer: false when nothing
    // went out (the user has been told why, unless the sensor was lost or the work stopped).
    bool bSendRecord(const std::function<bool(QByteArray*, QString*)>& patch, IoLinkExchange::Written* written);
    // The patch of the group octets that are not negative, and what follows a page write (the
    // props update, the switching point).
    std::function<bool(QByteArray*, QString*)> oGroupsPatch(int config, int timing, int swdist, int config2) const;
    void vAfterPageWrite();
    // The session's factory reset: the family's reset bit, or the sub-entry's reset values, in
    // the record; its answer as the session takes it.
    SessionExchange::Reply oWriteFactoryReset();
    // The sub-entry's reset value of key (CONFIG, TIMING, ...); -1 when it has none.
    int nResetValue(const char* key) const;
    // A row as the record writer takes it; false for a row it does not hold or (notListed) a
    // listed text that is not in its list.
    bool bField(QtProperty* property, const QVariant& value, RecordImageWriter::Field* field, bool* notListed = nullptr) const;
    // The settings files: list texts stored as their positions, the chart's samples, and nothing
    // the sensor counts or reports of itself taken from a file.
    ChartSettingsFile::Profile oSettingsProfile();
    // A value the window reads with the record and never writes: the write counter, the serial
    // and sensor number, and what the catalogue marks read-only (the calibration register).
    bool bSensorOwn(const QString& id) const;
    // The sub-entry's switching-point elements (bSwitchingPointEntry) and what they show.
    void vApplySwitchingPointEntry(const QMap<QString, QString>& configuration);
    void vShowSwitchingPointRows();
    // A calibrated model whose calibration octet is kept between writes.
    bool bKeepsCalibration() const;
    // The factory reset by the family's reset bit of CONFIG_2, then the record read back.
    bool bWriteFactoryResetBit();
    void vReportWrite(const QString& text);
    static QString oNotListed(const QString& id);
    // The item lists of the device sub-entry (the family's oSubEntryItems) in place of the
    // document's.
    void vApplySubEntryItems();

    // The query cycle's side.
    // A connect that reads the sensor polls only once it has finished (vFinishConnect).
    bool bMayQuery() const override { return !m_bConnecting; }
    IoLinkQueryCycle::Request oNextRequest() override;
    bool bAnswerFits(const QByteArray& answer) const override { return !answer.isEmpty(); }
    void vTakeAnswer(const QByteArray& answer) override;

    void vSetupProcessData();
    // Every row as before the first poll (the family's starting texts and icons).
    void vShowInitialRows();
    void vSetupChart();
    void vSetRow(int row, const QString& text, const QString& icon);
    // Connected: record read, tool bar, watchdog, live data and polling. connecting: a connect
    // that reads the sensor; its polling (and after vAutoConnect its live data) starts when
    // both it and the popup have ended (vFinishConnect).
    void vStartConnected(bool connecting = false);
    void vFinishConnect();
    // Offline: timers and polling stopped, tool bar and status shown so.
    void vShowOffline();
    // That the sensor did not respond, in the window's words (a lost connection, missed polls).
    static QString oLostText();
    // That the sensor stopped answering before the record was transferred (read or written).
    static QString oRecordLostText();
    // The session, holding the window's connection as it is now (the connect is the window's).
    DeviceSession* poSession();
    // The session's view going offline: the port given up, the window shown offline.
    void vShowSessionOffline();
    // The connect's connection check: the check frame at 115200 Bd (false without a channel).
    bool bCheckOnConnect();
    QTimer* poNamedTimer(const char* name) const;
    RecordIdentity::Entry oIdentityEntry() const;
    QTimer* poTimer(const char* name, int intervalMs);
    void vConnectTimers();
    // Every timer of the window stopped, the session's identity watchdog too.
    void vStopTimers();
    void vApplyFamilyVisibility();
    // The timed re-reads of index 1: the frames, the fetches, the answer into the tree.
    void vRereadIndex1(bool refresh);

    RecordWindowFamily m_oFamily;
    std::unique_ptr<Ui_SensorWindow> m_poUi;
    QList<QTimer*> m_oTimers;
    IoLinkQueryCycle* m_poCycle = nullptr;
    QTreeWidget* m_poProcessDataTree = nullptr;
    QList<QTreeWidgetItem*> m_oProcessDataItems;
    Utils::Charts::GenericChart* m_poChart = nullptr;
    Utils::ConnectionStatus* m_poConnectionStatus = nullptr;
    qint64 m_nDeviceId = -1;
    QMap<QString, QString> m_oSensorConfiguration;
    bool m_bHasProcessValue = true;
    bool m_bPinA2RowActive = false;
    // The pin-2 row was hidden here, not by the device's category set, while it had no state.
    bool m_bPinA2RowHidden = false;
    int m_nPinFunctionA2Index = -1;
    bool m_bLastTeachFailed = false;
    int m_nStatusUpdateCount = 0;
    RecordProgressPopup* m_poProgress = nullptr;
    bool m_bConnecting = false;
    bool m_bAutoConnecting = false;
    bool m_bConnectSteps = false;
    // The session's connect looks for the window's sensor (bConnectSensor).
    bool m_bFindingDevice = false;
    int m_nPollAnswers = 0;
    bool m_bGroupsWritten = true;
    int m_nChosenDirection = 0;
    // The last poll answer: its states are shown again in a new language (no new chart sample).
    QByteArray m_oLastStatusAnswer;
    bool m_bRedecoding = false;
    RecordChart* m_poRecordChart = nullptr;
    RecordDocks* m_poDocks = nullptr;
    bool m_bYelmoKeys = false;
    bool m_bIsSwitchingPoint = true;
    int m_nMinSwitchVal = 0;
    int m_nSwitchingPointSource = 0;
    int m_nSavedCalRegistry = RecordImageWriter::NoCalibration;
    IoLinkSchedule m_oSessionSchedule;
    IoLinkChannelTransport m_oSessionTransport;
    std::unique_ptr<IoLinkSessionExchange> m_poSessionExchange;
    std::unique_ptr<WindowSessionView> m_poSessionView;
    DeviceSession* m_poSession = nullptr;
    // The last identity check got a page (of this device or another one).
    bool m_bIdentityPageAnswered = true;
};

} // namespace Core
} // namespace CorvelSensorPlugin

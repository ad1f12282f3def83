#pragma once

#include "plugins/IoLinkBrenafamily/BrenaRules.h"
#include "plugins/IoLinkBrenafamily/BrenaStatus.h"
#include "plugins/framework/iolink/IoLinkAnswer.h"
#include "plugins/framework/session/SessionBulkRun.h"
#include "plugins/framework/session/SessionExchange.h"
#include "plugins/framework/iolink/IoLinkParameters.h"
#include "plugins/framework/iolink/IoLinkPolledWindow.h"
#include "plugins/framework/iolink/IoLinkSchedule.h"
#include "plugins/framework/iolink/IoLinkChannelTransport.h"

#include <QTimer>
#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidgetItem;

class Ui_SensorWindow;

namespace CorvelSensorPlugin {
class AssistantManager;
class AssistantPanel;
namespace Core {

class BusyCursor;
class DeviceSession;
class IoLinkSessionExchange;
class WindowSessionView;
class BrenaDeviceView;
class BrenaPopups;
class BrenaProgress;

// The light-curtain window: the shared form's curtain layout with the teach-in and parametrization tool bars, the
// connection with its identity check, the delayed writes through the IO-Link kit with the
// curtain's read-back rules, teach-in, the parametrization restart, the cyclic status query with
// the beam view and process data, the password's write result and the factory reset.
class SensorWindow : public IoLinkPolledWindow, private IoLinkParameters::FrameHost
{
    Q_OBJECT
public:
    explicit SensorWindow(const Morlix::SensorBasic& sensor);
    ~SensorWindow() override;

    ::Ui_SensorWindow* form() const { return ui.get(); }
    int nBeamCount() const { return m_nBeamCount; }
    int nSensorNumber() const { return m_nSensorNumber; }
    int nDeviceState() const { return m_nDeviceState; }
    QString oVariantName() const { return m_oVariantName; }
    QString oDeviceLetter() const { return m_oDeviceLetter; }
    bool bTeachRunning() const { return m_bTeachRunning; }
    QPushButton* poTeachButton() const { return m_poTeachButton; }
    QLineEdit* poTeachValueEdit() const { return m_poTeachValueEdit; }
    BrenaDeviceView* poDeviceView() const { return m_poView; }
    BrenaPopups* poPopups() const { return m_poPopups; }
    BrenaProgress* poProgress() const { return m_poProgress; }
    // Steps of the next "updating..." pop-up of a read or restart.
    int nProgressMaximum() const { return m_nProgressMaximum; }
    int nSignalLevel() const { return m_nSignalLevel; }
    AssistantManager* poAssistantManager() const { return m_poAssistantManager; }
    QDockWidget* poAssistantDock() const { return m_poAssistantDock; }
    AssistantPanel* poAssistant() const { return m_poAssistant; }
    bool bReconnectAfterRestart() const { return m_bReconnectAfterRestart; }

    // Reads one parameter into the tree; false when the device gave no usable answer (the
    // property keeps its value).
    bool bReadParameter(const QString& id, bool showUi);
    // Reads the curtain's beam count; false when the device refused (the count stays).
    bool bReadBeamCount();
    // The master's resynchronisation and, unless skipCheck, whether the product name it fetched
    // belongs to this window's family.
    bool bResyncMaster(bool skipCheck);
    // Enables or disables the parameter categories the device locks outside parametrization.
    void vSetCategoriesEnabled(bool enabled);
    // The tree shows the property of id (it exists and its row is not hidden).
    bool bIsPropertyVisible(const QString& id) const;

    void prepareForDelayChange(QtProperty* property, const QVariant& value) override;
    void vAutoConnect(QString port) override;
    void vSensorUpdate(QVariant on) override;

signals:
    void signalUpdatedTeach(int value, bool start = false);
    // The signal level (0 none to 4 high) changed with a status answer.
    void signalStrengthChanged(int level);

public slots:
    void actionConnectSensor(int state) override;
    void textEdited(QString text) override;
    void vTextEditFinished() override;
    void vSlotTeach();
    void vSlotCancelTeach();
    void vParamSaveRestart();
    void vParamCancelRestart();
    // The device's state from one status poll (the cyclic query builds on it).
    void queryStatusDataSimple();
    void slotUpdatingTeachValues();
    void itemSelected(QtBrowserItem* item);
    // Asks, then puts the device back to its factory settings and reads it again.
    void vRestoreFactorySettings();
    // The window keeps no chart history: only the question is asked.
    void vClearHistory();
    // Asks for a file name and writes the settings file.
    void vSaveSettings();
    void vLoadSettings();
    // Resynchronises the master, reads every parameter again under the "updating..." pop-up,
    // hands the values to the assistant (its page 2) and resynchronises again.
    void vReadAllSettings();
    // Writes every enumeration the user sets (no identity, parametrization, password or custom
    // entry), then the reduced resolution and the lamp of a full device.
    void vWriteAllSettings();
    // Opening the assistant hands it the tree's values; while it is open the tree and the tool
    // bars wait.
    void tbrToggle(bool on);
    // A choice or command from the assistant (parameter id or command word).
    void vSendValuesFromAssistant(const QString& name, const QVariant& value, int nProgressBar = 140);
    // The values a page's "Reset View" puts back, each written to its parameter.
    void vSendValuesFromResetAssistantPage(const QVariantMap& values);
    void vUpdateAssistantPages(int page);
    // The assistant shows page, and hears the teach value again.
    void vSetAssistantPage(int page);
    // What a choice in the assistant means for the tree beyond its own parameter: a restart
    // inhibit clears both muting entries and shows the muting settings; a muting mode of a
    // cascaded device is the custom muting too. Only on devices with muting.
    void vTakeAssistantValue(const QString& id, const QVariant& value);
    // Reads every parameter again without resynchronising the master first; with showProgress
    // the "updating..." pop-up covers it, else the assistant goes to its page 2.
    void vReloadAllSettings(bool showProgress);

    // The explanation pop-ups of the process-data dock: the help icon of the signal row (always)
    // and of the device-state row (connected, with a state code shown).
    void vShowExplanations(QTreeWidgetItem* item, int column);
    void vShowSignalStrengthUi(bool show);
    void vShowDeviceStateUi(bool show);
    // The "updating..." pop-up with the current progress maximum; hiding it ends it at once.
    void vShowDataFrameSenderUi(bool show);
    // The pop-ups' close button: the device-state pop-up, then the signal pop-up.
    void slotClosing();
    // Asks for the file when fileName is empty; true when its values were taken (and, when
    // connected, written to the device).
    bool bOpenSettings(QString fileName);
    // The file opened with the master's resynchronisation that follows the window's own Open
    // Settings; also the main window's File -> Open.
    void vOpenSettingsFile(const QString& fileName) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void vAdjustEnumeratorNames(QtProperty* property, QStringList& names) override;
    // Presentation mode collapses the output, input and device-state groups.
    void vSetObservationGroupsExpanded(bool expanded) override;
    // Closing: the pop-ups hidden, the progress and the teach timer stopped, the sensor let go.
    void vWindowClosing() override;
    // A teach-in running on the curtain: a close asks whether to stop it; stopped, the curtain is
    // told to cancel it before the window closes.
    QString oTimedWork() const override;
    void vStopTimedWork() override;
    bool bConnectSensor() override;
    bool bReadAllFromSensor() override;
    void vTreeNodeBuilt(QtProperty* property, const Tree& node, const QString& type) override;

private:
    // The rules around the edits of the send delay (DeviceSession::EditRules): before their write
    // the pause of 100 ms (true when the curtain is still connected then), after it the status.
    bool bBeforeSendingEdits();
    void vAfterSendingEdits();
    // IoLinkParameters::FrameHost
    bool bDeviceNumber(QtProperty* property, const QVariant& value, qint64* number, QString* error) override;
    bool bReadParameter(const QString& id) override { return bReadParameter(id, true); }
    void vSetPropertyValue(QtProperty* property, const QVariant& value) override;
    void vReportWriteProblem(const QString& text) override;
    // IoLinkQueryCycle::Host
    bool bMayQuery() const override { return true; }
    IoLinkQueryCycle::Request oNextRequest() override;
    bool bAnswerFits(const QByteArray& answer) const override;
    void vTakeAnswer(const QByteArray& answer) override;
    // The status query's allowance of misses used up: a curtain that restarted as announced (its
    // master silent too) is connected to again on its port; true then. Otherwise it is lost
    // (oLostText()).
    bool bFindRestartedCurtain();
    static QString oLostText();
    // The connect's identity rule: the master in step, the beam count, the sensor number of the
    // window's family; true when it is.
    bool bIdentifyCurtain();
    // A connect refused: the master silent, or another curtain.
    static QString oMismatchText();

    void vApplyReading(const BrenaStatus::Reading& reading);
    // Read all under the pop-up (shown when showProgress), then the assistant takes the values
    // and, with assistantPage >= 0, shows that page.
    bool bReadAllWithProgress(bool showProgress, int assistantPage);
    // The tree's values as the assistant counts them (enumeration indexes, the reduced
    // resolution; the signal output of a simple Tolvo device with its missing item).
    QVariantMap oAssistantValues() const;
    void vRefreshAssistant(int page);
    // The signal output's items for the current variant, its value kept.
    void vApplySignalOutputItems();
    void vRetranslateWindow();
    bool bFactoryReset();
    // The factory reset's read-back: every value (or the assistant's), the master in step again.
    void vReadBackAfterReset();
    // Writes the tree's values of ids to the device, one confirmed write each.
    bool bWriteParameters(const QStringList& ids);
    // The session, holding the window's connection as it is now (the connect is the window's). Its
    // bulk sequences check the connection, stop on the pop-up's Cancel and are the window's work;
    // their end is told once (a lost sensor also takes the window offline).
    DeviceSession* poSession();
    bool bFullQuery() const { return BrenaStatus::bFullQuery(m_nSensorNumber); }

    void vCreateTeachToolBar();
    void vCreateAssistantDock();
    void vCloseAssistant();
    // A user's write from the assistant: the tree property of id takes value and goes out delayed.
    void vAssistantWrite(const QString& id, const QVariant& value);
    void vGoOffline();
    // The port selection and the title say "Offline" (a failed or lost connection).
    void vShowOffline();
    // One edit as the send delay writes it: the curtain's write, then the muting, cascading and
    // blanking rules after it.
    SessionExchange::Reply oWriteEdit(const QString& id, const QVariant& value);
    IoLinkParameters::Outcome eWrite(QtProperty* property, const QVariant& value);
    // A password goes through the confirmed write; its result decides what the user is told.
    void vWritePassword(QtProperty* property, const QVariant& value);
    void vReadBack(const QString& id, int number);
    void vRestart(bool save);
    void vSetTeachButton(bool running);
    void vApplyDeviceState(int state);
    void vUpdateConnectionState();
    void vApplySensorNumber(const QString& text);
    // The muting, cascading and blanking rules after a change of changedId (empty: none).
    void vUpdateDependencies(const QString& changedId);
    // The muting sub-parameters back to their first item, after a new muting mode was sent.
    void vResetMutingParameters();
    bool bParametrizationAllowed() const { return isOnline() && m_nDeviceState == 2; }
    QString oFamilyCode() const;
    QVariant oPropertyValue(const QString& id) const;

    std::unique_ptr<::Ui_SensorWindow> ui;
    IoLinkChannelTransport m_oTransport;
    IoLinkSchedule m_oSessionSchedule;
    IoLinkParameters m_oParameters;
    BrenaStatus m_oStatus;
    BrenaDeviceView* m_poView = nullptr;
    BrenaPopups* m_poPopups = nullptr;
    BrenaProgress* m_poProgress = nullptr;
    // The signal output's items as the catalogue lists them, before the variant trims them.
    QStringList m_oSignalOutputNames;
    int m_nProgressMaximum = 150;
    // A password was entered while the assistant was open: the next read shows its page 1.
    bool m_bPasswordAccepted = false;
    QPushButton* m_poTeachButton = nullptr;
    QPushButton* m_poCancelTeachButton = nullptr;
    QLineEdit* m_poTeachValueEdit = nullptr;
    QLabel* m_poTeachLabel = nullptr;
    QLabel* m_poTeachValueLabel = nullptr;
    QTimer m_oTeachValuesTimer;
    // The wait cursor from an edit until its write has ended.
    std::unique_ptr<BusyCursor> m_poEditCursor;
    // The cursor of the edits being sent, from the session's rules before their write to its
    // rules after it.
    std::unique_ptr<BusyCursor> m_poSendCursor;
    std::unique_ptr<IoLinkSessionExchange> m_poSessionExchange;
    std::unique_ptr<WindowSessionView> m_poSessionView;
    DeviceSession* m_poSession = nullptr;
    QtProperty* m_poCurrentProperty = nullptr;
    IoLinkAnswer::Status m_eLastRead = IoLinkAnswer::Status::Missed;
    QString m_oExpectedId;
    QString m_oVariantName;
    QString m_oDeviceLetter = QStringLiteral("A");
    int m_nBeamCount = 15;
    int m_nSensorNumber = 0;
    int m_nDeviceState = 0;
    // What the follow-up timer finishes.
    enum { RestartNone, RestartSave, RestartCancel, RestartPasswordEntry, RestartPasswordChange };
    int m_nRestartReason = RestartNone;
    bool m_bTeachRunning = false;
    bool m_bTextEdited = false;
    bool m_bStringUpdates = false;
    bool m_bBeamCountRead = true;
    bool m_bReconnectAfterRestart = false;
    bool m_bFactoryResetRunning = false;
    // The session looks for the curtain on the connection just opened.
    bool m_bFinding = false;
    bool m_bMutingEnabled = true;
    bool m_bBlankingEnabled = true;
    int m_nSignalLevel = 0;
    AssistantManager* m_poAssistantManager = nullptr;
    // The assistant's dock (from the assistant's library) and what the window asks of it.
    AssistantPanel* m_poAssistant = nullptr;
    QDockWidget* m_poAssistantDock = nullptr;
};

} // namespace Core
} // namespace CorvelSensorPlugin

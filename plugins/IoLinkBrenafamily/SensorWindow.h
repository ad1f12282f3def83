#pragma once

#include "plugins/IoLinkBrenafamily/BrenaRules.h"
#include "plugins/IoLinkBrenafamily/BrenaStatus.h"
#include "plugins/framework/SensorWindowBase.h"
#include "plugins/framework/iolink/IoLinkAnswer.h"
#include "plugins/framework/iolink/IoLinkParameters.h"
#include "plugins/framework/iolink/IoLinkQueryCycle.h"
#include "plugins/framework/iolink/IoLinkWindowTransport.h"

#include <QTimer>
#include <memory>

class QLineEdit;
class QPushButton;

namespace Utils {
class ConnectionStatus;
}

namespace CorvelSensorPlugin {
class AssistantDock;
class AssistantManager;
namespace Brena {
class Ui_SensorWindow;
}
namespace Core {

class BusyCursor;
class BrenaDeviceView;

// The light-curtain window: its own form with the teach-in and parametrization tool bars, the
// connection with its identity check, the delayed writes through the IO-Link kit with the
// curtain's read-back rules, teach-in, the parametrization restart, the cyclic status query with
// the beam view and process data, the password's write result and the factory reset.
class SensorWindow : public SensorWindowBase, private IoLinkParameters::Host, private IoLinkQueryCycle::Host
{
    Q_OBJECT
public:
    explicit SensorWindow(const Morlix::SensorBasic& sensor);
    ~SensorWindow() override;

    Brena::Ui_SensorWindow* form() const { return ui.get(); }
    int nBeamCount() const { return m_nBeamCount; }
    int nSensorNumber() const { return m_nSensorNumber; }
    int nDeviceState() const { return m_nDeviceState; }
    QString oVariantName() const { return m_oVariantName; }
    QString oDeviceLetter() const { return m_oDeviceLetter; }
    bool bTeachRunning() const { return m_bTeachRunning; }
    QPushButton* poTeachButton() const { return m_poTeachButton; }
    QLineEdit* poTeachValueEdit() const { return m_poTeachValueEdit; }
    Utils::ConnectionStatus* poConnectionStatus() const { return m_poConnectionStatus; }
    BrenaDeviceView* poDeviceView() const { return m_poView; }
    IoLinkQueryCycle* poQueryCycle() const { return m_poQueryCycle; }
    int nSignalLevel() const { return m_nSignalLevel; }
    AssistantManager* poAssistantManager() const { return m_poAssistantManager; }
    AssistantDock* poAssistantDock() const { return m_poAssistantDock; }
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

public slots:
    void sendDelayValue() override;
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
    // Reads every parameter again, then resynchronises the master.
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
    // Asks for the file when fileName is empty; true when its values were taken (and, when
    // connected, written to the device).
    bool bOpenSettings(QString fileName);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool bConnectSensor() override;
    bool bReadAllFromSensor() override;
    void vTreeNodeBuilt(QtProperty* property, const Tree& node, const QString& type) override;

private:
    // IoLinkParameters::Host
    bool bDeviceNumber(QtProperty* property, const QVariant& value, qint64* number, QString* error) override;
    bool bReadParameter(const QString& id) override { return bReadParameter(id, true); }
    void vSetPropertyValue(QtProperty* property, const QVariant& value) override;
    void vReportWriteProblem(const QString& text) override;
    // IoLinkQueryCycle::Host
    bool bMayQuery() const override { return true; }
    IoLinkQueryCycle::Request oNextRequest() override;
    bool bAnswerFits(const QByteArray& answer) const override;
    void vTakeAnswer(const QByteArray& answer) override;
    void vQueryLost() override;

    void vApplyReading(const BrenaStatus::Reading& reading);
    bool bFactoryReset();
    // Writes the tree's values of ids to the device, one confirmed write each.
    bool bWriteParameters(const QStringList& ids);
    bool bFullQuery() const { return BrenaStatus::bFullQuery(m_nSensorNumber); }

    void vCreateTeachToolBar();
    void vCreateAssistantDock();
    void vCloseAssistant();
    // A user's write from the assistant: the tree property of id takes value and goes out delayed.
    void vAssistantWrite(const QString& id, const QVariant& value);
    void vGoOffline();
    void vWrite(QtProperty* property, const QVariant& value);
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

    std::unique_ptr<Brena::Ui_SensorWindow> ui;
    IoLinkWindowTransport m_oTransport;
    IoLinkParameters m_oParameters;
    BrenaStatus m_oStatus;
    BrenaDeviceView* m_poView = nullptr;
    IoLinkQueryCycle* m_poQueryCycle = nullptr;
    Utils::ConnectionStatus* m_poConnectionStatus = nullptr;
    QPushButton* m_poTeachButton = nullptr;
    QPushButton* m_poCancelTeachButton = nullptr;
    QLineEdit* m_poTeachValueEdit = nullptr;
    QTimer m_oTeachValuesTimer;
    // The wait cursor from an edit until its write has ended.
    std::unique_ptr<BusyCursor> m_poEditCursor;
    QtProperty* m_poCurrentProperty = nullptr;
    IoLinkAnswer::Status m_eLastRead = IoLinkAnswer::Status::Missed;
    QString m_oExpectedId;
    QString m_oVariantName;
    QString m_oDeviceLetter = QStringLiteral("A");
    QString m_oEditedText;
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
    bool m_bMutingEnabled = true;
    bool m_bBlankingEnabled = true;
    int m_nSignalLevel = 0;
    AssistantManager* m_poAssistantManager = nullptr;
    AssistantDock* m_poAssistantDock = nullptr;
};

} // namespace Core
} // namespace CorvelSensorPlugin

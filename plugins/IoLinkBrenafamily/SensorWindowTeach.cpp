// Brena's window: the teach-in, the restart of the parametrization, and the settings files.
#include "plugins/IoLinkBrenafamily/SensorWindow.h"
#include "plugins/framework/core/TreeHandlingGuard.h"
#include "BrenaWindowParts.h"

#include "plugins/IoLinkBrenafamily/AssistantManager.h"
#include "plugins/IoLinkBrenafamily/BrenaDeviceView.h"
#include "plugins/IoLinkBrenafamily/BrenaPopups.h"
#include "plugins/IoLinkBrenafamily/BrenaProgress.h"
#include "plugins/IoLinkBrenafamily/BrenaSettingsFile.h"
#include "plugins/framework/core/WindowStateFile.h"
#include "plugins/framework/widgets/BusyCursor.h"
#include "plugins/framework/core/PropertyAccess.h"
#include "plugins/framework/catalogue/Sensor.h"
#include "plugins/framework/session/SessionWork.h"
#include "plugins/framework/chartwindow/Ui_SensorWindow.h"
#include "plugins/framework/core/WindowSessionView.h"
#include "plugins/framework/iolink/IoLinkSchedule.h"
#include "plugins/framework/iolink/IoLinkSessionExchange.h"
#include "plugins/framework/session/DeviceSession.h"
#include "plugins/framework/iolink/IoLinkConnectCheck.h"
#include "plugins/framework/iolink/IoLinkExchange.h"
#include "plugins/framework/iolink/IoLinkServiceFrames.h"
#include "plugins/framework/iolink/IoLinkValue.h"
#include "plugins/framework/iolink/IoLinkFrame.h"
#include "morlix/Globals.h"
#include "morlix/PortSettings.h"
#include "morlix/SensorBasic.h"
#include "propertybrowser/QtBrowserItem.h"
#include "propertybrowser/QtEnumPropertyManager.h"
#include "propertybrowser/QtProperty.h"
#include "propertybrowser/QtIntPropertyManager.h"
#include "propertybrowser/QtStringPropertyManager.h"
#include "propertybrowser/QtTreePropertyBrowser.h"
#include "utils/ConnectionStatus.h"
#include "utils/platform/Pause.h"
#include "utils/platform/Prompt.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDebug>
#include <QDockWidget>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QToolBar>
#include <QTreeWidget>

namespace CorvelSensorPlugin {
namespace Core {

namespace {

constexpr int SaveRestartPauseMs = 500;
constexpr int CancelRestartPauseMs = 300;
constexpr int PasswordFollowUpPauseMs = 250;
constexpr int AssistantRefreshPauseMs = 500;
constexpr int WriteAllProgressSteps = 350;

} // namespace

// ---------------------------------------------------------------------------------------------
// Teach-in and parametrization restart

void SensorWindow::vSetTeachButton(bool running)
{
    m_poTeachButton->setText(running ? text("Stop") : text("Start"));
    m_poTeachButton->setAccessibleName(running ? QStringLiteral("Stop") : QStringLiteral("Start"));
    m_bTeachRunning = running;
}

void SensorWindow::vSlotTeach()
{
    if (!bParametrizationAllowed())
        return;
    const bool start = m_poTeachButton->accessibleName() == QLatin1String("Start");
    if (start)
        m_poTeachValueEdit->clear();
    vSetTeachButton(start);
    prepareForDelayChange(PropertyAccess(this).poProperty(QStringLiteral("TeachIn")), start ? 1 : 2);
}

QString SensorWindow::oTimedWork() const
{
    return m_bTeachRunning && bParametrizationAllowed() ? SessionWork::oTeaching() : QString();
}

void SensorWindow::vStopTimedWork()
{
    if (!m_bTeachRunning || !bParametrizationAllowed())
        return;
    // The cancel goes to the curtain now, not after the send delay the closing window ends.
    vSlotCancelTeach();
    poSendDelayTimer()->stop();
    sendDelayValue();
}

void SensorWindow::vSlotCancelTeach()
{
    if (!bParametrizationAllowed())
        return;
    vSetTeachButton(false);
    m_poTeachValueEdit->clear();
    prepareForDelayChange(PropertyAccess(this).poProperty(QStringLiteral("TeachIn")), 0);
}

void SensorWindow::vParamSaveRestart()
{
    vRestart(true);
}

void SensorWindow::vParamCancelRestart()
{
    vRestart(false);
}

void SensorWindow::vRestart(bool save)
{
    if (!bParametrizationAllowed())
        return;
    vSetTeachButton(false);
    ui->parametrizationToolBar->setEnabled(false);
    ui->teachInToolBar->setEnabled(false);
    BusyCursor cursor;
    DeviceSession::PollPause paused(poSession());
    m_oTeachValuesTimer.stop();
    Pause::sleep(save ? SaveRestartPauseMs : CancelRestartPauseMs);
    IoLinkExchange exchange(&m_oTransport, BrenaRules::oSchedule());
    const IoLinkExchange::Written written = exchange.oWrite(BrenaRules::oRestartFrame(save));
    if (!written.bDone) {
        vReportWriteProblem(IoLinkParameters::oRefusalText(save ? text("Save & Restart") : text("Cancel & Restart"),
                                                           written.nCode));
        ui->parametrizationToolBar->setEnabled(isOnline());
        ui->teachInToolBar->setEnabled(isOnline());
        return;
    }
    m_nRestartReason = save ? RestartSave : RestartCancel;
    // The device falls silent while it restarts: the status query then finds it again.
    m_bReconnectAfterRestart = true;
    m_oTeachValuesTimer.start();
}

void SensorWindow::slotUpdatingTeachValues()
{
    const int reason = m_nRestartReason;
    m_nRestartReason = 0;
    if (reason == RestartPasswordEntry && isOnline()) {
        // The device is unlocked: its values are read again.
        if (m_poAssistantDock->isVisible())
            m_bPasswordAccepted = true;
        vSetCategoriesEnabled(true);
        Pause::sleep(PasswordFollowUpPauseMs);
        vReloadAllSettings(true);
        if (isOnline())
            bResyncMaster(false);
        return;
    }
    if (reason == RestartPasswordChange && isOnline()) {
        Pause::sleep(700);
        bReadParameter(QStringLiteral("DisplayScreenReadOnly"), false);
        return;
    }
    // The device has restarted: take its state again (the restart's full re-read builds on this).
    queryStatusDataSimple();
}

void SensorWindow::vRestoreFactorySettings()
{
    if (!isOnline() || m_nDeviceState != 2)
        return;
    if (!poSession()->bAskFactoryReset())
        return;
    m_bStringUpdates = false;
    bFactoryReset();
    vUpdateDependencies(QString());
    m_bStringUpdates = true;
}

bool SensorWindow::bFactoryReset()
{
    DeviceSession::PollPause paused(poSession());
    BusyCursor cursor;
    // Connected again by the exchange once the reset has gone out (fAfterCommand), before the read-back.
    enableTreeDataHandling(false);
    m_oTeachValuesTimer.stop();
    // The "updating..." pop-up covers the reset and the reads after it.
    m_nProgressMaximum = BrenaRules::nResetProgressMaximum(m_nSensorNumber, m_oVariantName);
    m_poProgress->vStart(m_nProgressMaximum);
    m_poProgress->vHold();
    m_bFactoryResetRunning = true;
    // The master's reset, its pause, every value read back (whatever the answer), a reset not
    // done told.
    const bool done = poSession()->bFactoryResetConfirmed();
    m_poProgress->vRelease();
    m_bFactoryResetRunning = false;
    return done;
}

void SensorWindow::vReadBackAfterReset()
{
    m_bStringUpdates = true;
    // With the assistant open it takes the values read.
    if (m_poAssistantDock->isVisible())
        vReloadAllSettings(false);
    else
        bReadAllFromSensor();
    if (isOnline())
        bResyncMaster(false);
}

void SensorWindow::vClearHistory()
{
    // The window keeps no chart history: whatever the answer, nothing changes.
    Utils::Prompt::question(this, text("Clear chart history"), text("Do you really want to clear chart history ?"),
                            QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
}

// ---------------------------------------------------------------------------------------------
// Settings files

void SensorWindow::vSaveSettings()
{
    const QString sensorName = QString::fromStdString(sensor().name());
    const QString fileName = Utils::Prompt::getSaveFileName(this, text("Save As..."),
                                                            SettingsFile::defaultFileName(sensorName),
                                                            QStringLiteral("*.wts"));
    if (fileName.isEmpty())
        return;
    SettingsFile file = BrenaSettingsFile(this, oCollectSubProperties(poRootProperty()), m_nSensorNumber)
                            .oDocument(sensorName);
    // A failed save keeps the old file and tells the user.
    file.bSave(this, fileName);
    if (isOnline())
        bResyncMaster(false);
}

void SensorWindow::vLoadSettings()
{
    vOpenSettingsFile(QString());
}

void SensorWindow::vOpenSettingsFile(const QString& fileName)
{
    bOpenSettings(fileName);
    if (isOnline())
        bResyncMaster(false);
}

bool SensorWindow::bOpenSettings(QString fileName)
{
    if (fileName.isEmpty()) {
        fileName = Utils::Prompt::getOpenFileName(this, QString(), QString(), text("Sensor Settings (*.wts)"));
        if (fileName.isEmpty())
            return false;
    }
    if (isOnline()
        && Utils::Prompt::information(this, text("Open Settings"), text("Loaded settings will override the current project"),
                                      QMessageBox::Ok | QMessageBox::Cancel)
            != QMessageBox::Ok)
        return false;
    BrenaSettingsFile file(this, oCollectSubProperties(poRootProperty()), m_nSensorNumber);
    if (file.eOpen(this, fileName, QString::fromStdString(sensor().name())) != BrenaSettingsFile::Opened::Taken)
        return false;
    QStringList ids;
    {
        TreeHandlingGuard quiet(this);
        for (const BrenaSettingsFile::Value& value : file.values()) {
            PropertyAccess(this).vSetValue(value.poProperty, value.oValue);
            ids << value.poProperty->propertyId();
        }
    }
    vUpdateDependencies(QString());
    // Connected, the values go to the device as the curtain writes them.
    poSession()->bApplySettingsFile(true, [this, &ids]() { return bWriteParameters(ids); });
    return true;
}

void SensorWindow::vReadAllSettings()
{
    if (!isOnline())
        return;
    // The master's resync before and after the reads is the read's work too: a close meanwhile
    // asks first.
    SessionWork::Scope working(work(), SessionWork::oReading());
    {
        TreeHandlingGuard quiet(this);
        bResyncMaster(false);
        bReadAllWithProgress(true, 2);
    }
    // A close the user confirmed meanwhile sends nothing more.
    if (isOnline() && !work()->bStopRequested())
        bResyncMaster(false);
}

void SensorWindow::vReloadAllSettings(bool showProgress)
{
    if (isOnline())
        bReadAllWithProgress(showProgress, showProgress ? -1 : 2);
}

bool SensorWindow::bReadAllWithProgress(bool showProgress, int assistantPage)
{
    // The assistant's refresh after the reads included.
    SessionWork::Scope working(work(), SessionWork::oReading());
    m_oTeachValuesTimer.stop();
    m_nProgressMaximum = BrenaRules::nProgressMaximum(m_nSensorNumber, m_oVariantName);
    if (showProgress)
        m_poProgress->vStart(m_nProgressMaximum);
    if (m_bPasswordAccepted && m_poAssistantDock->isVisible() && bFullQuery()) {
        // The password was entered in the assistant: it goes on with its first page.
        assistantPage = 1;
        m_bPasswordAccepted = false;
    }
    m_poProgress->vHold();
    m_poPopups->vSetReadingBusy(true);
    const bool done = bReadAllFromSensor();
    m_poPopups->vSetReadingBusy(false);
    m_poProgress->vRelease();
    if (isOnline() && !work()->bStopRequested()) {
        Pause::sleep(AssistantRefreshPauseMs);
        vRefreshAssistant(assistantPage);
    }
    return done;
}

QVariantMap SensorWindow::oAssistantValues() const
{
    QVariantMap values;
    const PropertyAccess access(this);
    for (auto it = addressMap().constBegin(); it != addressMap().constEnd(); ++it) {
        QtProperty* property = access.poProperty(it.key());
        if (!property)
            continue;
        // Lists by their index, switches by their state; other values the assistant does not show.
        QVariant value = 0;
        const PropertyAccess::Kind kind = access.eKind(property);
        if (kind == PropertyAccess::Kind::Enum)
            value = access.oValue(property).toInt();
        else if (kind == PropertyAccess::Kind::Bool)
            value = access.oValue(property).toBool();
        else if (it.key() == QLatin1String("ReducedResolutionVal") && kind == PropertyAccess::Kind::Int)
            value = access.oValue(property).toInt();
        values.insert(AssistantManager::oAssistantId(it.key()),
                      AssistantManager::oTreeToAssistant(m_oVariantName, it.key(), value));
    }
    return values;
}

void SensorWindow::vRefreshAssistant(int page)
{
    if (page >= 0)
        m_poAssistantManager->setCurrentPageIndex(uchar(page));
    m_poAssistantManager->setDeviceValues(oAssistantValues(), m_bTeachRunning, isOnline(), m_nDeviceState);
    m_poAssistantManager->update();
}

void SensorWindow::vSetAssistantPage(int page)
{
    m_poAssistantManager->setCurrentPageIndex(uchar(qMax(0, page)));
    emit signalUpdatedTeach(m_poTeachValueEdit->text().toInt(), false);
}

void SensorWindow::vWriteAllSettings()
{
    if (!isOnline())
        return;
    m_oTeachValuesTimer.stop();
    m_nProgressMaximum = WriteAllProgressSteps;
    m_poProgress->vStart(m_nProgressMaximum);
    QStringList ids;
    const PropertyAccess access(this);
    for (auto it = addressMap().constBegin(); it != addressMap().constEnd(); ++it) {
        QtProperty* property = access.poProperty(it.key());
        if (property && access.eKind(property) == PropertyAccess::Kind::Enum && BrenaRules::bWrittenWithAll(it.key()))
            ids << it.key();
    }
    if (m_nSensorNumber > BrenaRules::ModelSimpleMaximum) {
        // Two values the device takes only after the others.
        if (m_bBlankingEnabled && m_oDeviceLetter != QLatin1String("A") && access.bHas(QStringLiteral("ReducedResolutionVal")))
            ids << QStringLiteral("ReducedResolutionVal");
        if (access.bHas(QStringLiteral("Lamp")))
            ids << QStringLiteral("Lamp");
    }
    m_poProgress->vHold();
    bWriteParameters(ids);
    m_poProgress->vRelease();
    vUpdateDependencies(QString());
}

DeviceSession* SensorWindow::poSession()
{
    return m_poSession;
}

bool SensorWindow::bWriteParameters(const QStringList& ids)
{
    DeviceSession::PollPause paused(poSession());
    BusyCursor cursor;
    QStringList writable;
    for (const QString& id : ids) {
        const IoLinkFrame::Address* address = poAddress(id);
        if (address && m_oParameters.bWritable(id) && !BrenaRules::bIsPassword(id)
            && !BrenaRules::bIsCommand(id, address->nIndex))
            writable << id;
    }
    const PropertyAccess access(this);
    const SessionBulkRun::Outcome outcome = poSession()->oRunSteps(SessionBulkRun::Kind::Write, writable, [this, &access](const QString& id) {
        QtProperty* property = access.poProperty(id);
        IoLinkExchange exchange(&m_oTransport, BrenaRules::oSchedule());
        switch (m_oParameters.eWrite(exchange, property, access.oValue(property))) {
        case IoLinkParameters::Outcome::Written:
            return SessionBulkRun::Step::Done;
        case IoLinkParameters::Outcome::Unanswered:
            return SessionBulkRun::Step::Unanswered;
        default:
            return SessionBulkRun::Step::Failed;
        }
    });
    return poSession()->bReport(SessionBulkRun::Kind::Write, outcome);
}

void SensorWindow::vSetCategoriesEnabled(bool enabled)
{
    for (const char* id : {"MutingCategory", "MutingSettings", "Blanking", "DisplaySettings", "ExpertSettings",
                           "OperationFunctions", "PasswordChange"}) {
        if (QtProperty* property = poFindSubProperty(poRootProperty(), id))
            property->setEnabled(enabled);
    }
}

bool SensorWindow::bIsPropertyVisible(const QString& id) const
{
    QtProperty* property = PropertyAccess(this).poProperty(id);
    QtTreePropertyBrowser* browser = poPropertyBrowser();
    if (!property || !browser)
        return false;
    for (QtBrowserItem* item : browser->items(property)) {
        if (browser->isItemVisible(item))
            return true;
    }
    return false;
}

QVariant SensorWindow::oPropertyValue(const QString& id) const
{
    const PropertyAccess access(this);
    return access.oValue(access.poProperty(id));
}

} // namespace Core
} // namespace CorvelSensorPlugin

#include "plugins/framework/iolink/IoLinkChartWindow.h"

#include "morlix/PortSettings.h"
#include "plugins/framework/widgets/ComboBoxItemDelegate.h"
#include "plugins/framework/catalogue/PluginName.h"
#include "plugins/framework/core/PropertyAccess.h"
#include "plugins/framework/catalogue/Sensor.h"
#include "plugins/framework/catalogue/SensorCatalogue.h"
#include "plugins/framework/core/SensorWindowData.h"
#include "plugins/framework/core/TreeHandlingGuard.h"
#include "plugins/framework/core/WindowSessionView.h"
#include "plugins/framework/core/WindowStateFile.h"
#include "plugins/framework/iolink/IoLinkStatusRows.h"
#include "plugins/framework/session/DeviceSession.h"
#include "plugins/framework/session/SessionWork.h"
#include "plugins/framework/chartwindow/Ui_SensorWindow.h"
#include "plugins/framework/iolink/IoLinkConnectCheck.h"
#include "plugins/framework/iolink/IoLinkDockSelector.h"
#include "plugins/framework/iolink/IoLinkOutputByte.h"
#include "plugins/framework/iolink/IoLinkPictureCentre.h"
#include "plugins/framework/iolink/IoLinkProgressDialog.h"
#include "plugins/framework/iolink/IoLinkServiceFrames.h"
#include "plugins/framework/iolink/IoLinkSessionExchange.h"
#include "plugins/framework/iolink/IoLinkTextFrame.h"
#include "plugins/framework/iolink/IoLinkValue.h"
#include "plugins/framework/iolink/IoLinkProductPrefix.h"
#include "propertybrowser/QtDoublePropertyManager.h"
#include "propertybrowser/QtIntPropertyManager.h"
#include "propertybrowser/QtProperty.h"
#include "propertybrowser/QtBrowserItem.h"
#include "propertybrowser/QtTreePropertyBrowser.h"
#include "utils/ConnectionStatus.h"
#include "utils/charts/generic/GenericChart.h"
#include "utils/charts/variants/GenericChartMultiList.h"
#include "utils/charts/thresholdwidgets/ThresholdWindowWidgetUniversal.h"
#include "utils/print/PlotDocument.h"
#include "utils/platform/Pause.h"
#include "utils/platform/Prompt.h"

#include <QAction>
#include <algorithm>
#include <QComboBox>
#include <QDebug>
#include <QDockWidget>
#include <QGridLayout>
#include <QIcon>
#include <QPointer>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidgetItem>

namespace CorvelSensorPlugin {
namespace Core {

namespace {
constexpr int DefaultProgressLength = 1000;
constexpr int ProgressStepMs = 10;
constexpr int LiveDataRestartStep = 1002;  // reached only by the connect's dialog

// The session's share of the family's policy.
SessionPolicy oSessionPolicy(const IoLinkChartWindow::Policy& policy)
{
    SessionPolicy session;
    session.oConnect.nAttempts = 1;  // the master's connection check runs its own attempts
    session.oConnect.nIdentifyAttempts = policy.oConnect.nIdentifyAttempts;
    // The direction dialog is shown to every family; it offers "PC -> Sensor" as the policy says.
    session.oConnect.bOffersPcToSensor = true;
    // An answer that names another sensor may be one that came too early: every attempt is made.
    session.oConnect.bRetriesOtherDevice = true;
    // The connect's progress dialog is the window's (its steps change with the direction).
    session.oConnect.nReadProgressLength = 0;
    session.oConnect.nWriteProgressLength = 0;
    session.oBulk.nReadPauseMs = policy.oBulk.nReadPauseMs;
    session.oBulk.nWritePauseMs = policy.oBulk.nWritePauseMs;
    session.oBulk.nReadProgressLength =
        policy.oProgress.nReadActionLength > 0 ? policy.oProgress.nReadActionLength : DefaultProgressLength;
    session.oBulk.nWriteProgressLength = policy.oProgress.nWriteAllLength;
    session.oBulk.nSettingsFileProgressLength = policy.oProgress.nSettingsFileLength;
    // The progress dialog's bar is timed: it runs to its end (and waits for the write's).
    session.oBulk.bSettingsFileProgressRunsOut = true;
    session.oBulk.bWriteAllOffline = policy.oBulk.bWriteAllOffline;
    session.oWrite.nSendDelayMs = policy.oWrite.nSendDelayMs;
    session.oTiming.nPollIntervalMs = policy.oTiming.nQueryIntervalMs;
    session.oTiming.nPollMisses = policy.oTiming.nQueryMisses;
    session.oTiming.nResetProgressLength =
        policy.oProgress.nFactoryResetLength > 0 ? policy.oProgress.nFactoryResetLength : DefaultProgressLength;
    session.oTiming.nResetReadPauseMs = policy.oTiming.nResetReadPauseMs;
    session.oWatchdog.nPeriodMs = policy.oTiming.nWatchdogMs;
    session.oWatchdog.nIdentifications = policy.oTiming.nWatchdogIdentifications;
    return session;
}

} // namespace

IoLinkChartWindow::IoLinkChartWindow(const Morlix::SensorBasic& sensor, const IoLinkSchedule& schedule,
                                     const Policy& policy, const QString& pluginName)
    : ChartSensorWindow(sensor, pluginName)
    , m_oExchangeSchedule(schedule)
    , m_oPolicy(policy)
    , m_oTransport(this, [this]() { return m_bShowProgress; })
    , m_oParameters(this, this)
{
    IoLinkSessionExchange::Hooks hooks;
    hooks.fIdentify = [this]() {
        m_bProductNameMissed = false;
        return bIdentifySensor();
    };
    hooks.fIdentifyAnswered = [this]() { return !m_bProductNameMissed; };
    // Paused polls mean a parameter transaction is under way.
    hooks.fBusy = [this]() { return m_poSession && m_poSession->bPollsPaused(); };
    hooks.fConnectCheck = [this]() {
        return poChannel() && IoLinkConnectCheck(this, &m_oTransport, m_oExchangeSchedule).bRun(m_oPolicy.oConnect.oCheck);
    };
    hooks.fRead = [this](const QString& id) {
        SessionExchange::Reply reply;
        // The family's decoding puts the value into the tree itself.
        if (bReadParameter(id, false))
            reply.eResult = SessionExchange::Result::Done;
        else if (!m_bLastReadMissed)
            reply.eResult = SessionExchange::Result::Refused;
        return reply;
    };
    hooks.fPacing = [this](IoLinkServiceFrames::SystemCommand) { return m_oCommandPacing; };
    hooks.fBeforeCommand = [this](SessionExchange::Command command) {
        if (command != SessionExchange::Command::FactoryReset)
            return;
        for (int lead : m_oPolicy.oTiming.oResetLeadCommands)
            bSendFrame(IoLinkFrame::oBuild(lead), false);
    };
    hooks.fAfterCommand = [this](SessionExchange::Command command) {
        if (command != SessionExchange::Command::FactoryReset)
            return;
        bSendFrame(IoLinkExchange::oPollFrame(), false);
        Utils::Platform::Pause::sleep(m_oPolicy.oTiming.nResetPollPauseMs);
        bSendFrame(IoLinkExchange::oPollFrame(), false);
    };
    m_poSessionExchange.reset(new IoLinkSessionExchange(&m_oTransport, &m_oExchangeSchedule, std::move(hooks)));
    m_poSession = new DeviceSession(m_poSessionExchange.get(), this, work(), oSessionPolicy(policy), this);
    DeviceSession::ViewSteps steps;
    steps.fOpen = [this](Direction) { return bOpenChosenPort(); };
    steps.fFind = [this]() { return bConnectSensor(); };
    steps.fTransfer = [this](Direction direction) {
        direction == Direction::SensorToPc ? bReadAllFromSensor() : bWriteAllToSensor();
    };
    steps.fReadAll = [this]() { bReadAllParameters(); };
    m_poSession->vSetViewSteps(std::move(steps));
    // The send delay is the session's: every edit of the tree starts its timer, and its end is the
    // window's (the family's rules around the edits), which hands the edits to the session.
    delete data()->poSendDelayTimer;
    data()->poSendDelayTimer = m_poSession->poSendDelayTimer();
    m_poSession->vSetSendDelayStep([this]() { sendDelayValue(); });
    // Each edit is the session's write; the family's write of it (which reports and reads back what
    // the sensor did not take) and the rules that follow it are its write hook. A sensor lost at
    // an earlier edit leaves the rest in the tree.
    m_poSession->vSetWriteHook(oEditWriteHook());
    // The factory reset's question in the texts of the form's context ("SensorWindow"), where their
    // translations are.
    m_poSession->vSetResetQuestion([this]() {
        return bConfirm(QCoreApplication::translate("SensorWindow", "Restore factory defaults"),
                        QCoreApplication::translate("SensorWindow", "All settings will be restored to factory defaults, continue ?"));
    });
}

DeviceSession::WriteHook IoLinkChartWindow::oEditWriteHook()
{
    return [this](const QString& id, const QVariant& value) {
        const auto sending = std::find_if(m_oSending.cbegin(), m_oSending.cend(),
                                          [&id](const QPair<QtProperty*, QVariant>& change) {
                                              return change.first->propertyId() == id;
                                          });
        QtProperty* property = sending != m_oSending.cend() ? sending->first : PropertyAccess(this).poProperty(id);
        if (!property || !poChannel())
            return IoLinkParameters::oEditReply(IoLinkParameters::Outcome::NotWritable);
        const IoLinkParameters::Outcome outcome = eWritePendingChange(property, value);
        vApplyWriteRules(property);
        return IoLinkParameters::oEditReply(outcome);
    };
}

IoLinkChartWindow::~IoLinkChartWindow()
{
    // A folder the user cannot write to leaves the state unsaved, without a word.
    if (m_oPolicy.bSavesWindowState)
        WindowStateFile::bSave(this, oWindowStatePath(oPluginName()));
    // The cycle's frame in flight is handed to the channel while this window is still whole.
    delete m_poQueryCycle;
}

QString IoLinkChartWindow::oWindowStatePath(const QString& pluginName)
{
    return WindowStateFile::oFamilyPath(pluginName);
}

void IoLinkChartWindow::vRestoreWindowState()
{
    WindowStateFile::vRestore(this, oWindowStatePath(oPluginName()));
}

void IoLinkChartWindow::vSetupIoLinkWindow()
{
    vSetupChartWindow();
    // A picture in the centre lies below the docks made after it.
    if (!m_oPolicy.oDevicePicture.isEmpty() && centralWidget())
        centralWidget()->lower();
    // The session paces the requests (its poll timer at the policy's interval, paused by the
    // parameter transactions), counts the misses (the policy's allowance) and takes the window
    // offline; the window says what a request is and takes its answers.
    m_poQueryCycle = new IoLinkQueryCycle(this, this, m_poSession, [this]() { return oQueryLostText(); });
    Ui_SensorWindow* ui = m_poUi.get();
    connect(ui->actionEnable_live_data, &QAction::triggered, this, &IoLinkChartWindow::actionEnableLiveData);
    connect(ui->actionRead, &QAction::triggered, this, &IoLinkChartWindow::vReadAllFromToolbar);
    connect(ui->writeModeAction(), &QAction::triggered, this, &IoLinkChartWindow::vWriteAllSettings);
    connect(ui->actionDefaultSettings, &QAction::triggered, this, &IoLinkChartWindow::vRestoreFactorySettings);
    connect(ui->actionSave_Settings, &QAction::triggered, this, &IoLinkChartWindow::vSaveSettings);
    connect(ui->actionOpen_Settings, &QAction::triggered, this, &IoLinkChartWindow::vLoadSettings);
    // One timer for the progress steps, restarted after each step (with the time scale then set).
    m_poProgressTimer = new QTimer(this);
    m_poProgressTimer->setSingleShot(true);
    connect(m_poProgressTimer, &QTimer::timeout, this, &IoLinkChartWindow::vUpdateProgressBar);
    const IoLinkShellVariant& shell = m_oPolicy.oShell;
    if (shell.bChartBarFromStart)
        ui->chartToolbar->setEnabled(true);
    if (shell.bPrintChartView) {
        ui->actionPrint_chart_view->setVisible(true);
        ui->actionPrint_chart_view->setEnabled(true);
        connect(ui->actionPrint_chart_view, &QAction::triggered, this, &IoLinkChartWindow::vPrintDocument);
    }
    QWidget* dockContent = m_poProcessDataDock ? m_poProcessDataDock->widget() : nullptr;
    if (!shell.oDockSelectorItems.isEmpty() && dockContent) {
        m_poDockSelector = new IoLinkDockSelector(dockContent, shell.oDockSelectorItems, shell.bDockSelectorRetranslated);
        if (auto* grid = qobject_cast<QGridLayout*>(dockContent->layout()))
            grid->addWidget(m_poDockSelector->poCombo(), grid->rowCount(), 0, 1, 4);
        connect(m_poDockSelector, &IoLinkDockSelector::chosen, this, &IoLinkChartWindow::vDockSelectorChosen);
    }
    // A text typed and left with a click on another row (which closes its editor without an end
    // of editing) is the edited property's all the same, once the click is over.
    connect(data()->poPropertyBrowser, &QtTreePropertyBrowser::currentItemChanged, this,
            [this](QtBrowserItem*) {
                if (m_bTextEdited)
                    QTimer::singleShot(0, this, &IoLinkChartWindow::vTextEditFinished);
            });
    const Policy::Teach& teach = m_oPolicy.oTeach;
    if (teach.nReadBackMs > 0 && !teach.oRules.isEmpty()) {
        m_poTeachTimer = new IoLinkTeachTimer(teach.nReadBackMs, teach.oRules, this);
        connect(m_poTeachTimer, &IoLinkTeachTimer::readBackDue, this, &IoLinkChartWindow::vReadTaughtValues);
        // A close while it runs asks whether to stop the teach-in.
        work()->vAddTeachTimer(m_poTeachTimer->poTimer());
    }
}

QWidget* IoLinkChartWindow::poCreateOwnCharts()
{
    if (m_oPolicy.oDevicePicture.isEmpty())
        return nullptr;
    IoLinkPictureCentre::vFitPicture(poCreateDevicePicture(m_oPolicy.oDevicePicture));
    IoLinkPictureCentre::vHideChartActions(m_poUi.get());
    // The chart window makes it the centre once more: here it leaves its place first.
    return takeCentralWidget();
}

// ---------------------------------------------------------------------------------------------
// Requests

bool IoLinkChartWindow::bSendFrame(const std::string& frame, bool showUi)
{
    return m_oTransport.bSendFrame(frame, showUi);
}

IoLinkExchange IoLinkChartWindow::oExchange()
{
    return IoLinkExchange(&m_oTransport, m_oExchangeSchedule);
}

IoLinkExchange IoLinkChartWindow::oExchange(const IoLinkSchedule& schedule)
{
    return IoLinkExchange(&m_oTransport, schedule);
}

// ---------------------------------------------------------------------------------------------
// Connection

void IoLinkChartWindow::vWarnNoMatch()
{
    Utils::Prompt::warning(this, tr("Connecting to sensor..."),
                           tr("The connected sensor does not match currently selected sensor, please try again "
                              "with the proper sensor"));
}

bool IoLinkChartWindow::bCheckConnection()
{
    return IoLinkWindowTransport::bCheckConnection(this);
}

bool IoLinkChartWindow::bConnectSensor()
{
    vShowDataFrameSenderUi(true);
    const bool connected = bConnectToSensor();
    if (!connected)
        vShowDataFrameSenderUi(false);
    return connected;
}

bool IoLinkChartWindow::bConnectToSensor()
{
    if (!poChannel())
        return false;
    DeviceSession::PollPause paused(m_poSession);
    if (!m_poSession->bFindDevice()) {
        vSetOnline(false);
        return false;
    }
    vSensorIdentified();
    if (!m_oPolicy.oBulk.bOpenSettingsConnected)
        m_poUi->actionOpen_Settings->setEnabled(false);
    return true;
}

bool IoLinkChartWindow::bOpenChosenPort()
{
    QComboBox* ports = data()->poPortCombo;
    if (m_bAutoConnecting) {
        // Index 0 is "Offline": a port the list does not hold is never connected to.
        const int found = ports->findText(m_oAutoConnectPort);
        if (found <= 0)
            return false;
        ports->setCurrentIndex(found);
    }
    m_bTellConnected = m_oPolicy.oConnect.bTellsConnected && !m_bAutoConnecting;
    emit vComPortSelected(ports->currentText());
    return true;
}

bool IoLinkChartWindow::bIsPinFunction(const QString& id)
{
    return id == QLatin1String("PinFunctionA1") || id == QLatin1String("PinFunctionA2");
}

bool IoLinkChartWindow::bProductNameIsId()
{
    const IoLinkAnswer::Fetched fetched = oReadProductName();
    return fetched.bOk() && IoLinkAnswer::oText(fetched.oValue) == QString::fromStdString(sensor().id());
}

IoLinkAnswer::Fetched IoLinkChartWindow::oReadProductName()
{
    DeviceSession::PollPause paused(m_poSession);
    const double timeout = double(IoLinkExchange::oFetchFrame().size()) * sensor().characterDelay()
                           + sensor().lineDelay() + m_oExchangeSchedule.dAnswerTimeoutMs;
    const IoLinkAnswer::Fetched fetched = oExchange().oReadProductName(timeout);
    m_bProductNameMissed = fetched.eStatus == IoLinkAnswer::Status::Missed;
    return fetched;
}

bool IoLinkChartWindow::bReadProductNameText(QString* name)
{
    const IoLinkAnswer::Fetched fetched = oReadProductName();
    if (!fetched.bOk())
        return false;
    const QString text = IoLinkAnswer::oText(fetched.oValue);
    if (text.size() < IoLinkProductPrefix::ShortestName)
        return false;
    *name = text;
    return true;
}

void IoLinkChartWindow::actionConnectSensor(int state)
{
    // "Offline" ends a progress dialog still shown; the next one has the family's steps.
    if (state <= 1)
        vShowDataFrameSenderUi(false);
    if (isOnline()) {
        if (state > 1) {
            // Another port: the connection goes only once a direction was chosen.
            const int direction = nChooseConnectionDirection();
            if (direction != 1 && direction != 2) {
                QComboBox* ports = data()->poPortCombo;
                const bool blocked = ports->blockSignals(true);
                ports->setCurrentIndex(data()->nPreviousPortIndex);
                ports->blockSignals(blocked);
                return;
            }
            m_nChosenDirection = direction;
        }
        vGoOffline();
        if (state <= 1) {
            data()->poPortCombo->setCurrentIndex(0);
            data()->nPreviousPortIndex = 0;
            updateWindowTitle();  // "Offline", whatever the selection showed before
            return;
        }
    }
    if (state <= 1) {
        ChartSensorWindow::actionConnectSensor(state);
        m_nChosenDirection = 0;
        return;
    }
    // The session connects: the direction, the port, the family's steps, the transfer.
    QPointer<IoLinkChartWindow> self(this);
    m_bDirectionCancelled = false;
    m_bConnectReachedOnline = false;
    const bool connected = m_poSession->bConnect();
    if (!self)
        return;
    m_nChosenDirection = 0;
    QComboBox* ports = data()->poPortCombo;
    if (m_bDirectionCancelled) {
        ports->setCurrentIndex(data()->nPreviousPortIndex);
    } else if (!connected && !m_bConnectReachedOnline) {
        vDisconnect();
        ports->setCurrentIndex(0);
        data()->nPreviousPortIndex = 0;
        updateWindowTitle();
    }
}

int IoLinkChartWindow::nChooseConnectionDirection()
{
    const int direction =
        m_nChosenDirection != 0 ? m_nChosenDirection : ChartSensorWindow::nChooseConnectionDirection();
    if (direction == 2 && m_oPolicy.oShell.nPcToSensorProgressSteps > 0)
        vSetProgressLength(m_oPolicy.oShell.nPcToSensorProgressSteps);
    return direction;
}

void IoLinkChartWindow::vAfterConnectTransfer(bool read)
{
    const IoLinkShellVariant& shell = m_oPolicy.oShell;
    if (read && shell.bClearChartOnRead)
        vClearChart();
    if (shell.bThresholdsWritableOnConnect) {
        for (Utils::ThresholdWindowWidgetUniversal* marks : m_oThresholdWidgets)
            marks->setReadOnly(false);
    }
}

void IoLinkChartWindow::vSetConnectPhase(bool on)
{
    m_bRestartLiveData = on;
    if (on)
        m_bCheckLiveData = true;
}

void IoLinkChartWindow::vSetPresentationMode(bool on)
{
    if (m_oPolicy.oShell.bPresentationHidesCharts) {
        ChartSensorWindow::vSetPresentationMode(on);
        return;
    }
    // Only the tree goes; the chart and the process data stay, the measured value open.
    data()->poPropertyDock->setVisible(!on);
    if (QTreeWidgetItem* measurement = m_apoGroupItems[0])
        measurement->setExpanded(true);
    vSetObservationGroupsExpanded(!on);
}

void IoLinkChartWindow::vRetranslateDocks()
{
    const QString observation = m_poObservationDock ? m_poObservationDock->windowTitle() : QString();
    ChartSensorWindow::vRetranslateDocks();
    // A window without the observation dock leaves its title alone.
    if (!m_oPolicy.oShell.bObservationDock && m_poObservationDock)
        m_poObservationDock->setWindowTitle(observation);
    if (m_poDockSelector) {
        m_poDockSelector->vRetranslate();
        // Its entries in the new language may be longer.
        vFitDocksToRows();
    }
}

void IoLinkChartWindow::vPlaceDockSelector(int position)
{
    if (!m_poDockSelector)
        return;
    m_poDockSelector->vPlaceInRow(m_poProcessDataTree, poProcessDataItem(position), IoLinkOutputByte::CheckColumn);
    vFitDocksToRows();
}

void IoLinkChartWindow::vRetranslateStatusRows()
{
    for (int row = 0; row < nProcessDataItemCount(); ++row)
        IoLinkStatusRows::vRetranslateRow(poProcessDataItem(row));
}

bool IoLinkChartWindow::bRunDeviceCommand(IoLinkServiceFrames::SystemCommand command,
                                          const IoLinkDeviceCommand::Pacing& pacing, int progressSteps)
{
    using System = IoLinkServiceFrames::SystemCommand;
    if (!isOnline())
        return false;
    const bool backToBox = command == System::BackToBox;
    if (backToBox
        && Utils::Prompt::message(this, QMessageBox::Warning, tr("Back To Box defaults"), oBackToBoxQuestion(),
                                  QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel)
               != QMessageBox::Ok)
        return false;
    SessionExchange::Command sessionCommand = SessionExchange::Command::DeviceReset;
    if (!IoLinkSessionExchange::bCommand(command, &sessionCommand))
        return false;  // no device button's command
    // The session runs it (a reset under the progress dialog, every parameter read back once the
    // sensor took it; one not done told); the family's pacing goes to the exchange.
    const bool reset = command == System::DeviceReset || command == System::ApplicationReset;
    SessionExchange::Reply reply;
    {
        DeviceSession::PollPause paused(m_poSession);
        TreeHandlingGuard guard(this);
        vSetTreeDataHandling(false);
        m_oCommandPacing = pacing;
        reply = m_poSession->oRunCommand(sessionCommand, reset ? progressSteps : 0, reset);
    }
    if (!reply.bDone())
        return false;
    if (backToBox) {
        // The sensor answers nothing until it is plugged in again.
        QComboBox* ports = data()->poPortCombo;
        const bool blocked = ports->blockSignals(true);
        ports->setCurrentIndex(0);
        data()->nPreviousPortIndex = 0;
        ports->blockSignals(blocked);
        vGoOffline();
    }
    return true;
}

QString IoLinkChartWindow::oBackToBoxQuestion() const
{
    return tr("The sensor will be disconnected (offline mode) , and can be accessed again, only after it is removed "
              "and reconnected to the adapter, continue?");
}

void IoLinkChartWindow::vGoOffline()
{
    // The master lets the sensor go while the port is still the window's.
    if (poChannel())
        m_poSessionExchange->vStopMaster();
    m_poSession->vDisconnect();
    if (m_poTeachTimer)
        m_poTeachTimer->vStop();
    vWentOffline();
    m_poUi->sensorOperationsToolbar->setEnabled(false);
    m_poUi->actionOpen_Settings->setEnabled(true);
    m_bStatusChecking = false;
    m_poUi->actionEnable_live_data->setChecked(false);
    m_bReadStrings = true;
    vDisconnect();
    m_poConnectionStatus->setConnected(false);
    updateWindowTitle();
}

void IoLinkChartWindow::vSensorLost(const QString& text)
{
    // One offline transition, one message.
    poSession()->vGoOffline(text);
}

void IoLinkChartWindow::vStartLiveData()
{
    m_bLiveData = true;
    m_bStatusChecking = true;
    m_poUi->actionEnable_live_data->setChecked(true);
    m_poUi->sensorOperationsToolbar->setEnabled(true);
    m_poConnectionStatus->setConnected(true);
    m_poSession->vTimePoll();
}

void IoLinkChartWindow::vAutoConnect(QString port)
{
    vBeforeAutoConnect();
    // The live data starts when the progress dialog closes, with the live-data action checked.
    m_bCheckLiveData = true;
    m_bAutoConnecting = true;
    m_oAutoConnectPort = port;
    m_bConnectReachedOnline = false;
    QPointer<IoLinkChartWindow> self(this);
    vDisconnect();
    m_poSession->bAutoConnect();
    if (!self)
        return;
    if (!m_bConnectReachedOnline) {
        vDisconnect();
        data()->poPortCombo->setCurrentIndex(0);
        data()->nPreviousPortIndex = 0;
        updateWindowTitle();
        m_bCheckLiveData = false;
        vShowDataFrameSenderUi(false);
        vGoOffline();
    }
    m_bAutoConnecting = false;
}

bool IoLinkChartWindow::bReadAllFromSensor()
{
    // Connected "Sensor -> PC": the polls start late in the progress dialog's run (see
    // vUpdateProgressBar).
    if (!m_bAutoConnecting)
        vSetProgressLength(m_oPolicy.oProgress.nConnectLength);
    m_bRestartLiveData = true;
    // Only the dialog's run ends the connect phase: one that ran out while the sensor was still
    // being identified (slow answers, a busy machine) runs again for the read.
    if (!m_bProgressStepping)
        vShowDataFrameSenderUi(true);
    if (!bReadAllParameters())
        return false;  // the sensor was lost: the window is offline
    if (m_oPolicy.oConnect.bIdentificationAfterRead)
        vReadIdentification();
    vAfterConnectTransfer(true);
    vStartLiveData();
    return true;
}

void IoLinkChartWindow::vReadIdentification()
{
    vSetTreeDataHandling(false);
    const bool readStrings = m_bReadStrings;
    m_bReadStrings = true;
    QList<DeviceSession::Read> reads;
    for (const auto& text : m_oPolicy.oConnect.oIdentification)
        reads.append({text.first, text.second, 0});
    QStringList failed;
    m_poSession->bReadEach(reads, &failed);
    // The last failed first, each followed by the retry pause.
    QList<DeviceSession::Read> rereads;
    for (int i = failed.size() - 1; m_oPolicy.oConnect.bRereadFailedIdentification && i >= 0; --i)
        rereads.append({failed.at(i), 0, m_oPolicy.oBulk.nRetryPauseMs});
    m_poSession->bReadEach(rereads);
    m_bReadStrings = readStrings;
    vSetTreeDataHandling(true);
}

bool IoLinkChartWindow::bWriteAllToSensor()
{
    if (m_oPolicy.oProgress.nPcToSensorLength > 0)
        vSetProgressLength(m_oPolicy.oProgress.nPcToSensorLength);
    if (m_oPolicy.oConnect.bIdentificationBeforePcToSensor)
        vReadIdentification();
    m_bApplyDependencies = false;
    // A connect phase that began with the connection check rests while the tree is written (its
    // tags go out with the rest) and goes on while the progress dialog still runs.
    const bool connectPhase = m_bRestartLiveData;
    m_bRestartLiveData = false;
    writeAllSettings();
    if (connectPhase && isOnline() && bProgressShown())
        m_bRestartLiveData = true;
    if (!isOnline()) {
        m_bApplyDependencies = true;
        return false;  // the sensor was lost while the tree was written: the window is offline
    }
    if (m_oPolicy.oConnect.bReadBackAfterPcToSensor) {
        // A cancelled read-back keeps what it read; a lost sensor has taken the window offline.
        bReadAllParameters();
        if (!isOnline()) {
            m_bApplyDependencies = true;
            return false;
        }
    }
    vAfterWriteAllToSensor();
    vAfterConnectTransfer(false);
    if (m_oPolicy.oShell.bLiveDataAfterPcToSensor) {
        vStartLiveData();
    } else {
        // Connected with the live data off: the user switches it on.
        m_bLiveData = true;
        m_bStatusChecking = m_oPolicy.oTiming.bPollsWithLiveDataOff;
        m_poUi->actionEnable_live_data->setChecked(false);
        m_poUi->sensorOperationsToolbar->setEnabled(true);
        m_poConnectionStatus->setConnected(true);
    }
    m_bApplyDependencies = true;
    return true;
}

// ---------------------------------------------------------------------------------------------
// The device session's view

DeviceSession* IoLinkChartWindow::poSession()
{
    return m_poSession;
}

bool IoLinkChartWindow::bProgressCancelled() const
{
    return m_poProgressDialog && m_poProgressDialog->bCancelled();
}

SessionView::Direction IoLinkChartWindow::eChooseDirection()
{
    switch (nChooseConnectionDirection()) {
    case 1:
        return Direction::SensorToPc;
    case 2:
        return Direction::PcToSensor;
    default:
        m_bDirectionCancelled = true;
        return Direction::Cancelled;
    }
}

bool IoLinkChartWindow::bConfirm(const QString& title, const QString& question)
{
    return WindowSessionView::bAsk(this, title, question);
}

void IoLinkChartWindow::vTell(Note note, const QString& text)
{
    switch (note) {
    case Note::Lost:
        Utils::Prompt::warning(this, tr("Connecting to sensor"), text);
        break;
    case Note::Refused:
        Utils::Prompt::warning(this, tr("Connecting to sensor..."), text);
        break;
    case Note::Warning:
        Utils::Prompt::warning(this, windowTitle(), text);
        break;
    case Note::Information:
        Utils::Prompt::information(this, windowTitle(), text);
        break;
    }
}

QStringList IoLinkChartWindow::oReadIds() const
{
    QStringList ids;
    for (const QString& id : addressMap().keys()) {
        if (bCountedByReadAll(id))
            ids << id;
    }
    return ids;
}

QStringList IoLinkChartWindow::oWriteIds() const
{
    QStringList ids;
    for (const QString& id : addressMap().keys()) {
        if (bWrittenByWriteAll(id))
            ids << id;
    }
    for (const QString& id : oWrittenLast()) {
        if (ids.removeAll(id) > 0)
            ids << id;
    }
    QStringList first;
    for (const QString& id : oWrittenFirst()) {
        if (ids.contains(id))
            first << id;
    }
    return first + ids;
}

QString IoLinkChartWindow::oName(const QString& id) const
{
    return WindowSessionView::oTreeName(this, id);
}

QVariant IoLinkChartWindow::oValue(const QString& id) const
{
    return WindowSessionView::oTreeValue(this, id);
}

void IoLinkChartWindow::vSetValue(const QString& id, const QVariant& value)
{
    if (value.isValid())
        vTakeSensorValue(id, value);
}

void IoLinkChartWindow::vShowOnline(bool online)
{
    if (online) {
        m_bConnectReachedOnline = true;
        vSetOnline(true);
        // The session's poll runs while the sensor is connected; whether a request goes out is
        // the family's (bMayQuery: the live data on, not in the connect phase).
        if (m_poQueryCycle)
            m_poSession->vSetLiveData(true);
        data()->nPreviousPortIndex = data()->poPortCombo->currentIndex();
        updateWindowTitle();
        return;
    }
    data()->poPortCombo->setCurrentIndex(0);
    data()->nPreviousPortIndex = 0;
    m_bRestartLiveData = false;
    vGoOffline();
}

// ---------------------------------------------------------------------------------------------
// Parameters

bool IoLinkChartWindow::bReadParameter(const QString& id, bool showUi)
{
    m_bLastReadMissed = false;
    QtProperty* property = poFindSubProperty(data()->poRootProperty, id.toStdString());
    const IoLinkFrame::Address* address = poAddress(id);
    if (!property || !address)
        return false;  // never read without a complete address
    const PropertyAccess::Kind kind = PropertyAccess(this).eKind(property);
    if (kind == PropertyAccess::Kind::Button || kind == PropertyAccess::Kind::None || !bHasParameter(id))
        return true;  // nothing to read
    DeviceSession::PollPause paused(m_poSession);
    IoLinkExchange exchange = oExchange();
    exchange.vSetExtraPolls(nExtraPolls(id));
    exchange.vSetFetchPauseMs(nFetchPauseMs(id));
    const IoLinkAnswer::Fetched fetched = exchange.oRead(*address, showUi);
    m_bLastReadMissed = fetched.eStatus == IoLinkAnswer::Status::Missed;
    return bTakeReading(property, *address, fetched);
}

bool IoLinkChartWindow::bTakeReading(QtProperty* property, const IoLinkFrame::Address& address,
                                     const IoLinkAnswer::Fetched& fetched)
{
    return m_oParameters.bTakePlain(property, address, fetched, dScale(property->propertyId()));
}

double IoLinkChartWindow::dScale(const QString&) const
{
    return 0.0;
}

void IoLinkChartWindow::vQueueRetry(const QString& id)
{
    if (!m_oRetryList.contains(id))
        m_oRetryList.append(id);
}

bool IoLinkChartWindow::bReadAllParameters()
{
    BulkScope bulk(this);
    DeviceSession::PollPause paused(m_poSession);
    // Every value is read now: a pending teach read-back has nothing left to do.
    if (m_poTeachTimer)
        m_poTeachTimer->vStop();
    const bool readStrings = m_bReadStrings;
    m_bReadStrings = false;
    vBeforeReadAll();
    DeviceSession* session = poSession();
    const SessionBulkRun::Outcome outcome = session->oRunSteps(SessionBulkRun::Kind::Read, oReadIds(), [this](const QString& id) {
        if (!bReadByReadAll(id))
            return SessionBulkRun::Step::Done;
        Utils::Platform::Pause::sleep(nReadAllPauseMs(id));
        if (bReadParameter(id, false))
            return SessionBulkRun::Step::Done;
        if (m_oPolicy.oBulk.bRereadFailedReads) {
            vQueueRetry(id);
            return SessionBulkRun::Step::Unanswered;
        }
        return m_bLastReadMissed ? SessionBulkRun::Step::Unanswered : SessionBulkRun::Step::Failed;
    });
    if (outcome.eEnd == SessionBulkRun::End::Lost || outcome.eEnd == SessionBulkRun::End::Aborted) {
        m_bReadStrings = readStrings;
        m_oRetryList.clear();
        session->bReport(SessionBulkRun::Kind::Read, outcome);
        return false;
    }
    // A cancelled read skips its retries; the family's rules still apply.
    const QStringList retries = outcome.bCompleted() ? m_oRetryList : QStringList();
    m_oRetryList.clear();
    for (int i = retries.size() - 1; i >= 0 && poChannel(); --i) {
        bReadParameter(retries.at(i), false);
        Utils::Platform::Pause::sleep(m_oPolicy.oBulk.nRetryPauseMs);
    }
    m_oRetryList.clear();
    vAfterReadAll();
    m_bReadStrings = readStrings;
    // A cancel is told once the family's rules have run.
    session->bReport(SessionBulkRun::Kind::Read, outcome);
    return true;
}

// ---------------------------------------------------------------------------------------------
// Live data

void IoLinkChartWindow::queryChartData()
{
    m_poQueryCycle->vQuery();
}

bool IoLinkChartWindow::bMayQuery() const
{
    // Only while status checking is on (the live data, or the policy's poll without it); not
    // during the connect phase: the progress dialog restarts the cycle when it ends.
    return m_bLiveData && m_bStatusChecking && !m_bRestartLiveData;
}

bool IoLinkChartWindow::bShowsAnswers() const
{
    // Where the poll goes on without the live data, the action stops only the display.
    return !m_oPolicy.oTiming.bPollsWithLiveDataOff || m_poUi->actionEnable_live_data->isChecked();
}

void IoLinkChartWindow::vResumeStatusChecking(bool liveData)
{
    enableStatusChecking(liveData || (m_oPolicy.oTiming.bPollsWithLiveDataOff && isOnline()));
}

QString IoLinkChartWindow::oQueryLostText() const
{
    return tr("The sensor did not respond, please make sure it is properly connected.");
}

void IoLinkChartWindow::enableStatusChecking(bool on)
{
    m_bStatusChecking = on;
    m_poSession->vTimePoll();
}

void IoLinkChartWindow::actionEnableLiveData()
{
    vResumeStatusChecking(m_poUi->actionEnable_live_data->isChecked());
}

void IoLinkChartWindow::vReadAllFromToolbar()
{
    // The read action reads; it is no mode. The live data pauses during the read; afterwards the
    // window is in write mode, so that the next edits go to the sensor at once.
    m_poUi->actionRead->setChecked(false);
    if (isOnline()) {
        m_poUi->actionEnable_live_data->setChecked(false);
        enableStatusChecking(false);
        vSetTreeDataHandling(false);
        Utils::Platform::Pause::sleep(m_oPolicy.oBulk.nReadActionPauseMs);
        m_poUi->writeModeAction()->setChecked(false);
        vShowProgress(m_oPolicy.oProgress.nReadActionLength > 0 ? m_oPolicy.oProgress.nReadActionLength
                                                                : DefaultProgressLength);
        if (bReadAllParameters()) {
            m_poUi->actionEnable_live_data->setChecked(true);
            m_poUi->writeModeAction()->setChecked(true);
        }
        vResumeStatusChecking(m_poUi->actionEnable_live_data->isChecked());
        vSetTreeDataHandling(true);
    }
    vAfterReadAction();
}

// ---------------------------------------------------------------------------------------------
// Writes

void IoLinkChartWindow::prepareForDelayChange(QtProperty* property, const QVariant& value)
{
    // The sensor's own values (counters, ...) are never written back.
    const IoLinkFrame::Address* address = property ? poAddress(property->propertyId()) : nullptr;
    if (address && address->bReadOnly)
        return;
    if (property && bRefuseEdit(property, value))
        return;
    ChartSensorWindow::prepareForDelayChange(property, value);
    if (property && !isOnline() && !data()->bLoading)
        vApplyOfflineEditRules(property);
}

void IoLinkChartWindow::sendDelayValue()
{
    if (m_oPolicy.oWrite.bEditsWaitWhileBusy && (m_bRestartLiveData || m_nBulkRuns > 0)) {
        data()->poSendDelayTimer->start();
        return;
    }
    const Changes changes = oTakePendingChanges();
    data()->poSendDelayTimer->stop();
    vBeforePendingWrites(changes);
    // During the connect phase, and outside write mode, edits stay in the tree only.
    if (m_bRestartLiveData || !isOnline() || m_poUi->actionRead->isChecked()
        || !m_poUi->writeModeAction()->isChecked()) {
        if (!m_bRestartLiveData) {
            // Outside write mode the write action flashes; offline the conversion still runs.
            if (m_poUi->actionRead->isChecked() || !m_poUi->writeModeAction()->isChecked())
                signalWriteModeIcon(true);
            else
                for (const auto& change : changes)
                    vApplyConversion(change.first, change.second);
            vApplyKeptEditRules(changes);
        }
        return;
    }
    if (bTakesPendingChanges(changes))
        return;
    DeviceSession::PollPause paused(m_poSession);
    QList<QPair<QString, QVariant>> edits;
    for (const auto& change : changes)
        edits.append(qMakePair(change.first->propertyId(), change.second));
    m_oSending = changes;
    m_poSession->bSendEdits(edits);
    m_oSending.clear();
    if (poChannel() && isOnline())
        vAfterPendingWrites(changes);
}

bool IoLinkChartWindow::bDeviceNumber(QtProperty* property, const QVariant& value, qint64* number, QString* error)
{
    return IoLinkValue::bToDevice(PropertyAccess(this).eKind(property), value, dScale(property->propertyId()),
                                  number, error);
}

IoLinkParameters::Outcome IoLinkChartWindow::eWriteParameter(QtProperty* property, const QVariant& value)
{
    vApplyConversion(property, value);
    if (!isOnline())
        return IoLinkParameters::Outcome::NotWritable;
    IoLinkExchange exchange = oExchange();
    vBeforeDeviceWrite(property);
    const IoLinkParameters::Outcome outcome = m_oParameters.eWrite(exchange, property, value);
    if (isOnline())
        vAfterDeviceWrite(property);
    if (outcome == IoLinkParameters::Outcome::NotWritable || outcome == IoLinkParameters::Outcome::Unanswered)
        return outcome;
    // A write (an edit or a dragged mark) restarts the query countdown.
    vRestartQueryCountdown();
    qint64 number = 0;
    bDeviceNumber(property, value, &number, nullptr);
    if (m_oPolicy.oWrite.bPollAfterWrite)
        bSendFrame(IoLinkExchange::oPollFrame(), false);
    vAfterWrite(property, number);
    // A teach-in the sensor took: its values are read back once the sensor has taught them.
    if (m_poTeachTimer && m_bApplyDependencies && outcome == IoLinkParameters::Outcome::Written)
        m_poTeachTimer->bStart(property->propertyId());
    return outcome;
}

void IoLinkChartWindow::vReadTaughtValues(const QString& startedBy, const QStringList& ids)
{
    // During a bulk sequence, the connect phase or offline every value is read anyway, or none.
    if (!isOnline() || m_bRestartLiveData || m_nBulkRuns > 0)
        return;
    vRunTaughtValues(startedBy, ids);
}

void IoLinkChartWindow::vRunTaughtValues(const QString& startedBy, const QStringList& ids)
{
    if (!isOnline())
        return;
    {
        DeviceSession::PollPause paused(m_poSession);
        TreeHandlingGuard guard(this);
        vBeforeTaughtValues(startedBy);
        // The session reads them, each into the tree through the family's decoding.
        if (!isOnline() || !m_poSession->bReadBack(ids, m_oPolicy.oTeach.nReadPauseMs))
            return;
    }
    vAfterTaughtValues(startedBy);
}

IoLinkChartWindow::DragScope::DragScope(IoLinkChartWindow* window)
    : m_poWindow(window)
    , m_oPaused(window->m_poSession)
{
}

IoLinkChartWindow::DragScope::~DragScope()
{
    IoLinkChartWindow* window = m_poWindow;
    if (window->isOnline())
        QTimer::singleShot(0, window, [window]() {
            if (window->isOnline())
                window->vStartLiveData();
        });
}

void IoLinkChartWindow::vWriteDraggedValue(QtProperty* property, double value)
{
    vSetPropertyValue(property, value);
    prepareForDelayChange(property, PropertyAccess(this).oValue(property));
    if (isOnline())
        sendDelayValue();
}

void IoLinkChartWindow::vShowEditedOutput(const QString& id)
{
    if (m_poOutputCombo && !id.contains(QLatin1String("ErrorWarning")))
        m_poOutputCombo->setCurrentIndex(id.contains(QLatin1Char('2')) ? 1 : 0);
}

void IoLinkChartWindow::signalWriteModeIcon(bool signalIcon)
{
    m_oWriteModeIcon = signalIcon ? QStringLiteral(":/icons/icons/schreiben2cerc.svg")
                                  : QStringLiteral(":/icons/icons/schreiben.svg");
    m_poUi->writeModeAction()->setIcon(QIcon(m_oWriteModeIcon));
    if (signalIcon)
        m_poBlinkTimer->start();
}

void IoLinkChartWindow::vTakeSensorValue(const QString& id, const QVariant& value)
{
    if (QtProperty* property = PropertyAccess(this).poProperty(id)) {
        vSetPropertyValue(property, value);
        m_oParameters.vAccept(id, value);
    }
}

void IoLinkChartWindow::vSetPropertyValue(QtProperty* property, const QVariant& value)
{
    vSetPropertyValueQuietly(property, value);
}

void IoLinkChartWindow::vReportWriteProblem(const QString& text)
{
    if (m_bCollectWriteProblems)
        m_oWriteProblems << text;
    else
        Utils::Prompt::warning(this, windowTitle(), text);
}

bool IoLinkChartWindow::bWrittenByWriteAll(const QString& id) const
{
    // Never the sensor's own values, never a parameter without a complete address; texts other
    // than the tags and buttons carry no value to write.
    const PropertyAccess::Kind kind = PropertyAccess(this).eKind(PropertyAccess(this).poProperty(id));
    return m_oParameters.bWritable(id) && kind != PropertyAccess::Kind::None && kind != PropertyAccess::Kind::Button
           && (kind != PropertyAccess::Kind::Text || IoLinkServiceFrames::bIsTag(id));
}

void IoLinkChartWindow::writeAllSettings()
{
    SensorWindowData* d = data();
    d->oCurrentValue = -1;
    d->poSendDelayTimer->stop();
    oTakePendingChanges();
    if (m_poUi->actionRead->isChecked())
        m_poUi->actionRead->setChecked(false);
    if (!m_poUi->writeModeAction()->isChecked())
        m_poUi->writeModeAction()->setChecked(true);

    const bool online = isOnline();
    if (online && !bMayWriteAll())
        return;
    BulkScope bulk(this);
    const bool collecting = m_bCollectWriteProblems;
    m_bCollectWriteProblems = collecting || m_oPolicy.oBulk.bCollectWriteProblems;
    const auto step = [&](const QString& id) {
        const PropertyAccess tree(this);
        QtProperty* property = tree.poProperty(id);
        IoLinkParameters::Outcome written;
        if (tree.eKind(property) == PropertyAccess::Kind::Text && !bWritesTextAsValue(id)) {
            written = eWriteText(property, tree.oValue(property).toString());
        } else {
            d->poCurrentProperty = property;
            d->oCurrentValue = tree.oValue(property);
            written = eWriteParameter(property, d->oCurrentValue);
            if (online)
                Utils::Platform::Pause::sleep(m_oPolicy.oBulk.nWritePauseMs);
        }
        if (written == IoLinkParameters::Outcome::Written)
            return SessionBulkRun::Step::Done;
        return written == IoLinkParameters::Outcome::Unanswered ? SessionBulkRun::Step::Unanswered
                                                                 : SessionBulkRun::Step::Failed;
    };
    // Offline the values only go through their conversions, all of them (where the policy says so).
    // The problems collected are told once at the end (by an enclosing write-all, if one collects).
    const SessionBulkRun::Outcome outcome = poSession()->oWriteAllBy(oWriteIds(), step, [this, collecting]() {
        QStringList problems;
        if (!collecting)
            problems.swap(m_oWriteProblems);
        return problems;
    });
    m_bCollectWriteProblems = collecting;
    if (outcome.eEnd == SessionBulkRun::End::Lost) {
        // One message: what was not written, and that the window is offline.
        m_oWriteProblems.clear();
        return;
    }
    if (online)
        vAfterWriteAll();
}

void IoLinkChartWindow::vWriteAllSettings(bool checked)
{
    // A button that writes at every click (the write-all form's, or the policy's) stays down: it
    // is the write mode too.
    if (m_poUi->layout() == Ui_SensorWindow::Layout::WriteAll || m_oPolicy.oBulk.bWriteButtonWritesAtEveryClick) {
        m_poUi->writeModeAction()->setChecked(true);
        checked = true;
    }
    if (!checked || (!isOnline() && !m_oPolicy.oBulk.bWriteAllOffline))
        return;
    vShowProgress(m_oPolicy.oProgress.nWriteAllLength);
    QAction* live = m_poUi->actionEnable_live_data;
    const bool liveData = live->isChecked();
    live->setChecked(false);
    enableStatusChecking(false);
    vSetTreeDataHandling(false);
    m_bApplyDependencies = false;
    writeAllSettings();
    m_bApplyDependencies = true;
    // A sensor lost meanwhile leaves the window offline without live data.
    const bool restore = liveData && isOnline();
    live->setChecked(restore);
    vResumeStatusChecking(restore);
    vApplyRules();
    vSetTreeDataHandling(true);
}

bool IoLinkChartWindow::bFactoryReset()
{
    if (!isOnline())
        return false;
    vSetTreeDataHandling(false);
    bool done = false;
    {
        DeviceSession::PollPause paused(m_poSession);
        done = m_poSession->bFactoryResetConfirmed();
    }
    m_poUi->actionEnable_live_data->setChecked(true);
    vSetTreeDataHandling(true);
    return done;
}

bool IoLinkChartWindow::bConfirmFactoryRestore()
{
    return m_poSession->bAskFactoryReset();
}

void IoLinkChartWindow::vRestoreFactorySettings()
{
    if (!isOnline() || !bConfirmFactoryRestore())
        return;
    QAction* live = m_poUi->actionEnable_live_data;
    live->setChecked(false);
    enableStatusChecking(false);
    m_poSession->vStopPollTimer();
    vRestartQueryCountdown();
    vSetTreeDataHandling(false);
    m_bLiveData = false;
    m_bReadStrings = false;

    bFactoryReset();

    m_bApplyDependencies = true;
    vApplyRules();
    m_bReadStrings = true;
    m_bLiveData = true;
    live->setChecked(true);
    enableStatusChecking(true);
    vSetTreeDataHandling(true);
    vAfterFactoryReset();
    m_poSession->vTimePoll();
}

void IoLinkChartWindow::textEdited(QString text)
{
    SensorWindowBase::textEdited(text);
    m_bTextEdited = true;
    // The text belongs to the property whose editor is open, whichever row is selected when the
    // editing ends (a click on another row ends it after that row became the selected one).
    m_oEditedTextId = data()->poItemDelegate ? data()->poItemDelegate->lastPropertyId() : QString();
}

void IoLinkChartWindow::vTextEditFinished()
{
    if (!m_bTextEdited)
        return;
    m_bTextEdited = false;
    QtProperty* property = PropertyAccess(this).poProperty(m_oEditedTextId);
    m_oEditedTextId.clear();
    if (!property)
        property = m_poSelectedProperty;
    if (!property && m_oPolicy.oWrite.bTextEditOnCurrentProperty) {
        property = data()->poCurrentProperty;
        if (PropertyAccess(this).eKind(property) != PropertyAccess::Kind::Text)
            return;
    }
    if (property)
        bWriteTag(property, data()->oEditedText);
}

bool IoLinkChartWindow::bWriteTag(QtProperty* tag, const QString& text)
{
    return eWriteText(tag, text) == IoLinkParameters::Outcome::Written;
}

IoLinkParameters::Outcome IoLinkChartWindow::eWriteText(QtProperty* tag, const QString& text)
{
    // Offline, and while a connect still looks for the sensor, the text goes into the tree only.
    if (!m_poSession->bOnline())
        return eWriteTag(tag, text);
    // Connected, the text is the session's write; the kit's write of it (which reports and reads
    // back what the sensor did not take) is its write hook meanwhile.
    IoLinkParameters::Outcome outcome = IoLinkParameters::Outcome::NotWritable;
    m_poSession->vSetWriteHook([this, tag, &outcome](const QString&, const QVariant& value) {
        outcome = eWriteTag(tag, value.toString());
        return IoLinkParameters::oEditReply(outcome);
    });
    m_poSession->eWrite(tag->propertyId(), text);
    m_poSession->vSetWriteHook(oEditWriteHook());
    return outcome;
}

IoLinkParameters::Outcome IoLinkChartWindow::eWriteTag(QtProperty* tag, const QString& text)
{
    const QString id = tag->propertyId();
    const bool isTag = IoLinkServiceFrames::bIsTag(id);
    // Another text with an address of its own, where the family writes those.
    const IoLinkFrame::Address* address = !isTag && m_oPolicy.oWrite.bWritesAddressedTexts ? poAddress(id) : nullptr;
    if (!isTag && m_oPolicy.oWrite.bWritesAddressedTexts && (!address || address->bReadOnly))
        return IoLinkParameters::Outcome::NotWritable;
    QString error;
    const std::string frame =
        address ? IoLinkTextFrame::oBuild(*address, text, &error) : IoLinkServiceFrames::oTagFrame(id, text, &error);
    if (frame.empty() && (isTag || address)) {
        // Never cut: the tag keeps its text.
        vReportWriteProblem(DeviceSession::oNotWrittenText(tag->propertyName(), error));
        return IoLinkParameters::Outcome::Refused;
    }
    DeviceSession::PollPause paused(m_poSession);
    Utils::Platform::Pause::sleep(m_oPolicy.oWrite.nTagPauseMs);
    vSetPropertyValue(tag, text);
    if (frame.empty() || !isOnline() || m_bRestartLiveData)
        return IoLinkParameters::Outcome::NotWritable;  // offline the text is written with the next write-all
    bSendFrame(IoLinkServiceFrames::oTagPrepareFrame(), false);
    Utils::Platform::Pause::sleep(m_oPolicy.oWrite.nTagPreparePauseMs);
    const IoLinkExchange::Written written = oExchange().oWrite(frame);
    vRestartQueryCountdownAfterTag();
    Utils::Platform::Pause::sleep(m_oPolicy.oWrite.nTagPollPauseMs);
    bSendFrame(IoLinkExchange::oPollFrame(), false);
    Utils::Platform::Pause::sleep(m_oPolicy.oWrite.nTagPreparePauseMs);
    bSendFrame(IoLinkExchange::oPollFrame(), false);
    if (!written.bDone) {
        m_oParameters.vReadBackRefused(tag, IoLinkParameters::oRefusalText(tag->propertyName(), written.nCode),
                                       written.nCode >= 0 || oExchange().bCheckConnection());
        return written.nCode < 0 ? IoLinkParameters::Outcome::Unanswered : IoLinkParameters::Outcome::Refused;
    }
    m_oParameters.vAccept(id, text);
    return IoLinkParameters::Outcome::Written;
}

void IoLinkChartWindow::vSendCheckStateFrames(int value)
{
    if (!isOnline())
        return;
    DeviceSession::PollPause paused(m_poSession);
    if (!IoLinkOutputByte::bSend(&m_oTransport, m_oExchangeSchedule, value, m_oPolicy.oWrite.nCheckStatePauseMs))
        Utils::Prompt::warning(this, windowTitle(), IoLinkOutputByte::oNotTakenText());
}

void IoLinkChartWindow::vSetLimits(const QVector<IoLinkParameterLimit>& limits)
{
    SensorWindowData* d = data();
    vSetTreeDataHandling(false);
    for (const IoLinkParameterLimit& limit : limits) {
        QtProperty* property = poFindSubProperty(d->poRootProperty, limit.oId.toStdString());
        if (!property)
            continue;
        if (limit.bInt)
            d->poIntManager->setRange(property, int(limit.dMinimum), int(limit.dMaximum));
        else
            d->poDoubleManager->setRange(property, limit.dMinimum, limit.dMaximum);
    }
    vSetTreeDataHandling(true);
}

void IoLinkChartWindow::vTakeOutputClick(const IoLinkOutputByte& outputs, QTreeWidgetItem* item, int column,
                                         int firstRow)
{
    // Only the output rows act, and only their check boxes change anything.
    if (!IoLinkOutputByte::bIsOutputRow(item) || column != IoLinkOutputByte::CheckColumn)
        return;
    vSetTreeDataHandling(false);
    QVector<QTreeWidgetItem*> rows;
    for (int row = firstRow; row < firstRow + outputs.nOutputs(); ++row)
        rows.append(poProcessDataItem(row));
    const int value = outputs.nFromRows(rows);
    if (isOnline())
        vSendCheckStateFrames(value);
    vSetTreeDataHandling(true);
}

void IoLinkChartWindow::vSetCompleteName(QString str)
{
    data()->oCompleteName = str;
}

void IoLinkChartWindow::closeEvent(QCloseEvent* event)
{
    // No more queries, offline, then the announcement.
    m_poUi->actionEnable_live_data->setChecked(false);
    enableStatusChecking(false);
    m_poSession->vEndPolls();
    vGoOffline();
    m_bShowProgress = false;
    ChartSensorWindow::closeEvent(event);
}

// ---------------------------------------------------------------------------------------------
// Settings files

void IoLinkChartWindow::vSaveSettings()
{
    ChartSettingsFile(this, oSettingsProfile()).bSave();
}

void IoLinkChartWindow::vPrintDocument()
{
    for (QwtPlot* plot : oPrintedPlots())
        Utils::PlotDocument(plot).vPrintDocument();
    // The sensor is asked once more who it is (where the family does so); offline there is
    // nobody to ask.
    if (isOnline() && m_oPolicy.oShell.bIdentifiesAfterPrinting)
        bIdentifySensor();
}

QwtPlot* IoLinkChartWindow::poPrintedPlot() const
{
    return m_poChart ? m_poChart->poPlot(0) : nullptr;
}

bool IoLinkChartWindow::bOpenSettings()
{
    return bOpenSettings(QString());
}

ChartSettingsFile::Profile IoLinkChartWindow::oSettingsProfile()
{
    ChartSettingsFile::Profile profile;
    profile.oPluginId = oPluginName();
    return profile;
}

bool IoLinkChartWindow::bOpenSettings(QString fileName)
{
    ChartSettingsFile file(this, oSettingsProfile());
    bool complete = false;
    if (bLoadSettingsFile(file, fileName, [this] { vApplyLoadedRules(); }, &complete))
        vWriteLoadedSettings(complete);
    return complete;
}

void IoLinkChartWindow::vWriteLoadedSettings(bool complete)
{
    QAction* live = m_poUi->actionEnable_live_data;
    const bool liveData = live->isChecked();
    if (m_oPolicy.oBulk.bPauseLiveDataWhileLoading) {
        live->setChecked(false);
        m_poSession->vStopPollTimer();
    }
    vWriteLoadedTree(complete);
    if (m_oPolicy.oBulk.bPauseLiveDataWhileLoading && isOnline()) {
        live->setChecked(liveData);
        if (liveData || m_oPolicy.oTiming.bPollsWithLiveDataOff)
            m_poSession->vTimePoll();
    }
}

void IoLinkChartWindow::vWriteLoadedTree(bool complete)
{
    // The session applies the file: connected, the tree goes out under the file's progress.
    m_poSession->bApplySettingsFile(complete, [this]() {
        vSetTreeDataHandling(false);
        enableStatusChecking(true);
        // The file's values are written as they are: no dependent updates between them.
        const bool applyDependencies = m_bApplyDependencies;
        m_bApplyDependencies = false;
        writeAllSettings();
        m_bApplyDependencies = applyDependencies;
        m_poUi->sensorOperationsToolbar->setEnabled(true);
        vSetTreeDataHandling(true);
        return isOnline();
    });
}

void IoLinkChartWindow::vLoadSettings()
{
    vOpenSettingsFile(QString());
}

void IoLinkChartWindow::vOpenSettingsFile(const QString& fileName)
{
    bOpenSettings(fileName);
    vJumpToPlottingArea();
    vSettingsLoaded();
}

void IoLinkChartWindow::vSettingsLoaded()
{
    if (isOnline())
        bIdentifySensor();
}

// ---------------------------------------------------------------------------------------------
// Progress dialog

void IoLinkChartWindow::vShowDataFrameSenderUi(bool show)
{
    if (!show) {
        vEndProgress();
        return;
    }
    m_bShowProgress = false;
    if (!m_poProgressDialog) {
        m_poProgressDialog = new IoLinkProgressDialog(this);
        if (m_oPolicy.oProgress.bCompact)
            m_poProgressDialog->vSetCompact();
    }
    m_poProgressDialog->vStart(m_nProgressLength);
    // One chain of steps at a time: a dialog shown again starts its bar over.
    if (!m_bProgressStepping) {
        m_bProgressStepping = true;
        QTimer::singleShot(0, this, &IoLinkChartWindow::vUpdateProgressBar);
    }
}

void IoLinkChartWindow::vShowProgress(int length)
{
    vSetProgressLength(length);
    vShowDataFrameSenderUi(true);
}

void IoLinkChartWindow::vSetProgressLength(int length)
{
    m_nProgressLength = length;
    if (m_poProgressDialog && m_poProgressDialog->isVisible())
        m_poProgressDialog->vSetMaximum(length);
}

bool IoLinkChartWindow::bProgressShown() const
{
    return m_poProgressDialog && m_poProgressDialog->isVisible();
}

void IoLinkChartWindow::vEndProgress()
{
    m_nProgressLength = m_oPolicy.oShell.nProgressSteps > 0 ? m_oPolicy.oShell.nProgressSteps : DefaultProgressLength;
    if (m_poProgressDialog)
        m_poProgressDialog->hide();
    m_bShowProgress = true;
}

void IoLinkChartWindow::vUpdateProgressBar()
{
    IoLinkProgressDialog* dialog = m_poProgressDialog;
    const int value = dialog ? dialog->nValue() : 0;
    if (dialog && value < dialog->nMaximum()) {
        if (value == LiveDataRestartStep && m_bRestartLiveData)
            vRestartLiveData();
        dialog->vSetValue(value + 1);
        m_poProgressTimer->start(Utils::Platform::Pause::scaled(ProgressStepMs));
        return;
    }
    m_bProgressStepping = false;
    // A full bar while a bulk sequence still runs: the dialog (and its Cancel) stays to its end.
    if (m_nBulkRuns > 0) {
        m_bProgressEndPending = true;
        return;
    }
    vFinishProgress();
}

void IoLinkChartWindow::vFinishProgress()
{
    m_bProgressEndPending = false;
    vEndProgress();
    if (m_bRestartLiveData)
        vRestartLiveData();
    if (m_bTellConnected && !m_bRestartLiveData) {
        m_bTellConnected = false;
        if (isOnline())
            Utils::Prompt::information(this, tr("Connecting to sensor"), tr("Successfuly connected to sensor"),
                                       QMessageBox::Ok);
    }
}

IoLinkChartWindow::BulkScope::BulkScope(IoLinkChartWindow* window)
    : m_poWindow(window)
{
    ++m_poWindow->m_nBulkRuns;
}

IoLinkChartWindow::BulkScope::~BulkScope()
{
    if (--m_poWindow->m_nBulkRuns == 0 && m_poWindow->m_bProgressEndPending)
        m_poWindow->vFinishProgress();
}

void IoLinkChartWindow::vRestartLiveData()
{
    // The automatic connect leaves the live-data action to this point.
    QAction* live = m_poUi->actionEnable_live_data;
    if (m_bCheckLiveData)
        live->setChecked(true);
    m_bRestartLiveData = false;
    data()->nPreviousPortIndex = data()->poPortCombo->currentIndex();
    vResumeStatusChecking(live->isChecked());
    if (isOnline())
        m_poUi->chartToolbar->setEnabled(true);
}

} // namespace Core
} // namespace CorvelSensorPlugin

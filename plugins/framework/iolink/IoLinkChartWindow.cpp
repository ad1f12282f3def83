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
#include "plugins/framework/widgets/IoLinkProgressDialog.h"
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
        policy.oProgress.nReadActionLength > 0 ? policy.oProgress.nReadActionLength : IoLinkChartWindow::DefaultProgressLength;
    session.oBulk.nWriteProgressLength = policy.oProgress.nWriteAllLength;
    session.oBulk.nSettingsFileProgressLength = policy.oProgress.nSettingsFileLength;
    // The progress dialog's bar is timed: it runs to its end (and waits for the write's).
    session.oBulk.bSettingsFileProgressRunsOut = true;
    session.oBulk.bWriteAllOffline = policy.oBulk.bWriteAllOffline;
    session.oWrite.nSendDelayMs = policy.oWrite.nSendDelayMs;
    session.oTiming.nPollIntervalMs = policy.oTiming.nQueryIntervalMs;
    session.oTiming.nPollMisses = policy.oTiming.nQueryMisses;
    // The miss after the allowance: the connection check once, and offline whatever it gives.
    session.oTiming.bCheckWhenGone = true;
    session.oTiming.nResetProgressLength =
        policy.oProgress.nFactoryResetLength > 0 ? policy.oProgress.nFactoryResetLength : IoLinkChartWindow::DefaultProgressLength;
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
    , m_oTransport(
          this, [this]() { return m_bShowProgress; },
          [this]() { return !m_poSession || m_poSession->bGiveWayToPoll(); })
{
    vSetTreePolicy(policy.oTree);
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
    // Each edit is the session's write through this exchange, which reports and reads back what
    // the sensor did not take; the window's rules are told before and after it. Until the family
    // sets its own codec, its values convert the kit's way.
    auto parameters = std::make_unique<IoLinkParameters>(this, static_cast<IoLinkParameters::Host*>(this));
    auto codec = std::make_unique<IoLinkValueCodec>(parameters.get());
    m_poSessionExchange->vSetWriting(std::move(parameters), std::move(codec), this);
    m_poSession = new DeviceSession(m_poSessionExchange.get(), this, work(), oSessionPolicy(policy), this);
    DeviceSession::ViewSteps steps;
    steps.fOpen = [this](Direction) { return bOpenChosenPort(); };
    steps.fFind = [this]() { return bConnectSensor(); };
    steps.fTransfer = [this](Direction direction) {
        direction == Direction::SensorToPc ? bReadAllFromSensor() : bWriteAllToSensor();
    };
    steps.fReadAll = [this]() { bReadAllParameters(); };
    m_poSession->vSetViewSteps(std::move(steps));
    // The send delay is the session's (poSendDelayTimer()): it holds every edit of the tree, asks
    // the family's rules once at the delay's end and then writes the edits itself; the rules after
    // their write follow, the polls paused by the session throughout.
    vHoldEditsIn(m_poSession);
    DeviceSession::EditRules edits;
    edits.fWait = [this]() { return bEditsWait(); };
    edits.fBefore = [this](const QList<QPair<QString, QVariant>>& taken) {
        const Changes changes = oSessionChanges(taken);
        if (!bBeforeSendingEdits(changes))
            return false;
        m_oSending = changes;
        return true;
    };
    edits.fAfter = [this](const QList<QPair<QString, QVariant>>&) {
        const Changes changes = m_oSending;
        m_oSending.clear();
        if (poChannel() && isOnline())
            vAfterPendingWrites(changes);
    };
    m_poSession->vSetEditRules(std::move(edits));
    // The factory reset's question in the texts of the form's context ("SensorWindow"), where their
    // translations are.
    m_poSession->vSetResetQuestion([this]() {
        return bConfirm(QCoreApplication::translate("SensorWindow", "Restore factory defaults"),
                        QCoreApplication::translate("SensorWindow", "All settings will be restored to factory defaults, continue ?"));
    });
}

void IoLinkChartWindow::vBeforeEditWrite(IoLinkSessionExchange::Edit* edit)
{
    if (edit->bSingle) {
        const auto sending = std::find_if(m_oSending.cbegin(), m_oSending.cend(),
                                          [edit](const QPair<QtProperty*, QVariant>& change) {
                                              return change.first->propertyId() == edit->oId;
                                          });
        QtProperty* property =
            sending != m_oSending.cend() ? sending->first : PropertyAccess(this).poProperty(edit->oId);
        // A sensor lost at an earlier edit leaves the rest in the tree.
        if (!property || !poChannel())
            return;
        edit->poProperty = property;
        if (!bBeforeEdit(property, &edit->oValue, &edit->eOutcome)) {
            edit->bTaken = true;
            return;
        }
    }
    // The family's frames before the write (which may read what the conversion takes), the
    // value's one conversion and its tree changes, offline too; only a connected window writes.
    const bool online = isOnline();
    if (online)
        vBeforeDeviceWrite(edit->poProperty);
    m_poSessionExchange->vEncode(edit);
    vApplyConversion(edit->poProperty, edit->oValue, edit->oEncoded);
    edit->bWrite = online;
}

void IoLinkChartWindow::vApplyConversion(QtProperty* property, const QVariant& value,
                                         const IoLinkValueCodec::Encoded& encoded)
{
    if (encoded.oShown.isValid() && encoded.oShown != value)
        vSetPropertyValue(property, encoded.oShown);
}

void IoLinkChartWindow::vAfterEditWrite(IoLinkSessionExchange::Edit* edit)
{
    QtProperty* property = edit->poProperty;
    if (edit->bWrite)
        vAfterParameterWrite(*edit);
    if (!edit->bSingle)
        return;
    if (!edit->bTaken)
        vAfterEdit(property, edit->oValue, edit->eOutcome);
    vApplyWriteRules(property);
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
    Ui_SensorWindow* ui = form();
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
    QWidget* dockContent = processDataDock() ? processDataDock()->widget() : nullptr;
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

void IoLinkChartWindow::vSetupIoLinkWindow(Ui_SensorWindow::Layout layout)
{
    vSetForm(std::make_unique<Ui_SensorWindow>(layout));
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("SensorWindow"));
    vSetupIoLinkWindow();
}

QWidget* IoLinkChartWindow::poCreateOwnCharts()
{
    if (m_oPolicy.oDevicePicture.isEmpty())
        return nullptr;
    IoLinkPictureCentre::vFitPicture(poCreateDevicePicture(m_oPolicy.oDevicePicture));
    IoLinkPictureCentre::vHideChartActions(form());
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
    return IoLinkChannelTransport::bCheckConnection(this);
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
        form()->actionOpen_Settings->setEnabled(false);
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
    // The watchdog's identification runs between the polls, which go on meanwhile (they are the
    // master's process-data polls, as the identification's own).
    std::unique_ptr<DeviceSession::PollPause> paused;
    if (!m_poSession->bWatchIdentifying())
        paused = std::make_unique<DeviceSession::PollPause>(m_poSession);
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
            vSetPreviousPortIndex(0);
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
        vSetPreviousPortIndex(0);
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
        // Those the family's rules lock stay read-only.
        const QList<Utils::ThresholdWindowWidgetUniversal*> marks = thresholdWidgets();
        for (int plot = 0; plot < marks.size(); ++plot)
            marks.at(plot)->setReadOnly(bMarksLocked(plot));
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
    if (QTreeWidgetItem* measurement = poGroupItem(0))
        measurement->setExpanded(true);
    vSetObservationGroupsExpanded(!on);
}

void IoLinkChartWindow::vRetranslateDocks()
{
    const QString observation = observationDock() ? observationDock()->windowTitle() : QString();
    ChartSensorWindow::vRetranslateDocks();
    // A window without the observation dock leaves its title alone.
    if (!m_oPolicy.oShell.bObservationDock && observationDock())
        observationDock()->setWindowTitle(observation);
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
    m_poDockSelector->vPlaceInRow(processDataTree(), poProcessDataItem(position), IoLinkOutputByte::CheckColumn);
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
        vSetPreviousPortIndex(0);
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
    // Held until the port is closed: the answer of a poll still on its way times no poll after
    // the master's stop frames.
    DeviceSession::PollPause letGo(m_poSession);
    // The master lets the sensor go while the port is still the window's.
    if (poChannel())
        m_poSessionExchange->vStopMaster();
    m_poSession->vDisconnect();
    if (m_poTeachTimer)
        m_poTeachTimer->vStop();
    vWentOffline();
    form()->sensorOperationsToolbar->setEnabled(false);
    form()->actionOpen_Settings->setEnabled(true);
    m_bStatusChecking = false;
    form()->actionEnable_live_data->setChecked(false);
    m_bReadStrings = true;
    vDisconnect();
    connectionStatus()->setConnected(false);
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
    form()->actionEnable_live_data->setChecked(true);
    form()->sensorOperationsToolbar->setEnabled(true);
    connectionStatus()->setConnected(true);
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
        vSetPreviousPortIndex(0);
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
    TreeHandlingGuard quiet(this, TreeHandlingGuard::Exit::Connect);
    {
        const ReadStringsScope texts(this);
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
    }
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
        form()->actionEnable_live_data->setChecked(false);
        form()->sensorOperationsToolbar->setEnabled(true);
        connectionStatus()->setConnected(true);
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
        vSetPreviousPortIndex(data()->poPortCombo->currentIndex());
        updateWindowTitle();
        return;
    }
    data()->poPortCombo->setCurrentIndex(0);
    vSetPreviousPortIndex(0);
    m_bRestartLiveData = false;
    vGoOffline();
}

} // namespace Core
} // namespace CorvelSensorPlugin

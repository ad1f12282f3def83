#include "plugins/IoLinkBrenafamily/SensorWindow.h"
#include "plugins/framework/core/TreeHandlingGuard.h"
#include "BrenaWindowParts.h"

#include "plugins/IoLinkBrenafamily/AssistantLoader.h"
#include "plugins/IoLinkBrenafamily/AssistantManager.h"
#include "plugins/IoLinkBrenafamily/AssistantPanel.h"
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

SensorWindowBase* poCreateSensorWindow(const Morlix::SensorBasic& sensor)
{
    return new SensorWindow(sensor);
}

namespace {

constexpr int TeachValuesMs = 1900;
// One missed status answer is allowed; an answered one refills the allowance.
constexpr int FactoryResetPauseMs = 70;

} // namespace

SensorWindow::SensorWindow(const Morlix::SensorBasic& sensor)
    : IoLinkPolledWindow(sensor)
    , ui(new ::Ui_SensorWindow(::Ui_SensorWindow::Layout::Curtain))
    , m_oTransport(this)
    , m_oSessionSchedule(BrenaRules::oSchedule())
    , m_oParameters(this, this)
{
    IoLinkSessionExchange::Hooks exchange;
    exchange.fCheckConnection = [this]() { return bCheckConnection(); };
    // The connect's check: five attempts at 115200 Bd, a second each.
    exchange.fConnectCheck = [this]() {
        return poChannel()
               && IoLinkConnectCheck(this, &m_oTransport, BrenaRules::oSchedule()).bRun(IoLinkConnectCheck::Settings());
    };
    exchange.fIdentify = [this]() { return bIdentifyCurtain(); };
    // The factory reset: a fetch and its pause before the master's reset; the tree takes values
    // again once it has gone out, answered or not.
    exchange.fBeforeCommand = [this](SessionExchange::Command command) {
        if (command != SessionExchange::Command::FactoryReset)
            return;
        bSendFrame(IoLinkExchange::oFetchFrame(), true);
        Pause::sleep(FactoryResetPauseMs);
    };
    exchange.fAfterCommand = [this](SessionExchange::Command command) {
        if (command == SessionExchange::Command::FactoryReset)
            enableTreeDataHandling(true);
    };
    exchange.fWrite = [this](const QString& id, const QVariant& value) { return oWriteEdit(id, value); };
    m_poSessionExchange.reset(new IoLinkSessionExchange(&m_oTransport, &m_oSessionSchedule, std::move(exchange)));
    WindowSessionView::Hooks view;
    view.fCancelled = [this]() { return m_poProgress->bCancelled(); };
    // The direction dialog offers "Sensor -> PC" alone: anything else is a cancel.
    view.fChooseDirection = [this]() {
        return nChooseConnectionDirection() == 1 ? SessionView::Direction::SensorToPc
                                                 : SessionView::Direction::Cancelled;
    };
    // A connect refused is told under the connect's title, a lost curtain under the window's.
    view.fConnectionTitle = [this]() { return m_bFinding ? text("Connecting to sensor...") : windowTitle(); };
    view.fShowOnline = [this](bool online) {
        // The status query runs while the curtain is connected.
        if (online) {
            m_poSession->vSetLiveData(true);
            return;
        }
        vDisconnect();
        vUpdateConnectionState();
        vShowOffline();
    };
    m_poSessionView.reset(new WindowSessionView(this, std::move(view)));
    SessionPolicy policy;
    // The connect check runs its own attempts; the curtain is identified once.
    policy.oConnect.nAttempts = 1;
    policy.oConnect.nIdentifyAttempts = 1;
    // The direction dialog is asked (it offers "Sensor -> PC" alone).
    // The connect's "updating..." pop-up is the window's, over the reads that follow it.
    policy.oConnect.nReadProgressLength = 0;
    policy.oConnect.nWriteProgressLength = 0;
    policy.oTiming.nPollIntervalMs = 160;
    policy.oTiming.nPollMisses = 1;
    m_poSession = new DeviceSession(m_poSessionExchange.get(), m_poSessionView.get(), work(), policy, this);
    // A silent master and another curtain are told alike.
    m_poSession->vSetNotFoundText([]() { return oMismatchText(); });
    m_poSession->vSetResetQuestion([this]() {
        return Utils::Prompt::question(this, text("Reset to default settings"),
                                       text("Do you want to reset the device to its default settings ?"),
                                       QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel)
               == QMessageBox::Ok;
    });
    vConnectThrough(m_poSession, [this]() { vReadBackAfterReset(); });
    // The send delay is the session's, and so are the edits of the tree: at its end the edits go
    // out after a pause of 100 ms (the curtain's write of each, its read-backs and password rules,
    // is the exchange's write), then the status is queried; the polls rest throughout, and the
    // edit's wait cursor ends with the send. Other work running does not hold the edits back.
    vHoldEditsIn(m_poSession);
    DeviceSession::EditRules edits;
    edits.bWaitForWork = false;
    edits.fBefore = [this](const QList<QPair<QString, QVariant>>&) { return bBeforeSendingEdits(); };
    edits.fAfter = [this](const QList<QPair<QString, QVariant>>&) { vAfterSendingEdits(); };
    m_poSession->vSetEditRules(std::move(edits));
    ui->setupUi(this);
    setWindowFlags(Qt::Widget);
    m_nBeamCount = BrenaRules::nDefaultBeamCount(QString::fromStdString(this->sensor().name()));
    vCreateTeachToolBar();

    connect(ui->actionCance_SaveRestart, &QAction::triggered, this, &SensorWindow::vParamSaveRestart);
    connect(ui->action_CancelRestart, &QAction::triggered, this, &SensorWindow::vParamCancelRestart);
    m_oTeachValuesTimer.setSingleShot(true);
    m_oTeachValuesTimer.setInterval(Pause::scaled(TeachValuesMs));
    connect(&m_oTeachValuesTimer, &QTimer::timeout, this, &SensorWindow::slotUpdatingTeachValues);

    vInitialiseWindow();
    poPortCombo()->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    poPropertyBrowser()->setResizeMode(QtTreePropertyBrowser::ResizeToContents);
    poPropertyBrowser()->setStyleSheet(QStringLiteral(" QTreeView {selection-background-color:  #00619E;}"));
    poPropertyDock()->toggleViewAction()->setIcon(QIcon(QStringLiteral(":/newPrefix/icons/Menu_tree_new.svg")));
    ui->fileToolBar->addAction(poPropertyDock()->toggleViewAction());
    connect(poPropertyBrowser(), &QtTreePropertyBrowser::currentItemChanged, this, &SensorWindow::itemSelected);

    m_poView = new BrenaDeviceView(this);
    setCentralWidget(m_poView->poBeamWidget());
    m_poView->vBuildBeamRows(m_nBeamCount);
    m_poView->vBuildProcessRows(documentTree(), oLanguage());
    addDockWidget(Qt::RightDockWidgetArea, m_poView->poProcessDock());
    ui->fileToolBar->addAction(m_poView->poProcessDock()->toggleViewAction());
    vCreateQueryCycle(m_poSession, []() { return oLostText(); }, [this]() { return bFindRestartedCurtain(); });
    m_poPopups = new BrenaPopups(this);
    m_poProgress = new BrenaProgress(this, m_poSession);
    connect(m_poView->poProcessTree(), &QTreeWidget::itemClicked, this, &SensorWindow::vShowExplanations);
    connect(ui->actionDefaultSettings, &QAction::triggered, this, &SensorWindow::vRestoreFactorySettings);
    connect(ui->actionClear_History, &QAction::triggered, this, &SensorWindow::vClearHistory);
    connect(ui->actionSave_Settings, &QAction::triggered, this, &SensorWindow::vSaveSettings);
    connect(ui->actionRead, &QAction::triggered, this, &SensorWindow::vReadAllSettings);
    connect(ui->actionWritePermanent, &QAction::triggered, this, &SensorWindow::vWriteAllSettings);
    connect(ui->actionOpen_Settings, &QAction::triggered, this, &SensorWindow::vLoadSettings);

    vAddConnectionStatus();
    statusBar()->addPermanentWidget(new QLabel(this), 0);

    for (const QString& id : {QStringLiteral("ParametrizationEnd"), QStringLiteral("TeachSettings"),
                              QStringLiteral("DisplayScreenReadOnly"), QStringLiteral("FloatingBlankingValReadOnly"),
                              QStringLiteral("ReducedResolutionVal"), QStringLiteral("MutingCustom")})
        SensorWindowBase::vSetPropertyVisible(id, false);
    if (this->sensor().name() == "Tolvo") {
        SensorWindowBase::vSetPropertyVisible(QStringLiteral("Blanking"), false);
        SensorWindowBase::vSetPropertyVisible(QStringLiteral("Mode"), false);
    }
    if (QtProperty* output = PropertyAccess(this).poProperty(QStringLiteral("Signalausgang")))
        m_oSignalOutputNames = poEnumManager()->enumNames(output);
    ui->teachInToolBar->setEnabled(false);
    ui->sensorOperationsToolbar->setEnabled(false);
    ui->actionSave_Settings->setEnabled(false);
    ui->actionOpen_Settings->setEnabled(false);
    qApp->installEventFilter(this);
    vCreateAssistantDock();
    vSetCategoriesEnabled(false);
    vUpdateDependencies(QString());
    vSensorUpdate(Morlix::Globals::getPresentationMode());
}

SensorWindow::~SensorWindow()
{
    // The assistant's views go before the manager they show.
    delete m_poAssistantDock;
    // The pop-up ends the pause of the polls it holds: it goes first.
    delete m_poProgress;
    queryCycle()->vDetach();
    qApp->removeEventFilter(this);
    m_oTeachValuesTimer.stop();
    // The window's last geometry and tool-bar layout, for the next window of the family.
    Core::WindowStateFile::bSave(this, Core::WindowStateFile::oFamilyPath(QStringLiteral(KALVIO_PLUGIN_NAME)));
}

QString SensorWindow::oFamilyCode() const
{
    return QString::fromStdString(sensor().id());
}

void SensorWindow::vCreateTeachToolBar()
{
    QToolBar* bar = ui->teachInToolBar;
    m_poTeachLabel = new QLabel(text("Teach in") + QStringLiteral("  "), bar);
    bar->addWidget(m_poTeachLabel);
    m_poTeachButton = new QPushButton(bar);
    m_poTeachButton->setObjectName(QStringLiteral("teachButton"));
    vSetTeachButton(false);
    connect(m_poTeachButton, &QPushButton::clicked, this, &SensorWindow::vSlotTeach);
    bar->addWidget(m_poTeachButton);
    bar->addWidget(new QLabel(QStringLiteral(" "), bar));
    m_poCancelTeachButton = new QPushButton(bar);
    m_poCancelTeachButton->setObjectName(QStringLiteral("cancelTeachButton"));
    m_poCancelTeachButton->setIcon(QIcon(QStringLiteral(":/newPrefix/icons/exit_blue.svg")));
    m_poCancelTeachButton->setIconSize(QSize(17, 17));
    m_poCancelTeachButton->setToolTip(text("Cancel Teach-In"));
    connect(m_poCancelTeachButton, &QPushButton::clicked, this, &SensorWindow::vSlotCancelTeach);
    bar->addWidget(m_poCancelTeachButton);
    bar->addWidget(new QLabel(QStringLiteral(" "), bar));
    m_poTeachValueLabel = new QLabel(text("Teach-in-value") + QStringLiteral("  "), bar);
    bar->addWidget(m_poTeachValueLabel);
    m_poTeachValueEdit = new QLineEdit(bar);
    m_poTeachValueEdit->setObjectName(QStringLiteral("teachValue"));
    m_poTeachValueEdit->setReadOnly(true);
    m_poTeachValueEdit->setAlignment(Qt::AlignHCenter);
    m_poTeachValueEdit->setFixedWidth(60);
    bar->addWidget(m_poTeachValueEdit);
    bar->addWidget(new QLabel(QStringLiteral(" "), bar));
}

void SensorWindow::vCreateAssistantDock()
{
    m_poAssistantManager = new AssistantManager;
    m_poAssistantManager->setParent(this);
    m_poAssistantManager->setDeviceVariant(QString::fromStdString(sensor().name()), QString(), false, 0,
                                           QStringLiteral("A"));
    m_poAssistantManager->buildPages();
    m_poAssistantManager->translate();
    m_poAssistant = AssistantLoader::poCreate(m_poAssistantManager, this);
    m_poAssistantDock = m_poAssistant->poDock();
    ui->fileToolBar->addAction(m_poAssistantDock->toggleViewAction());
    connect(m_poAssistantDock->toggleViewAction(), &QAction::triggered, this, &SensorWindow::tbrToggle);
    connect(m_poAssistantManager, &AssistantManager::onEmitSignal, this,
            [this](const QString& name, const QVariant& value, int progress) {
                vSendValuesFromAssistant(name, value, progress);
            });
    connect(m_poAssistantManager, &AssistantManager::onEmitResetValSignal, this,
            &SensorWindow::vSendValuesFromResetAssistantPage);
    connect(m_poAssistantManager, &AssistantManager::updatePageContent, this, &SensorWindow::vUpdateAssistantPages);
    connect(this, &SensorWindow::signalUpdatedTeach, m_poAssistantManager, &AssistantManager::vUpdateTeachValue);
    connect(m_poAssistantManager, &AssistantManager::vSignalUpdateScrollArea, m_poAssistantDock,
            [this](int height) { m_poAssistant->vSetMinimumContentHeight(height); });
    addDockWidget(Qt::RightDockWidgetArea, m_poAssistantDock);
    tabifyDockWidget(poPropertyDock(), m_poAssistantDock);
    m_poAssistantDock->hide();
}

void SensorWindow::tbrToggle(bool on)
{
    if (on) {
        m_poAssistantManager->setDeviceValues(oAssistantValues(), m_bTeachRunning, isOnline(), m_nDeviceState);
        m_poAssistantManager->vUpdateMutingPage();
        m_poAssistantManager->update();
        m_poAssistantManager->vUpdateMenuPages();
        m_poAssistant->vOpen();
        // It shares its place with the property tree: its tab comes to the front.
        m_poAssistantDock->raise();
    }
    poPropertyDock()->setEnabled(!on);
    for (QToolBar* bar : {ui->parametrizationToolBar, ui->teachInToolBar, ui->sensorOperationsToolbar})
        bar->setEnabled(!on && bParametrizationAllowed());
    emit signalUpdatedTeach(m_poTeachValueEdit->text().toInt(), false);
}

void SensorWindow::vCloseAssistant()
{
    m_poAssistantDock->hide();
    poPropertyDock()->setEnabled(true);
    for (QToolBar* bar : {ui->parametrizationToolBar, ui->teachInToolBar, ui->sensorOperationsToolbar})
        bar->setEnabled(bParametrizationAllowed());
}

void SensorWindow::vSendValuesFromAssistant(const QString& name, const QVariant& value, int nProgressBar)
{
    const bool connected = isOnline();
    const bool unlocked = bParametrizationAllowed();
    if (name == QLatin1String("SignalStrenght")) {
        m_poAssistantManager->vSetSignalStrength(m_nSignalLevel);
        vShowSignalStrengthUi(true);
        return;
    }
    if (name == QLatin1String("Reset")) {
        if (unlocked)
            vRestoreFactorySettings();
        return;
    }
    if (!connected) {
        Utils::Prompt::information(
            this, QStringLiteral("Kalvio 2"),
            text("Function not available! Please connect with the sensor and enter the password !"));
        m_poAssistantManager->update();
        return;
    }
    if (name == QLatin1String("PasswordEntry")) {
        if (!unlocked)
            vAssistantWrite(name, value.toString());
        return;
    }
    if (!unlocked) {
        Utils::Prompt::information(this, QStringLiteral("Kalvio 2"),
                                   text("Function not available! Please enter the password !"));
        m_poAssistantManager->update();
        return;
    }
    if (name == QLatin1String("Save") || name == QLatin1String("SaveCancel")) {
        vCloseAssistant();
        vRestart(name == QLatin1String("Save"));
        return;
    }
    if (name == QLatin1String("TeachIn")) {
        const int command = value.toInt();
        if (command == 0 || command == 1) {
            m_poTeachButton->setAccessibleName(command == 0 ? QStringLiteral("Start") : QStringLiteral("Stop"));
            vSlotTeach();
        } else if (command == 3) {
            vSlotCancelTeach();
        }
        return;
    }
    const QString id = AssistantManager::oTreeId(name);
    const QVariant taken = AssistantManager::oAssistantToTree(m_oVariantName, id, value);
    if (nProgressBar > 0) {
        m_nProgressMaximum = nProgressBar;
        m_poProgress->vStart(m_nProgressMaximum);
    }
    vAssistantWrite(id, taken);
    vTakeAssistantValue(id, taken);
}

void SensorWindow::vTakeAssistantValue(const QString& id, const QVariant& value)
{
    if (!m_bMutingEnabled)
        return;
    const PropertyAccess access(this);
    if (id == QLatin1String("Wiederanlaufsperre")) {
        {
            TreeHandlingGuard quiet(this);
            for (const char* muting : {"Muting", "MutingCustom"}) {
                if (QtProperty* property = access.poProperty(QString::fromLatin1(muting)))
                    access.vSetValue(property, 0);
            }
        }
        SensorWindowBase::vSetPropertyVisible(QStringLiteral("MutingSettings"), true);
    } else if (id == QLatin1String("Muting") && oPropertyValue(QStringLiteral("Kaskadierung")).toInt() != 0) {
        if (QtProperty* property = access.poProperty(QStringLiteral("MutingCustom")))
            vSetPropertyValueQuietly(property, value.toInt());
    }
}

void SensorWindow::vAssistantWrite(const QString& id, const QVariant& value)
{
    QtProperty* property = PropertyAccess(this).poProperty(id);
    if (!property)
        return;
    {
        TreeHandlingGuard quiet(this);
        PropertyAccess(this).vSetValue(property, value);
    }
    prepareForDelayChange(property, value);
}

void SensorWindow::vSendValuesFromResetAssistantPage(const QVariantMap& values)
{
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        vAssistantWrite(AssistantManager::oTreeId(it.key()), it.value());
}

void SensorWindow::vUpdateAssistantPages(int page)
{
    m_poAssistant->vRefreshPages();
    emit m_poAssistantManager->doSetCurrentPage(page);
    emit signalUpdatedTeach(m_poTeachValueEdit->text().toInt(), false);
}

void SensorWindow::vTreeNodeBuilt(QtProperty* property, const Tree&, const QString& type)
{
    // Passwords are typed into a masked editor and never shown.
    if (type == QLatin1String("string") && BrenaRules::bIsPassword(property->propertyId()))
        poEditStringManager()->setEchoMode(property, QLineEdit::Password);
}

// ---------------------------------------------------------------------------------------------
// Presentation, events, closing

void SensorWindow::vSensorUpdate(QVariant on)
{
    SensorWindowBase::vSensorUpdate(on);
}

void SensorWindow::vSetObservationGroupsExpanded(bool expanded)
{
    if (m_poView)
        m_poView->vSetGroupsExpanded(expanded);
}

bool SensorWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Close && watched && watched->objectName() == QLatin1String("assistant"))
        poPropertyDock()->setEnabled(true);
    // A click anywhere closes the explanation pop-ups when the button is released.
    if (event->type() == QEvent::MouseButtonRelease && m_poPopups) {
        if (m_poPopups->poStatePopup()->isVisible())
            vShowDeviceStateUi(false);
        if (m_poPopups->poSignalPopup()->isVisible())
            vShowSignalStrengthUi(false);
    }
    return QObject::eventFilter(watched, event);
}

void SensorWindow::changeEvent(QEvent* event)
{
    // The base reads the catalogue again and re-translates the tree, the category captions and
    // the device-state texts.
    SensorWindowBase::changeEvent(event);
    if (event->type() == QEvent::LanguageChange && m_poView)
        vRetranslateWindow();
}

void SensorWindow::vRetranslateWindow()
{
    ui->retranslateUi(this);
    m_poView->vRetranslate(documentTree(), oLanguage());
    vSetTeachButton(m_bTeachRunning);
    m_poCancelTeachButton->setToolTip(text("Cancel Teach-In"));
    m_poTeachLabel->setText(text("Teach in") + QStringLiteral("  "));
    m_poTeachValueLabel->setText(text("Teach-in-value") + QStringLiteral("  "));
    m_poProgress->vRetranslate();
    m_poPopups->vRetranslate();
    // The assistant's shown page is built again in the new language.
    m_poAssistantManager->translate();
    const uchar page = m_poAssistantManager->currentPageIndex();
    m_poAssistantManager->setCurrentPageIndex(uchar(page + 1));
    m_poAssistantManager->setCurrentPageIndex(page);
    // The port selection's first entry in the new language.
    if (poPortCombo()->count() > 0) {
        const QSignalBlocker blocker(poPortCombo());
        poPortCombo()->setItemText(0, SensorWindowBase::tr("Offline"));
    }
    updateWindowTitle();
    if (isOnline())
        bResyncMaster(false);
}

void SensorWindow::vAdjustEnumeratorNames(QtProperty* property, QStringList& names)
{
    if (property->propertyId() != QLatin1String("Signalausgang"))
        return;
    m_oSignalOutputNames = names;
    names = BrenaRules::oSignalOutputNames(names, m_oVariantName);
}

void SensorWindow::vApplySignalOutputItems()
{
    QtProperty* output = PropertyAccess(this).poProperty(QStringLiteral("Signalausgang"));
    QtEnumPropertyManager* manager = poEnumManager();
    if (!output || output->propertyManager() != manager)
        return;
    const QStringList names = BrenaRules::oSignalOutputNames(m_oSignalOutputNames, m_oVariantName);
    if (manager->enumNames(output) == names)
        return;
    const int value = manager->value(output);
    TreeHandlingGuard quiet(this);
    manager->setEnumNames(output, names);
    manager->setValue(output, qBound(0, value, names.size() - 1));
}

// ---------------------------------------------------------------------------------------------
// Pop-ups

void SensorWindow::vShowExplanations(QTreeWidgetItem* item, int column)
{
    if (!item || item->data(column, 999).toString() != QLatin1String("CUSTOM_ICONS"))
        return;
    if (item == m_poView->poRow(BrenaDeviceView::SignalRow)) {
        vShowSignalStrengthUi(true);
        return;
    }
    if (item == m_poView->poRow(BrenaDeviceView::StateRow) && isOnline()
        && !m_poView->oStateText().trimmed().isEmpty())
        vShowDeviceStateUi(true);
}

void SensorWindow::vShowSignalStrengthUi(bool show)
{
    if (!show) {
        m_poPopups->vHideSignalStrength();
        return;
    }
    QDockWidget* dock = m_poView->poProcessDock();
    QTreeWidgetItem* row = m_poView->poRow(BrenaDeviceView::SignalRow);
    const int half = row ? row->sizeHint(2).height() / 2 : 0;
    m_poPopups->vShowSignalStrength(BrenaPopups::oPosition(dock->isFloating(), dock->pos(), half, dock->width(),
                                                           QCursor::pos(), BrenaPopups::SignalWidth / 2, half));
}

void SensorWindow::vShowDeviceStateUi(bool show)
{
    if (!show) {
        m_poPopups->vHideDeviceState();
        return;
    }
    const QString code = m_poView->oStateText().trimmed();
    QDockWidget* dock = m_poView->poProcessDock();
    m_poPopups->vShowDeviceState(code, statusDescriptions().value(code), statusNotices().value(code),
                                 BrenaPopups::oPosition(dock->isFloating(), dock->pos(), 100, dock->width(),
                                                        QCursor::pos(), 180, 39));
}

void SensorWindow::vShowDataFrameSenderUi(bool show)
{
    if (show)
        m_poProgress->vStart(m_nProgressMaximum);
    else
        m_poProgress->vStop();
}

void SensorWindow::slotClosing()
{
    m_poPopups->slotClosing();
}

void SensorWindow::vWindowClosing()
{
    m_poPopups->poStatePopup()->hide();
    m_poPopups->poSignalPopup()->hide();
    m_poProgress->vStop();
    m_oTeachValuesTimer.stop();
    queryCycle()->vStop();
    if (isOnline() || poChannel()) {
        vDisconnect();
        vUpdateConnectionState();
    }
}

void SensorWindow::itemSelected(QtBrowserItem* item)
{
    m_poCurrentProperty = item ? item->property() : nullptr;
}

} // namespace Core
} // namespace CorvelSensorPlugin

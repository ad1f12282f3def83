#include "plugins/IoLinkBrenafamily/SensorWindow.h"

#include "plugins/IoLinkBrenafamily/AssistantDock.h"
#include "plugins/IoLinkBrenafamily/AssistantManager.h"
#include "plugins/IoLinkBrenafamily/BrenaDeviceView.h"
#include "plugins/IoLinkBrenafamily/BrenaPopups.h"
#include "plugins/IoLinkBrenafamily/BrenaProgress.h"
#include "plugins/IoLinkBrenafamily/BrenaSettingsFile.h"
#include "plugins/framework/core/WindowStateFile.h"
#include "plugins/framework/widgets/BusyCursor.h"
#include "plugins/framework/core/PropertyAccess.h"
#include "plugins/framework/catalogue/Sensor.h"
#include "plugins/framework/core/SensorWindowData.h"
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
using Utils::Platform::Pause;

constexpr int TeachValuesMs = 1900;
constexpr int SaveRestartPauseMs = 500;
constexpr int CancelRestartPauseMs = 300;
constexpr int ReadBackPauseMs = 70;
constexpr int OfflinePauseMs = 100;
constexpr quint16 NoTeachValue = 0x8035;
constexpr int QueryIntervalMs = 160;
// One missed status answer is allowed; an answered one refills the allowance.
constexpr int QueryMisses = 1;
constexpr int FactoryResetPauseMs = 70;
constexpr int PasswordFollowUpPauseMs = 250;
constexpr int StatusMessageMs = 1500;
constexpr int AssistantRefreshPauseMs = 500;
constexpr int WriteAllProgressSteps = 350;

// Parameters whose value the device changes along with the one written: read back after it.
QStringList oReadBackIds(const QString& id)
{
    if (id == QLatin1String("DisplayMode"))
        return {QStringLiteral("Mode")};
    if (id == QLatin1String("Muting") || id == QLatin1String("MutingCustom"))
        return {QStringLiteral("Wiederanlaufsperre")};
    if (id == QLatin1String("Kaskadierung"))
        return {QStringLiteral("Muting"), QStringLiteral("Bandstopp"), QStringLiteral("MutingEnable"),
                QStringLiteral("Richtungsvorgabe"), QStringLiteral("MutingendeFreiwerden"),
                QStringLiteral("PartiellesMuting"), QStringLiteral("FullMutingEnable"), QStringLiteral("Lamp"),
                QStringLiteral("Override")};
    return {};
}

// The window's texts are in the "SensorWindow" context, like its form's.
QString text(const char* source)
{
    return QCoreApplication::translate("SensorWindow", source);
}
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
    policy.oConnect.bOffersPcToSensor = true;
    // The connect's "updating..." pop-up is the window's, over the reads that follow it.
    policy.oConnect.nReadProgressLength = 0;
    policy.oConnect.nWriteProgressLength = 0;
    policy.oTiming.nPollIntervalMs = QueryIntervalMs;
    policy.oTiming.nPollMisses = QueryMisses;
    m_poSession = new DeviceSession(m_poSessionExchange.get(), m_poSessionView.get(), work(), policy, this);
    // A silent master and another curtain are told alike.
    m_poSession->vSetNotFoundText([]() { return oMismatchText(); });
    m_poSession->vSetResetQuestion([this]() {
        return Utils::Prompt::question(this, text("Reset to default settings"),
                                       text("Do you want to reset the device to its default settings ?"),
                                       QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel)
               == QMessageBox::Ok;
    });
    // The send delay is the session's: its end is the window's, which hands the edits to the
    // session; the curtain's write of each (its read-backs, its password rules) and the rules after
    // it are the session's write hook.
    delete data()->poSendDelayTimer;
    data()->poSendDelayTimer = m_poSession->poSendDelayTimer();
    m_poSession->vSetSendDelayStep([this]() { sendDelayValue(); });
    m_poSession->vSetWriteHook([this](const QString& id, const QVariant& value) { return oWriteEdit(id, value); });
    vConnectThrough(m_poSession, [this]() { vReadBackAfterReset(); });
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
    data()->poPortCombo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    data()->poPropertyBrowser->setResizeMode(QtTreePropertyBrowser::ResizeToContents);
    data()->poPropertyBrowser->setStyleSheet(QStringLiteral(" QTreeView {selection-background-color:  #00619E;}"));
    data()->poPropertyDock->toggleViewAction()->setIcon(QIcon(QStringLiteral(":/newPrefix/icons/Menu_tree_new.svg")));
    ui->fileToolBar->addAction(data()->poPropertyDock->toggleViewAction());
    connect(data()->poPropertyBrowser, &QtTreePropertyBrowser::currentItemChanged, this, &SensorWindow::itemSelected);

    m_poView = new BrenaDeviceView(this);
    setCentralWidget(m_poView->poBeamWidget());
    m_poView->vBuildBeamRows(m_nBeamCount);
    m_poView->vBuildProcessRows(documentTree(), data()->oLanguage);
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
        m_oSignalOutputNames = data()->poEnumManager->enumNames(output);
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
    m_poAssistantDock = new AssistantDock(m_poAssistantManager, this);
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
            &AssistantDock::vSetMinimumContentHeight);
    addDockWidget(Qt::RightDockWidgetArea, m_poAssistantDock);
    tabifyDockWidget(data()->poPropertyDock, m_poAssistantDock);
    m_poAssistantDock->hide();
}

void SensorWindow::tbrToggle(bool on)
{
    if (on) {
        m_poAssistantManager->setDeviceValues(oAssistantValues(), m_bTeachRunning, isOnline(), m_nDeviceState);
        m_poAssistantManager->vUpdateMutingPage();
        m_poAssistantManager->update();
        m_poAssistantManager->vUpdateMenuPages();
        m_poAssistantDock->vOpen();
        // It shares its place with the property tree: its tab comes to the front.
        m_poAssistantDock->raise();
    }
    data()->poPropertyDock->setEnabled(!on);
    for (QToolBar* bar : {ui->parametrizationToolBar, ui->teachInToolBar, ui->sensorOperationsToolbar})
        bar->setEnabled(!on && bParametrizationAllowed());
    emit signalUpdatedTeach(m_poTeachValueEdit->text().toInt(), false);
}

void SensorWindow::vCloseAssistant()
{
    m_poAssistantDock->hide();
    data()->poPropertyDock->setEnabled(true);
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
        enableTreeDataHandling(false);
        for (const char* muting : {"Muting", "MutingCustom"}) {
            if (QtProperty* property = access.poProperty(QString::fromLatin1(muting)))
                access.vSetValue(property, 0);
        }
        enableTreeDataHandling(true);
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
    enableTreeDataHandling(false);
    PropertyAccess(this).vSetValue(property, value);
    enableTreeDataHandling(true);
    prepareForDelayChange(property, value);
}

void SensorWindow::vSendValuesFromResetAssistantPage(const QVariantMap& values)
{
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        vAssistantWrite(AssistantManager::oTreeId(it.key()), it.value());
}

void SensorWindow::vUpdateAssistantPages(int page)
{
    m_poAssistantDock->vRefreshPages();
    emit m_poAssistantManager->doSetCurrentPage(page);
    emit signalUpdatedTeach(m_poTeachValueEdit->text().toInt(), false);
}

void SensorWindow::vTreeNodeBuilt(QtProperty* property, const Tree&, const QString& type)
{
    // Passwords are typed into a masked editor and never shown.
    if (type == QLatin1String("string") && BrenaRules::bIsPassword(property->propertyId()))
        data()->poEditStringManager->setEchoMode(property, QLineEdit::Password);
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
        data()->poPropertyDock->setEnabled(true);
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
    m_poView->vRetranslate(documentTree(), data()->oLanguage);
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
    if (data()->poPortCombo->count() > 0) {
        const QSignalBlocker blocker(data()->poPortCombo);
        data()->poPortCombo->setItemText(0, SensorWindowBase::tr("Offline"));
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
    QtEnumPropertyManager* manager = data()->poEnumManager;
    if (!output || output->propertyManager() != manager)
        return;
    const QStringList names = BrenaRules::oSignalOutputNames(m_oSignalOutputNames, m_oVariantName);
    if (manager->enumNames(output) == names)
        return;
    const int value = manager->value(output);
    enableTreeDataHandling(false);
    manager->setEnumNames(output, names);
    manager->setValue(output, qBound(0, value, names.size() - 1));
    enableTreeDataHandling(true);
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

// ---------------------------------------------------------------------------------------------
// Connection

void SensorWindow::actionConnectSensor(int state)
{
    if (state > 1) {
        // A port: once the session's direction choice is "Sensor -> PC", the same connection as
        // the program's automatic one, with the device's values read under the "updating..." pop-up.
        if (poSession()->eChooseDirection() != SessionView::Direction::SensorToPc) {
            const QSignalBlocker blocker(data()->poPortCombo);
            data()->poPortCombo->setCurrentIndex(data()->nPreviousPortIndex);
            return;
        }
        vAutoConnect(data()->poPortCombo->currentText());
        return;
    }
    if (state <= 0 && poChannel()) {
        queryCycle()->vStop();
        vGoOffline();
    }
    {
        DeviceSession::PollPause paused(poSession());
        SensorWindowBase::actionConnectSensor(state);
        vUpdateConnectionState();
    }
}

void SensorWindow::vShowOffline()
{
    {
        const QSignalBlocker blocker(data()->poPortCombo);
        data()->poPortCombo->setCurrentIndex(0);
    }
    data()->nPreviousPortIndex = 0;
    updateWindowTitle();
}

void SensorWindow::vAutoConnect(QString port)
{
    DeviceSession::PollPause paused(poSession());
    SensorWindowBase::vAutoConnect(port);
    // The device's values, read under the "updating..." pop-up.
    if (isOnline())
        bReadAllWithProgress(true, -1);
    vUpdateConnectionState();
}

void SensorWindow::vGoOffline()
{
    const std::vector<std::string> frames = BrenaRules::oOfflineFrames();
    for (size_t i = 0; i < frames.size(); ++i) {
        if (i > 0)
            Pause::sleep(OfflinePauseMs);
        bSendFrame(frames[i], false);
    }
}

bool SensorWindow::bConnectSensor()
{
    if (!poChannel())
        return false;
    m_bFinding = true;
    const bool found = poSession()->bFindDevice();
    m_bFinding = false;
    if (!found)
        return false;
    ui->parametrizationToolBar->setEnabled(true);
    ui->teachInToolBar->setEnabled(true);
    return true;
}

bool SensorWindow::bIdentifyCurtain()
{
    m_oExpectedId = oFamilyCode();
    bResyncMaster(false);
    m_bBeamCountRead = bReadBeamCount();
    m_bStringUpdates = true;
    const bool identified = bReadParameter(QStringLiteral("SensorNumberReadOnly"), false)
        && BrenaRules::bIdentityMatches(oPropertyValue(QStringLiteral("SensorNumberReadOnly")).toString(), m_oExpectedId);
    if (!identified) {
        // The master in step again before the user hears of it.
        bResyncMaster(false);
        Pause::sleep(1000);
    }
    return identified;
}

QString SensorWindow::oMismatchText()
{
    return text("The connected sensor does not match currently selected sensor, please try again with the proper sensor");
}

bool SensorWindow::bReadAllFromSensor()
{
    DeviceSession::PollPause paused(poSession());
    QStringList ids;
    for (auto it = addressMap().constBegin(); it != addressMap().constEnd(); ++it) {
        const IoLinkFrame::Address* address = poAddress(it.key());
        if (address && !BrenaRules::bIsPassword(it.key()) && !BrenaRules::bIsCommand(it.key(), address->nIndex))
            ids << it.key();
    }
    const SessionBulkRun::Outcome outcome = poSession()->oRunSteps(SessionBulkRun::Kind::Read, ids, [this](const QString& id) {
        if (bReadParameter(id, false))
            return SessionBulkRun::Step::Done;
        return m_eLastRead == IoLinkAnswer::Status::Missed ? SessionBulkRun::Step::Unanswered
                                                             : SessionBulkRun::Step::Failed;
    });
    const bool completed = poSession()->bReport(SessionBulkRun::Kind::Read, outcome);
    if (outcome.eEnd == SessionBulkRun::End::Lost)
        return false;
    if (!m_bBeamCountRead)
        m_bBeamCountRead = bReadBeamCount();
    queryStatusDataSimple();
    return completed;
}

void SensorWindow::vUpdateConnectionState()
{
    const bool online = isOnline();
    connectionStatus()->setConnected(online);
    ui->sensorOperationsToolbar->setEnabled(online);
    if (!online) {
        queryCycle()->vStop();
        ui->parametrizationToolBar->setEnabled(false);
        ui->teachInToolBar->setEnabled(false);
        m_bStringUpdates = true;
        m_nDeviceState = 0;
        m_poAssistantManager->vSetDeviceState(0);
        vSetCategoriesEnabled(false);
    }
}

void SensorWindow::queryStatusDataSimple()
{
    // A poll of the session's as the cycle's are: only while it polls, none of the cycle's
    // slipping in meanwhile, its end counted in the allowance of misses.
    if (!isOnline() || !poSession()->bLiveData())
        return;
    DeviceSession::PollPause paused(poSession());
    const QByteArray answer = oSendFrameAndRead(IoLinkExchange::oPollFrame(), std::string(), 3000.0, false);
    if (!IoLinkAnswer::bFits(answer, IoLinkFrame::Prepare)) {
        poSession()->bPollMissed(oLostText());
        return;
    }
    poSession()->vPollAnswered();
    vApplyReading(BrenaStatus().oTake(false, answer, m_nDeviceState, m_bTeachRunning, m_nBeamCount));
}

IoLinkQueryCycle::Request SensorWindow::oNextRequest()
{
    const bool full = bFullQuery();
    const BrenaStatus::Request next = m_oStatus.eNext(full, m_nDeviceState, m_bTeachRunning);
    if (m_oStatus.bTakeReadOnlyRefresh())
        bReadParameter(QStringLiteral("ParametrizationReadOnly"), false);
    IoLinkQueryCycle::Request request;
    request.oFrame = BrenaStatus::oFrame(next);
    request.bPostSendPause = true;
    return request;
}

bool SensorWindow::bAnswerFits(const QByteArray& answer) const
{
    // Every answer of the chain carries the master's count, check and command bytes.
    return answer.size() >= IoLinkAnswer::HeaderBytes;
}

void SensorWindow::vTakeAnswer(const QByteArray& answer)
{
    vApplyReading(m_oStatus.oTake(bFullQuery(), answer, m_nDeviceState, m_bTeachRunning, m_nBeamCount));
}

bool SensorWindow::bFindRestartedCurtain()
{
    // Before the channel goes: does the master still answer its probe?
    const QString port = data()->poPortCombo->currentText();
    const bool masterAnswers = bCheckConnection();
    const bool restarted = !masterAnswers && m_bReconnectAfterRestart;
    m_bReconnectAfterRestart = false;
    if (!restarted)
        return false;
    // The device restarted as announced: the window goes back to the port it was on.
    vDisconnect();
    vShowOffline();
    vUpdateConnectionState();
    vAutoConnect(port);
    return true;
}

QString SensorWindow::oLostText()
{
    return text("The sensor did not respond, please make sure it is properly connected to the selected port and try "
                "again");
}

void SensorWindow::vApplyReading(const BrenaStatus::Reading& reading)
{
    if (reading.bNoResponse) {
        // One offline transition, one message.
        poSession()->vGoOffline(oLostText());
        return;
    }
    if (reading.nSignalLevel >= 0) {
        const bool changed = m_nSignalLevel != reading.nSignalLevel;
        m_nSignalLevel = reading.nSignalLevel;
        m_poView->vSetSignalLevel(m_nSignalLevel);
        if (changed)
            emit signalStrengthChanged(m_nSignalLevel);
        if (m_poAssistantDock->isVisible())
            m_poAssistantManager->vSetSignalStrength(m_nSignalLevel);
    }
    if (reading.bTeachValueSet) {
        if (reading.nTeachValue < 0) {
            m_poTeachValueEdit->setText(QStringLiteral("-"));
            vSlotCancelTeach();
        } else {
            m_poTeachValueEdit->setText(QString::number(reading.nTeachValue));
            if (m_poAssistantDock->isVisible())
                emit signalUpdatedTeach(reading.nTeachValue, false);
        }
    }
    if (!isOnline())
        return;
    if (!reading.oBeamsClear.isEmpty())
        m_poView->vSetBeams(reading.oBeamsClear);
    if (!reading.oProcessValues.isEmpty())
        m_poView->vSetProcessValues(reading.oProcessValues);
    if (reading.bStateTextSet)
        m_poView->vSetStateText(reading.oStateText == QLatin1String("IO-L") ? text("IO-L") : reading.oStateText);
    if (reading.nDeviceState >= 0)
        vApplyDeviceState(reading.nDeviceState);
    if (reading.bResync)
        bResyncMaster(false);
}

void SensorWindow::vApplyDeviceState(int state)
{
    m_nDeviceState = state;
    m_poAssistantManager->vSetDeviceState(state);
    if (state > 2 && state < 10)
        return;
    const bool parametrize = state == 2;
    ui->parametrizationToolBar->setEnabled(parametrize);
    ui->teachInToolBar->setEnabled(parametrize);
    ui->sensorOperationsToolbar->setEnabled(parametrize);
    ui->actionSave_Settings->setEnabled(parametrize);
    ui->actionOpen_Settings->setEnabled(parametrize);
    vSetCategoriesEnabled(parametrize);
}

bool SensorWindow::bResyncMaster(bool skipCheck)
{
    DeviceSession::PollPause paused(poSession());
    const double timeout = 2000.0 + sensor().lineDelay()
        + double(IoLinkExchange::oFetchFrame().size()) * sensor().characterDelay();
    const IoLinkAnswer::Fetched fetched =
        IoLinkExchange(&m_oTransport, BrenaRules::oSchedule()).oReadProductName(timeout);
    if (skipCheck)
        return true;
    const QString productName = IoLinkAnswer::oText(fetched.oValue);
    return fetched.bOk() && productName.size() >= 3 && productName.startsWith(m_oExpectedId);
}

// ---------------------------------------------------------------------------------------------
// Reads

bool SensorWindow::bReadParameter(const QString& id, bool showUi)
{
    DeviceSession::PollPause paused(poSession());
    QtProperty* property = PropertyAccess(this).poProperty(id);
    const IoLinkFrame::Address* address = poAddress(id);
    m_eLastRead = IoLinkAnswer::Status::Missed;
    if (!property || !address)
        return false;
    IoLinkExchange exchange(&m_oTransport, BrenaRules::oSchedule());
    const IoLinkAnswer::Fetched fetched = exchange.oRead(*address, showUi);
    m_eLastRead = fetched.eStatus;
    if (fetched.eStatus == IoLinkAnswer::Status::DeviceError)
        qInfo() << "Reading" << id << "failed with IO-Link error" << IoLinkAnswer::oErrorText(fetched.nErrorCode);
    if (!fetched.bOk())
        return false;
    const PropertyAccess::Kind kind = PropertyAccess(this).eKind(property);
    const QByteArray bytes = fetched.oValue.right(address->nValueBytes());
    QVariant value;
    switch (kind) {
    case PropertyAccess::Kind::Enum:
        value = BrenaRules::nEnumFromDevice(id, IoLinkAnswer::nNumber(bytes, address->nValueBytes(), false),
                                            m_oVariantName);
        break;
    case PropertyAccess::Kind::Text:
        if (BrenaRules::bIsPassword(id) || !m_bStringUpdates)
            return true;
        if (id == QLatin1String("TeachReadOnly")) {
            if (!m_bTeachRunning)
                return true;
            const qint64 taught = IoLinkAnswer::nNumber(fetched.oValue, 2, false);
            m_poTeachValueEdit->setText(taught == NoTeachValue ? QStringLiteral("-") : QString::number(taught));
            return true;
        }
        value = IoLinkAnswer::oText(bytes);
        break;
    case PropertyAccess::Kind::Button:
    case PropertyAccess::Kind::None:
        return false;
    default:
        value = IoLinkValue::oFromDevice(kind, bytes, *address, kind == PropertyAccess::Kind::Double ? 0.01 : 0.0);
        break;
    }
    vSetPropertyValue(property, value);
    m_oParameters.vAccept(id, PropertyAccess(this).oValue(property));
    if (id == QLatin1String("SensorNumberReadOnly"))
        vApplySensorNumber(value.toString());
    else if (id == QLatin1String("SystemRevisionReadOnly") && m_oDeviceLetter != value.toString()) {
        // The rows that depend on the device letter follow it.
        m_oDeviceLetter = value.toString();
        vApplySensorNumber(oPropertyValue(QStringLiteral("SensorNumberReadOnly")).toString());
    }
    else if (id == QLatin1String("ProcessDataType"))
        m_poView->vSetProcessDataType(value.toInt());
    return true;
}

void SensorWindow::vApplySensorNumber(const QString& text)
{
    m_nSensorNumber = BrenaRules::nModelNumber(text);
    m_oVariantName = BrenaRules::oVariantName(oFamilyCode(), m_nSensorNumber);
    const BrenaRules::Visibility visibility = BrenaRules::oModelVisibility(
        oFamilyCode(), QString::fromStdString(sensor().name()), m_nSensorNumber, m_oDeviceLetter);
    enableTreeDataHandling(false);
    for (const QString& id : visibility.oShown)
        SensorWindowBase::vSetPropertyVisible(id, true);
    for (const QString& id : visibility.oHidden)
        SensorWindowBase::vSetPropertyVisible(id, false);
    enableTreeDataHandling(true);
    m_bMutingEnabled = visibility.bMuting;
    m_bBlankingEnabled = visibility.bBlanking;
    vApplySignalOutputItems();
    const bool simple = m_nSensorNumber <= BrenaRules::ModelSimpleMaximum;
    ui->teachInToolBar->setVisible(!simple);
    m_poView->vSetDetailRowsVisible(!simple);
    if (simple)
        m_poView->vSetBeams(QVector<bool>(m_poView->nBeamCount(), true));
    vUpdateDependencies(QString());
}

void SensorWindow::vResetMutingParameters()
{
    // A new muting mode starts from its sub-parameters' first items (the device does the same).
    const PropertyAccess access(this);
    enableTreeDataHandling(false);
    for (const char* id : {"Bandstopp", "Mutingdauer", "MutingEnable", "Richtungsvorgabe", "MutingendeFreiwerden",
                           "PartiellesMuting", "FullMutingEnable", "Override", "Lamp"}) {
        QtProperty* property = access.poProperty(QString::fromLatin1(id));
        if (property && access.eKind(property) == PropertyAccess::Kind::Enum)
            access.vSetValue(property, 0);
    }
    enableTreeDataHandling(true);
}

void SensorWindow::vUpdateDependencies(const QString& changedId)
{
    const PropertyAccess access(this);
    QHash<QString, int> values;
    for (const char* id : {"Kaskadierung", "Muting", "MutingCustom", "Mode", "PartiellesMuting", "FullMutingEnable"}) {
        if (QtProperty* property = access.poProperty(QString::fromLatin1(id)))
            values.insert(QString::fromLatin1(id), access.oValue(property).toInt());
    }
    const BrenaRules::Dependencies rules = BrenaRules::oDependencies(changedId, values, m_nSensorNumber, m_bMutingEnabled,
                                                                     m_bBlankingEnabled, m_oDeviceLetter);
    enableTreeDataHandling(false);
    for (const QString& id : rules.oShown)
        SensorWindowBase::vSetPropertyVisible(id, true);
    for (const QString& id : rules.oHidden)
        SensorWindowBase::vSetPropertyVisible(id, false);
    for (const auto& value : rules.oValues) {
        if (QtProperty* property = access.poProperty(value.first))
            access.vSetValue(property, value.second);
    }
    if (rules.nReducedResolutionMaximum > 0) {
        if (QtProperty* property = access.poProperty(QStringLiteral("ReducedResolutionVal")))
            data()->poIntManager->setMaximum(property, rules.nReducedResolutionMaximum);
    }
    enableTreeDataHandling(true);
}

bool SensorWindow::bReadBeamCount()
{
    DeviceSession::PollPause paused(poSession());
    IoLinkFrame::Address address;
    address.nIndex = BrenaRules::nBeamCountIndex();
    address.nSize = 7;
    IoLinkExchange exchange(&m_oTransport, BrenaRules::oSchedule());
    const IoLinkAnswer::Fetched fetched = exchange.oRead(address, true);
    if (!fetched.bOk() || fetched.oValue.isEmpty())
        return false;
    m_nBeamCount = int(IoLinkAnswer::nNumber(fetched.oValue, address.nValueBytes(), false));
    if (m_nBeamCount != m_poView->nBeamCount())
        m_poView->vBuildBeamRows(m_nBeamCount);
    return true;
}

// ---------------------------------------------------------------------------------------------
// Edits and writes

void SensorWindow::prepareForDelayChange(QtProperty* property, const QVariant& value)
{
    if (!property)
        return;
    if (!m_poEditCursor)
        m_poEditCursor.reset(new BusyCursor);
    SensorWindowBase::prepareForDelayChange(property, value);
}

void SensorWindow::sendDelayValue()
{
    const QList<QPair<QtProperty*, QVariant>> changes = oTakePendingChanges();
    // Whatever happens below, the edit's wait cursor ends with this send.
    const std::unique_ptr<BusyCursor> cursor(std::move(m_poEditCursor));
    DeviceSession::PollPause paused(poSession());
    Pause::sleep(100);
    if (!isOnline())
        return;
    QList<QPair<QString, QVariant>> edits;
    for (const auto& change : changes)
        edits.append(qMakePair(change.first->propertyId(), change.second));
    if (poSession()->bSendEdits(edits))
        queryStatusDataSimple();
}

SessionExchange::Reply SensorWindow::oWriteEdit(const QString& id, const QVariant& value)
{
    QtProperty* property = PropertyAccess(this).poProperty(id);
    const SessionExchange::Reply reply =
        IoLinkParameters::oEditReply(property ? eWrite(property, value) : IoLinkParameters::Outcome::NotWritable);
    if (!property || !isOnline())
        return reply;
    if (id == QLatin1String("Muting") || id == QLatin1String("MutingCustom"))
        vResetMutingParameters();
    vUpdateDependencies(id);
    if (id == QLatin1String("ProcessDataType"))
        m_poView->vSetProcessDataType(PropertyAccess(this).oValue(property).toInt());
    return reply;
}

IoLinkParameters::Outcome SensorWindow::eWrite(QtProperty* property, const QVariant& value)
{
    const QString id = property->propertyId();
    if (BrenaRules::bIsPassword(id)) {
        // Its result is told the password's own way.
        vWritePassword(property, value);
        return IoLinkParameters::Outcome::NotWritable;
    }
    IoLinkExchange exchange(&m_oTransport, BrenaRules::oSchedule());
    const IoLinkParameters::Outcome outcome = m_oParameters.eWrite(exchange, property, value);
    if (outcome != IoLinkParameters::Outcome::Written)
        return outcome;
    qint64 number = 0;
    QString error;
    bDeviceNumber(property, value, &number, &error);
    vReadBack(id, int(number));
    if (id == QLatin1String("TeachIn") && m_bTeachRunning)
        bReadParameter(QStringLiteral("TeachReadOnly"), false);
    else if (m_bTeachRunning)
        m_poTeachValueEdit->setText(QStringLiteral("-"));
    return outcome;
}

void SensorWindow::vWritePassword(QtProperty* property, const QVariant& value)
{
    const QString id = property->propertyId();
    // A password never stays in the tree.
    vSetPropertyValue(property, QString());
    const IoLinkFrame::Address* address = poAddress(id);
    qint64 number = 0;
    QString error;
    if (!address || !BrenaRules::bPasswordNumber(value.toString(), &number, &error)) {
        Utils::Prompt::warning(this, windowTitle(), text("The password was not sent: %1").arg(error));
        return;
    }
    const std::string frame = IoLinkFrame::oWriteParameter(*address, number, &error);
    if (frame.empty()) {
        Utils::Prompt::warning(this, windowTitle(), text("The password was not sent: %1").arg(error));
        return;
    }
    IoLinkExchange exchange(&m_oTransport, BrenaRules::oSchedule());
    const IoLinkExchange::Written written = exchange.oWrite(frame);
    const bool entry = id == QLatin1String("PasswordEntry");
    switch (BrenaRules::ePasswordReaction(written.bDone, written.nCode, m_nDeviceState)) {
    case BrenaRules::PasswordReaction::Accepted:
        if (entry) {
            vSetCategoriesEnabled(true);
            if (!m_bFactoryResetRunning)
                statusBar()->showMessage(text("Password entry successful"), Pause::scaled(StatusMessageMs));
        }
        // The device's values are read again once it has taken the password.
        m_nRestartReason = entry ? RestartPasswordEntry : RestartPasswordChange;
        m_oTeachValuesTimer.start();
        return;
    case BrenaRules::PasswordReaction::Denied:
        if (entry) {
            Utils::Prompt::information(this, windowTitle(), text("Access denied! Error code 8023"));
            bResyncMaster(false);
            return;
        }
        break;
    case BrenaRules::PasswordReaction::Incorrect:
        if (entry) {
            Utils::Prompt::information(this, windowTitle(), text("The entered password is incorrect. Please try again."));
            bResyncMaster(false);
            return;
        }
        break;
    case BrenaRules::PasswordReaction::Ignored:
        if (entry)
            return;
        break;
    case BrenaRules::PasswordReaction::Unanswered:
        Utils::Prompt::warning(this, windowTitle(),
                               text("The sensor did not answer the password: it was not checked. Please make sure the "
                                    "sensor is connected and try again."));
        return;
    case BrenaRules::PasswordReaction::Refused:
        break;
    }
    vReportWriteProblem(IoLinkParameters::oRefusalText(property->propertyName(), written.nCode));
}

void SensorWindow::vReadBack(const QString& id, int number)
{
    QStringList ids = oReadBackIds(id);
    if (id == QLatin1String("Wiederanlaufsperre")) {
        // The muting entry the tree shows.
        for (const QString& muting : {QStringLiteral("Muting"), QStringLiteral("MutingCustom")}) {
            if (bIsPropertyVisible(muting)) {
                ids << muting;
                break;
            }
        }
    }
    if (id == QLatin1String("Mode")) {
        ids << QStringLiteral("DisplayMode");
        if (m_oDeviceLetter != QLatin1String("A") && number == 2)
            ids << QStringLiteral("ReducedResolutionVal");
        else if (m_oDeviceLetter != QLatin1String("A") && number == 5)
            ids << QStringLiteral("FloatingBlankingValReadOnly");
    }
    for (int i = 0; i < ids.size() && isOnline(); ++i) {
        if (i > 0)
            Pause::sleep(ReadBackPauseMs);
        bReadParameter(ids.at(i), true);
    }
    if (id == QLatin1String("Mode"))
        bResyncMaster(false);
}

bool SensorWindow::bDeviceNumber(QtProperty* property, const QVariant& value, qint64* number, QString* error)
{
    const QString id = property->propertyId();
    const PropertyAccess::Kind kind = PropertyAccess(this).eKind(property);
    if (BrenaRules::bIsPassword(id))
        return BrenaRules::bPasswordNumber(value.toString(), number, error);
    if (kind == PropertyAccess::Kind::Enum) {
        *number = BrenaRules::nEnumToDevice(id, value.toInt(), m_oVariantName);
        return true;
    }
    return IoLinkValue::bToDevice(kind, value, kind == PropertyAccess::Kind::Double ? 0.01 : 0.0, number, error);
}

void SensorWindow::vSetPropertyValue(QtProperty* property, const QVariant& value)
{
    vSetPropertyValueQuietly(property, value);
}

void SensorWindow::vReportWriteProblem(const QString& text)
{
    Utils::Prompt::warning(this, windowTitle(), text);
}

void SensorWindow::textEdited(QString typed)
{
    SensorWindowBase::textEdited(typed);
    m_bTextEdited = true;
}

void SensorWindow::vTextEditFinished()
{
    if (!m_bTextEdited)
        return;
    m_bTextEdited = false;
    QtProperty* property = m_poCurrentProperty;
    if (!property || !isOnline())
        return;
    const QString typed = data()->oEditedText;
    QString error;
    qint64 number = 0;
    if (BrenaRules::bIsPassword(property->propertyId()) && !BrenaRules::bPasswordNumber(typed, &number, &error)) {
        // Nothing goes to the device; the typed text does not stay.
        vSetPropertyValue(property, QString());
        Utils::Prompt::warning(this, windowTitle(), text("The password was not sent: %1").arg(error));
        return;
    }
    prepareForDelayChange(property, typed);
}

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
    data()->poSendDelayTimer->stop();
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
    SettingsFile file = BrenaSettingsFile(this, oCollectSubProperties(data()->poRootProperty), m_nSensorNumber)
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
    BrenaSettingsFile file(this, oCollectSubProperties(data()->poRootProperty), m_nSensorNumber);
    if (file.eOpen(this, fileName, QString::fromStdString(sensor().name())) != BrenaSettingsFile::Opened::Taken)
        return false;
    enableTreeDataHandling(false);
    QStringList ids;
    for (const BrenaSettingsFile::Value& value : file.values()) {
        PropertyAccess(this).vSetValue(value.poProperty, value.oValue);
        ids << value.poProperty->propertyId();
    }
    enableTreeDataHandling(true);
    vUpdateDependencies(QString());
    // Connected, the values go to the device as the curtain writes them.
    poSession()->bApplySettingsFile(true, [this, &ids]() { return bWriteParameters(ids); });
    return true;
}

void SensorWindow::vReadAllSettings()
{
    if (!isOnline())
        return;
    enableTreeDataHandling(false);
    bResyncMaster(false);
    bReadAllWithProgress(true, 2);
    enableTreeDataHandling(true);
    if (isOnline())
        bResyncMaster(false);
}

void SensorWindow::vReloadAllSettings(bool showProgress)
{
    if (isOnline())
        bReadAllWithProgress(showProgress, showProgress ? -1 : 2);
}

bool SensorWindow::bReadAllWithProgress(bool showProgress, int assistantPage)
{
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
    if (isOnline()) {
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
        if (QtProperty* property = poFindSubProperty(data()->poRootProperty, id))
            property->setEnabled(enabled);
    }
}

bool SensorWindow::bIsPropertyVisible(const QString& id) const
{
    QtProperty* property = PropertyAccess(this).poProperty(id);
    QtTreePropertyBrowser* browser = data()->poPropertyBrowser;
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

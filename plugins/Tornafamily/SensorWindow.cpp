#include "plugins/Tornafamily/SensorWindow.h"

#include "plugins/Tornafamily/TornaDeviceTypes.h"
#include "plugins/Tornafamily/TornaSenderUi.h"
#include "plugins/Tornafamily/TornaWriteModeBlink.h"

#include "plugins/framework-alt/catalogue/SecondBuildEntry.h"
#include "plugins/framework-alt/settingsfile/SecondBuildSettingsFile.h"
#include "plugins/framework/catalogue/CatalogueNumbers.h"
#include "plugins/framework/catalogue/Sensor.h"
#include "plugins/framework/core/PropertyAccess.h"
#include "plugins/framework/core/SensorWindowData.h"
#include "plugins/framework/core/WindowSessionView.h"
#include "plugins/framework/core/WindowStateFile.h"
#include "plugins/framework/nfc/NfcReaderChannel.h"
#include "plugins/framework/nfc/NfcRegisterBlock.h"
#include "plugins/framework/nfc/NfcSessionExchange.h"
#include "plugins/framework/plugin/SensorInterface.h"
#include "plugins/framework/session/DeviceSession.h"
#include "plugins/framework/session/SessionPolicy.h"
#include "plugins/framework/session/SessionWork.h"
#include "plugins/framework/widgets/ConnectionSwitchDialog.h"
#include "plugins/framework/widgets/DockWidth.h"
#include "plugins/framework/widgets/EnumComboBoxItemDelegate.h"
#include "plugins/framework/widgets/HelpPageBox.h"
#include "morlix/Globals.h"
#include "utils/ConnectionStatus.h"
#include "utils/platform/Pause.h"
#include "utils/platform/Prompt.h"

#include "propertybrowser/QtBrowserItem.h"
#include "propertybrowser/QtEnumPropertyManager.h"
#include "propertybrowser/QtProperty.h"
#include "propertybrowser/QtTreePropertyBrowser.h"

#include <QAction>
#include <QApplication>
#include <QPointer>
#include <QScopedValueRollback>
#include <QTimer>
#include <QComboBox>
#include <QDockWidget>
#include <QEvent>
#include <QGridLayout>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>
#include <QToolBar>

namespace CorvelSensorPlugin {
namespace Core {

SensorWindowBase* poCreateSensorWindow(const Morlix::SensorBasic& sensor)
{
    return new SensorWindow(sensor);
}

namespace {

// The form's actions, in the form's order.
const char* const kActionNames[] = {
    "actionSave_Settings",  "actionOpen_Settings",    "actionSettings",         "actionSupported_sensors",
    "actionDefaultSettings", "actionExportChartData", "actionRead_Mode",        "actionClear_History",
    "actionPrint_chart_view", "actionExport_chart_view", "actionOutput_1",      "actionOutput_2",
    "actionOutput_3",       "actionOutput_4",         "actionWrite_Mode"};

// The reader's poll runs every 100 ms; 120 polls in a row without an answer lose the reader.
constexpr int kPollIntervalMs = 100;
// The info box: its width where there is room, the least a page without tool bars gives way to,
// the dock's frame around its tool bars, its least height.
constexpr int kInfoBoxWidth = 550;
constexpr int kNarrowInfoBoxWidth = 300;
constexpr int kInfoBoxFrame = 12;
constexpr int kInfoBoxHeight = 300;
constexpr int kPollMisses = 120;
// From the last edit to its write.
constexpr int kSendDelayMs = 300;
// The command register's codes: the block was written; restore the factory settings.
constexpr int kClosingCode = 1;
constexpr int kFactoryResetCode = 4;
// The keys of the pins' function lists in the choice editor: headings at entries 1 and 6; a
// sensor with the extra pin functions (wake on the BZ pin) cannot take entry 3 either.
const char kPinFunctionKey[] = "Tornix";
const char kExtraPinFunctionKey[] = "PinFunctionExtra";
constexpr int kBlinkCode = 3;
constexpr int kUpdateCode = 5;
constexpr int kUpdatePauseMs = 500;
// The factory reset is done once the command register's answer byte reads 0; it is read this
// often.
constexpr int kFactoryResetReads = 3;
// From the factory reset's last answer to the block's read-back.
constexpr int kFactoryResetPauseMs = 1500;
// A block that does not come whole is read this often before the read gives up.
constexpr int kBlockReads = 4;
// The family's model numbers: nine in a row, three wiring pictures.
constexpr int kFirstModel = 4710;
constexpr int kModels = 9;
constexpr int kModelsPerPicture = 3;
// On a sensor whose potentiometer sets a parameter, read mode takes that parameter again every
// so many polls with the tag in reach (the sensor told to take the potentiometer's value first):
// the count after the device type was applied, after read mode was chosen, and between re-reads.
constexpr int kTypeCountdown = 7;
constexpr int kReadModeCountdown = 20;
constexpr int kReloadCountdown = 30;
// writeAllProperties: each property's rules, then this pause.
constexpr int kReplayPauseMs = 100;
// A block read first reads the tag's identity again, this often until it comes.
constexpr int kIdentityReads = 3;
// The help pages of the info box.
const char kHelpFolder[] = ":/icons/HTMLfiles/";
const char kDefaultPage[] = "default";
// The plug-in a settings file must name.
const char kPluginId[] = "Tornafamily";
// After the open action's file, before the wake-on row is hidden.
constexpr int kLoadSettlePauseMs = 200;
// The model variant without block forwarding (and with a pin code of its own).
const char kOwnPinCodeModel[] = "7305";
// The wiring picture shown before a model has been read: the first group's.
const char kDefaultWiringPicture[] = ":/torna/icons/wiring_1.svg";

// The rows a new window hides (and the one it shows) before any sensor or file says otherwise.
void vHideOfflineRows(SensorWindow* window)
{
    window->vSetPropertyVisible(QStringLiteral("pin2ModeOutput"), false);
    window->vSetPropertyVisible(QStringLiteral("pin4ModeOutput"), true);
    for (const char* id : {"pin4Mode", "breakingMode", "pin2SensorLinking", "pin4SensorLinking", "pinWakeOnBzPin",
                           "potiFunction"})
        window->vSetPropertyVisible(QLatin1String(id), false);
}

} // namespace

SensorWindow::SensorWindow(const Morlix::SensorBasic& sensor, QWidget* parent)
    : SensorWindowBase(sensor, parent)
{
    setObjectName(QStringLiteral("SensorWindow"));

    NfcReaderChannel::Port port;
    // The status poll runs without the busy waiter, as do writes and the factory reset.
    port.fSend = [this](Morlix::CommunicationInterface::DataFrame* frame) {
        const bool poll = !frame->empty() && frame->front().oRequest == NfcReaderChannel::kPollCommand;
        sendDataFrame(frame, m_bRunnerUi && !poll);
    };
    port.nCharacterDelayMs = unsigned(qMax(0, this->sensor().characterDelay()));
    port.nLineDelayMs = unsigned(qMax(0, this->sensor().lineDelay()));
    m_poReader = std::make_unique<NfcReaderChannel>(std::move(port));

    NfcSessionExchange::Entry entry;
    entry.nGroup = this->sensor().group();
    entry.oTypes = this->sensor().type();
    entry.oBaudRates = CatalogueNumbers::baudRates(this->sensor());
    NfcSessionExchange::Hooks exchangeHooks;
    exchangeHooks.fSetBaudRate = [this](int rate) {
        Morlix::CommunicationInterface* channel = poChannel();
        if (!channel || !channel->poPortSettings())
            return;
        Morlix::PortSettings settings = *channel->poPortSettings();
        settings.nBaudRate = rate;
        channel->vSetPortSettings(settings);
    };
    exchangeHooks.fTagWaitCancelled = [this]() {
        return (work() && work()->bStopRequested()) || (m_poSender && m_poSender->bClosedByUser());
    };
    exchangeHooks.fWrite = [this](const QString& id, const QVariant& value) { return oWriteParameter(id, value); };
    exchangeHooks.fCommand = [this](SessionExchange::Command command) { return oCommand(command); };
    m_poExchange = std::make_unique<NfcSessionExchange>(m_poReader.get(), std::move(entry), std::move(exchangeHooks));
    m_poBlock = std::make_unique<NfcRegisterBlock>(m_poReader.get(), NfcRegisterBlock::Layout(),
                                                   [this]() { return work() && work()->bStopRequested(); });

    WindowSessionView::Hooks viewHooks;
    viewHooks.fShowOnline = [this](bool online) {
        vShowOnline(online);
        if (!online) {
            data()->poPortCombo->setCurrentIndex(0);
            updateWindowTitle();
        }
    };
    viewHooks.fTakeLiveData = [this](const QVariant& level) { vShowSignal(level); };
    viewHooks.fConnectionTitle = []() { return tr("Connecting to sensor"); };
    m_poView = std::make_unique<WindowSessionView>(this, std::move(viewHooks));

    SessionPolicy policy;
    // The exchange's identification makes its own passes and tag wait.
    policy.oConnect.nAttempts = 1;
    policy.oConnect.nIdentifyAttempts = 1;
    policy.oConnect.nReadProgressLength = 0;
    policy.oConnect.nWriteProgressLength = 0;
    policy.oTiming.nPollIntervalMs = kPollIntervalMs;
    policy.oTiming.nPollMisses = kPollMisses;
    // The miss after the allowance asks the reader for its identity: one that answers keeps the
    // window connected.
    policy.oTiming.bCheckWhenMissed = true;
    policy.oWrite.nSendDelayMs = kSendDelayMs;
    policy.oTiming.nResetReadPauseMs = kFactoryResetPauseMs;
    m_poSession = new DeviceSession(m_poExchange.get(), m_poView.get(), work(), policy, this);
    vConnectThrough(m_poSession, [this]() { bReadParameterBlock(); });
    DeviceSession::ViewSteps steps = m_poSession->oViewSteps();
    steps.fNotFound = [this](bool other, bool stopped) { vTellNotFound(other, stopped); };
    m_poSession->vSetViewSteps(std::move(steps));

    vCreateForm();
    vInitialiseWindow();
    for (QtProperty* property : oCollectSubProperties(data()->poRootProperty)) {
        if (!property->isEnabled())
            m_oReadOnlyIds.insert(property->propertyId());
    }
    if (data()->poPropertyBrowser) {
        connect(data()->poPropertyBrowser, &QtTreePropertyBrowser::currentItemChanged, this,
                &SensorWindow::vItemSelected);
        m_poChoiceEditors = new EnumComboBoxItemDelegate(data()->poPropertyDock);
        data()->poPropertyBrowser->setFactoryForManager(data()->poEnumManager, m_poChoiceEditors);
        connect(m_poChoiceEditors, &EnumComboBoxItemDelegate::comboIndexChanged, this, &SensorWindow::vChoiceMade);
    }
    vHideOfflineRows(this);
    vShowOnline(false);
    // The dock and tool-bar layout the last window of the family left.
    WindowStateFile::vRestore(this, WindowStateFile::oFamilyPath(QLatin1String(kPluginId)));
}

SensorWindow::~SensorWindow()
{
    WindowStateFile::bSave(this, WindowStateFile::oFamilyPath(QLatin1String(kPluginId)));
}

QAction* SensorWindow::poAction(const char* name) const
{
    for (QAction* action : m_oActions) {
        if (action->objectName() == QLatin1String(name))
            return action;
    }
    return nullptr;
}

void SensorWindow::vCreateForm()
{
    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("centralwidget"));
    auto* grid = new QGridLayout(central);
    grid->setObjectName(QStringLiteral("gridLayout"));
    auto* frame = new QFrame(central);
    frame->setObjectName(QStringLiteral("frame"));
    grid->addWidget(frame, 0, 0);
    setCentralWidget(central);
    setToolButtonStyle(Qt::ToolButtonIconOnly);

    for (const char* name : kActionNames) {
        auto* action = new QAction(this);
        action->setObjectName(QLatin1String(name));
        m_oActions << action;
    }
    poAction("actionSave_Settings")->setIcon(QIcon(QStringLiteral(":/newPrefix/icons/file_save.svg")));
    poAction("actionOpen_Settings")->setIcon(QIcon(QStringLiteral(":/newPrefix/icons/file_open.svg")));
    poAction("actionDefaultSettings")->setIcon(QIcon(QStringLiteral(":/newPrefix/icons/Reset.svg")));
    poAction("actionRead_Mode")->setIcon(QIcon(QStringLiteral(":/newPrefix/icons/lesen.svg")));
    poAction("actionWrite_Mode")->setIcon(QIcon(QLatin1String(TornaWriteModeBlink::kPlainIcon)));
    poAction("actionRead_Mode")->setCheckable(true);
    poAction("actionWrite_Mode")->setCheckable(true);
    poAction("actionRead_Mode")->setChecked(true);
    connect(poAction("actionRead_Mode"), &QAction::toggled, this,
            [this](bool on) { poAction("actionWrite_Mode")->setChecked(!on); });
    connect(poAction("actionWrite_Mode"), &QAction::toggled, this,
            [this](bool on) { poAction("actionRead_Mode")->setChecked(!on); });
    // Read mode chosen: the tree shows what the tag holds.
    connect(poAction("actionRead_Mode"), &QAction::triggered, this, [this](bool on) {
        if (on && m_bConnected) {
            m_nCountdown = kReadModeCountdown;
            bReadParameterBlock();
        }
    });
    // Write mode chosen with the sensor in reach: the tree goes to it whole; out of reach it goes
    // when the sensor comes.
    connect(poAction("actionWrite_Mode"), &QAction::triggered, this, [this](bool on) {
        if (on && m_bConnected) {
            m_bChangePending = true;
            if (m_bTagPresent && !(work() && work()->bRunning()))
                bWriteAllParameters();
        }
        if (bPotiDevice())
            vApplyPotiFunction();
    });

    connect(poAction("actionSave_Settings"), &QAction::triggered, this, &SensorWindow::vSaveSettings);
    connect(poAction("actionDefaultSettings"), &QAction::triggered, this, [this]() { bRestoreFactorySettings(); });
    connect(poAction("actionOpen_Settings"), &QAction::triggered, this, &SensorWindow::vLoadSettings);

    const auto bar = [this](const char* name) {
        auto* toolBar = new QToolBar(this);
        toolBar->setObjectName(QLatin1String(name));
        toolBar->setFloatable(false);
        addToolBar(Qt::TopToolBarArea, toolBar);
        return toolBar;
    };
    m_poBlink = new TornaWriteModeBlink(poAction("actionWrite_Mode"), this);
    m_poSender = new TornaSenderUi(this);
    m_poFileBar = bar("fileToolBar");
    m_poFileBar->setIconSize(QSize(25, 25));
    m_poFileBar->addAction(poAction("actionOpen_Settings"));
    m_poFileBar->addAction(poAction("actionSave_Settings"));
    m_poFileBar->addSeparator();
    data()->poPropertyDock->toggleViewAction()->setIcon(QIcon(QStringLiteral(":/newPrefix/icons/Menuebaum.svg")));
    m_poFileBar->addAction(data()->poPropertyDock->toggleViewAction());
    m_poOperationsBar = bar("sensorOperationsToolbar");
    m_poOperationsBar->addAction(poAction("actionDefaultSettings"));
    m_poOperationsBar->addSeparator();
    m_poOperationsBar->addAction(poAction("actionRead_Mode"));
    m_poOperationsBar->addAction(poAction("actionWrite_Mode"));
    bar("connectionToolBar");
    m_poSignalBar = bar("signalStrenght");
    m_poSignalBar->setIconSize(QSize(32, 32));
    m_poSignalBar->addAction(poAction("actionOutput_1"));

    // The wiring picture below the tree, the first group's until a model is read.
    m_poWiringDock = new QDockWidget(this);
    m_poWiringDock->setObjectName(QStringLiteral("connectionDiagram"));
    auto* diagram = new QLabel(m_poWiringDock);
    diagram->setAlignment(Qt::AlignCenter);
    // The picture asks for no size of its own: the dock keeps its smallest size.
    diagram->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    m_poWiringDock->setWidget(diagram);
    m_poWiringDock->setMinimumSize(156, 105);
    addDockWidget(Qt::LeftDockWidgetArea, m_poWiringDock);
    vShowWiringPicture(QLatin1String(kDefaultWiringPicture));

    vCreateInfoBox();
    m_poInfoDock->toggleViewAction()->setIcon(QIcon(QStringLiteral(":/torna/icons/status_info.svg")));
    m_poFileBar->addAction(m_poInfoDock->toggleViewAction());
    m_poWiringDock->toggleViewAction()->setIcon(QIcon(QStringLiteral(":/torna/icons/connection_diagram.svg")));
    m_poFileBar->addAction(m_poWiringDock->toggleViewAction());

    statusBar()->setObjectName(QStringLiteral("statusBar"));
    m_poConnectionStatus = new Utils::ConnectionStatus(this);
    statusBar()->addPermanentWidget(m_poConnectionStatus);
    vRetranslate();
}

void SensorWindow::vCreateInfoBox()
{
    m_poInfoDock = new QDockWidget(this);
    m_poInfoDock->setObjectName(QStringLiteral("infobox"));
    auto* inner = new QMainWindow(nullptr, Qt::WindowFlags());
    inner->setContextMenuPolicy(Qt::NoContextMenu);
    m_poInfoBox = new HelpPageBox(QLatin1String(kHelpFolder), inner);
    if (SecondBuildEntry::bIsDigital(sensor())) {
        inner->addToolBar(m_poInfoBox->createInfoToolbar());
        inner->addToolBar(m_poInfoBox->createFormatToolbar());
    }
    inner->setCentralWidget(m_poInfoBox);
    m_poInfoDock->setWidget(inner);
    m_poInfoDock->setMinimumHeight(kInfoBoxHeight);
    addDockWidget(Qt::RightDockWidgetArea, m_poInfoDock);
    // 550 pixels wide where the window has the room. In a narrower window (one given the room
    // beside the detected-devices dock) the page gives way down to its tool bars in one row, its
    // text wrapping, and the parameter tree beside it keeps its width.
    int bars = 0;
    for (QToolBar* bar : inner->findChildren<QToolBar*>(QString(), Qt::FindDirectChildrenOnly))
        bars += bar->sizeHint().width();
    DockWidth::vOffer(m_poInfoDock, kInfoBoxWidth, qMin(kInfoBoxWidth, qMax(kNarrowInfoBoxWidth, bars + kInfoBoxFrame)));
    bLoadHelpPage(QLatin1String(kDefaultPage));
}

bool SensorWindow::bLoadHelpPage(const QString& key)
{
    return m_poInfoBox && m_poInfoBox->bLoadPage(key, QString::fromStdString(Morlix::Globals::getLanguage()));
}

void SensorWindow::vShowValveExplanation(const QString& id)
{
    if (!bIsPropertyVisible(QStringLiteral("withInterconnectedValves")))
        return;
    const PropertyAccess tree(this);
    const QString wiring = (tree.nValue(QStringLiteral("NONCoutput")) == 0 ? QStringLiteral("NC") : QStringLiteral("NO"))
                           + (tree.nValue(QStringLiteral("VentilExpalin")) == 1 ? QStringLiteral("2") : QStringLiteral("1"));
    if (id == QLatin1String("VentilExpalin")) {
        const bool readMode = poAction("actionRead_Mode")->isChecked();
        tree.vEnable(id, !readMode);
        bLoadHelpPage(QStringLiteral("VentilExplainOrderNr") + wiring);
    } else if (id == QLatin1String("NONCoutput")) {
        bLoadHelpPage(QStringLiteral("VentilExplain") + wiring);
    }
}

void SensorWindow::vRetranslate()
{
    m_poWiringDock->setWindowTitle(tr("Connection Diagramm"));
    m_poInfoDock->setWindowTitle(tr("Infobox"));
    m_poFileBar->setWindowTitle(tr("File Tool Bar"));
    m_poOperationsBar->setWindowTitle(tr("Sensor Operations Tool Bar"));
    m_poSignalBar->setWindowTitle(tr("Signal strength"));
    poAction("actionSave_Settings")->setText(tr("Save Settings"));
    poAction("actionOpen_Settings")->setText(tr("Open Settings"));
    poAction("actionDefaultSettings")->setText(tr("DefaultSettings"));
    poAction("actionDefaultSettings")->setToolTip(tr("Restore sensor's default settings"));
    poAction("actionDefaultSettings")->setStatusTip(tr("Restore sensor's default settings"));
    poAction("actionRead_Mode")->setText(tr("Read mode"));
    poAction("actionWrite_Mode")->setText(tr("Write mode"));
    poAction("actionOutput_1")->setText(tr("Signal strength"));
}

void SensorWindow::vShowOnline(bool online)
{
    m_bConnected = online;
    if (!online)
        m_nCountdown = 0;
    // Connected, the tag lies on the reader (the identification read it).
    m_bTagPresent = online;
    m_oSignal.vReset();
    m_oSignalIcon = online ? QString() : TornaSignalLevel::oNoTagIcon();
    poAction("actionOutput_1")->setIcon(QIcon(TornaSignalLevel::oNoTagIcon()));
    m_poOperationsBar->setEnabled(online);
    // Offline the window is in write mode: settings can be made ready for a later write.
    if (!online) {
        poAction("actionWrite_Mode")->setChecked(true);
        m_poBlink->vStop();
    }
    m_poSignalBar->setEnabled(online);
    m_poConnectionStatus->setConnected(online);
}

void SensorWindow::vShowSignal(const QVariant& level)
{
    // The factory reset is offered while the tag lay on the reader at the poll before.
    poAction("actionDefaultSettings")->setEnabled(m_bTagPresent);
    // Every level above 0 means the tag is there, also one without an icon of its own (above 6:
    // the icon stays as it is).
    const QString icon = m_oSignal.oTake(level);
    const bool present = m_oSignal.bTagPresent();
    const bool arrived = present && !m_bTagPresent;
    m_bTagPresent = present;
    // One transfer per arrival, once the poll step has ended.
    if (arrived)
        QTimer::singleShot(0, this, &SensorWindow::vOnTagArrived);
    if (!icon.isEmpty()) {
        m_oSignalIcon = icon;
        poAction("actionOutput_1")->setIcon(QIcon(icon));
    }
    // The potentiometer's value taken again now and then, once the poll step has ended.
    const bool levelRead = level.isValid() && level.toInt() > 0;
    if (levelRead && bPotiDevice() && m_bPotiLock && poAction("actionRead_Mode")->isChecked()) {
        --m_nCountdown;
        if (m_nCountdown == 1 && m_bConnected) {
            m_nCountdown = kReloadCountdown;
            QTimer::singleShot(0, this, &SensorWindow::bUpdatePropAndReload);
        }
    }
}

QString SensorWindow::oWiringPictureFor(const QString& modelNumber)
{
    bool ok = false;
    const int model = modelNumber.toInt(&ok, 10);
    if (!ok || model < kFirstModel || model >= kFirstModel + kModels)
        return QString();
    return QStringLiteral(":/torna/icons/wiring_%1.svg").arg((model - kFirstModel) / kModelsPerPicture + 1);
}

QString SensorWindow::oWindowTitle() const
{
    return QStringLiteral("Torna") + m_poExchange->oModelNumber() + QStringLiteral(" (")
           + data()->poPortCombo->currentText() + QLatin1Char(')');
}

int SensorWindow::nAskConnectionDirection()
{
    ConnectionSwitchDialog::Look look;
    look.bOfferPcToSensor = true;
    look.oAnimation = QStringLiteral(":/torna/icons/NFC-conect_v3.gif");
    ConnectionSwitchDialog dialog(look);
    dialog.exec();
    return dialog.result();
}

bool SensorWindow::bConnectSensor()
{
    if (!poChannel())
        return false;
    m_poSender->vShowConnecting();
    const QPointer<SensorWindow> self(this);
    const bool found = m_poSession->bFindDevice();
    if (!self)
        return false;
    if (found)
        m_nDeviceType = m_poExchange->nDeviceType();
    m_poSender->vHideNow();
    const QString picture = oWiringPictureFor(m_poExchange->oModelNumber());
    if (found && !picture.isEmpty())
        vShowWiringPicture(picture);
    return found;
}

void SensorWindow::vShowWiringPicture(const QString& picture)
{
    m_oWiringPicture = picture;
    if (auto* diagram = qobject_cast<QLabel*>(m_poWiringDock->widget()))
        diagram->setPixmap(QIcon(picture).pixmap(240, 140));
}

bool SensorWindow::bReadAfterConnect()
{
    vApplySensorType(m_nDeviceType);
    poAction("actionRead_Mode")->setChecked(true);
    const bool read = bReadParameterBlock();
    m_poSession->vSetLiveData(true);
    return read;
}

bool SensorWindow::bReadAllFromSensor()
{
    const QPointer<SensorWindow> self(this);
    const bool read = bReadAfterConnect();
    if (self && m_bConnected)
        vTellConnected();
    return read;
}

bool SensorWindow::bWriteAllToSensor()
{
    const QPointer<SensorWindow> self(this);
    poAction("actionWrite_Mode")->setChecked(true);
    const bool written = bWriteAllParameters();
    if (!self)
        return false;
    m_poSession->vSetLiveData(true);
    if (m_bConnected)
        vTellConnected();
    return written;
}

void SensorWindow::vTellConnected()
{
    Utils::Prompt::information(this, tr("Connecting to sensor"), tr("Successfuly connected to sensor"), QMessageBox::Ok);
}

void SensorWindow::vTellNotFound(bool other, bool stopped)
{
    m_poSender->vHideNow();
    if (!stopped)
        vTellNoSensor(tr("Connecting to sensor..."), other);
}

void SensorWindow::vOnTagArrived()
{
    if (!m_bConnected || !m_bTagPresent || (work() && work()->bRunning()))
        return;
    if (poAction("actionWrite_Mode")->isChecked()) {
        if (m_bChangePending)
            bWriteAllParameters();
    } else {
        bReadParameterBlock();
    }
}

TornaParameterBlock::Context SensorWindow::oBlockContext() const
{
    TornaParameterBlock::Context context;
    context.nDeviceType = m_nDeviceType;
    context.oModelNumber = m_poExchange->oModelNumber();
    context.bPotiDevice = TornaDeviceTypes::bPotiDevice(context.nDeviceType);
    context.bWakeOnBzPin = m_bWakeOnBzPin;
    context.fValue = [this](const QString& id) { return PropertyAccess(this).nValue(id); };
    context.fShown = [this](const QString& id) { return bIsPropertyVisible(id); };
    // The whole tree's gated steps follow the visibility map (a settings file's, or 1 for every
    // row built), not what the rows show now.
    context.fGated = [this](const QString& id) { return m_oVisibilityMap.value(id, 0) > 0; };
    return context;
}

void SensorWindow::vApplyEffects(const TornaParameterBlock::Effects& effects)
{
    const PropertyAccess tree(this);
    for (auto it = effects.oValues.constBegin(); it != effects.oValues.constEnd(); ++it) {
        if (QtProperty* property = tree.poProperty(it.key()))
            vSetPropertyValueQuietly(property, it.value());
    }
    if (effects.oValues.contains(QStringLiteral("pinWakeOnBzPin")))
        m_bWakeOnBzPin = effects.oValues.value(QStringLiteral("pinWakeOnBzPin")) != 0;
    for (auto it = effects.oShown.constBegin(); it != effects.oShown.constEnd(); ++it) {
        if (tree.bHas(it.key()))
            vSetPropertyVisible(it.key(), it.value());
    }
    for (auto it = effects.oEnabled.constBegin(); it != effects.oEnabled.constEnd(); ++it)
        tree.vEnable(it.key(), it.value());
    if (effects.bBrakingLock)
        vApplyBreakingModeLock();
}

bool SensorWindow::bReadParameterBlock()
{
    if (!m_bConnected)
        return false;
    SessionWork::Scope working(work(), SessionWork::oReading());
    // The tag on the reader may be another one since the last read: its identity first.
    if (!bReadIdentityAgain())
        return false;
    QByteArray block;
    for (int read = 0; read < kBlockReads && block.size() != TornaParameterBlock::nSize; ++read) {
        if (work() && work()->bStopRequested())
            return false;
        block = m_poBlock->oRead();
    }
    // A block that did not come whole leaves the tree as it was.
    if (block.size() != TornaParameterBlock::nSize || !m_bConnected)
        return false;
    QStringList order;
    for (QtProperty* property : oCollectSubProperties(data()->poRootProperty))
        order << property->propertyId();
    vApplyEffects(TornaParameterBlock::oDecode(block, order, oBlockContext()));
    // Block forwarding keeps the jam monitoring off: a tag holding both gets it cleared.
    const PropertyAccess tree(this);
    if (tree.nValue(QStringLiteral("blockForwarding")) > 0 && tree.nValue(QStringLiteral("jamMonitoring")) > 0) {
        vSetPropertyValueQuietly(tree.poProperty(QStringLiteral("jamMonitoring")), 0);
        tree.vEnable(QStringLiteral("jamMonitoring"), false);
        if (poAction("actionWrite_Mode")->isChecked())
            m_poSession->eWrite(QStringLiteral("jamMonitoring"), 0);
    }
    vApplyPotiFunction();
    return true;
}

bool SensorWindow::bReadIdentityAgain()
{
    bool identified = false;
    for (int read = 0; read < kIdentityReads && !identified; ++read) {
        if ((work() && work()->bStopRequested()) || !m_bConnected)
            return false;
        identified = m_poExchange->bReadIdentity(nullptr);
    }
    if (!identified)
        return false;
    if (m_poExchange->nDeviceType() != m_nDeviceType) {
        m_nDeviceType = m_poExchange->nDeviceType();
        if (!m_bSettingsLoaded)
            vApplySensorType(m_nDeviceType);
        updateWindowTitle();
    }
    return true;
}

SessionExchange::Reply SensorWindow::oWriteParameter(const QString& id, const QVariant& value)
{
    SessionExchange::Reply reply;
    TornaParameterBlock::Context context = oBlockContext();
    const int jamBefore = m_nJamBeforeForwarding;
    m_nJamBeforeForwarding = -1;
    if (id == QLatin1String("blockForwarding") && jamBefore > 0) {
        const auto treeValue = context.fValue;
        context.fValue = [treeValue, jamBefore](const QString& key) {
            return key == QLatin1String("jamMonitoring") ? jamBefore : treeValue(key);
        };
    }
    // Nothing lies on the reader: the change waits for the next tag (its whole write takes the
    // tree's jam monitoring time of 0).
    if (!m_bTagPresent) {
        reply.eResult = SessionExchange::Result::Done;
        return reply;
    }
    const QScopedValueRollback<bool> noWaiter(m_bRunnerUi, false);
    vStartWriting();
    QByteArray block = m_poBlock->oRead();
    TornaParameterBlock::Effects effects;
    if (block.size() != TornaParameterBlock::nSize) {
        reply.eResult = SessionExchange::Result::Unanswered;
        vTransferDone(false);
        return reply;
    }
    if (!TornaParameterBlock::bApplyEdit(id, value.toInt(), context, &block, &effects, &reply.oProblem)) {
        reply.eResult = SessionExchange::Result::Refused;
        vTransferDone(false);
        return reply;
    }
    TornaParameterBlock::vSetCrc(&block);
    const NfcRegisterBlock::Outcome outcome = m_poBlock->eWrite(block, true, kClosingCode);
    vApplyEffects(effects);
    vTransferDone(outcome == NfcRegisterBlock::Outcome::Done);
    if (outcome == NfcRegisterBlock::Outcome::Done) {
        reply.eResult = SessionExchange::Result::Done;
    } else {
        reply.eResult = SessionExchange::Result::Refused;
        reply.oProblem = outcome == NfcRegisterBlock::Outcome::Failed
                             ? tr("the reader could not write the tag.")
                             : tr("the sensor did not confirm the transmission.");
    }
    return reply;
}

bool SensorWindow::bWriteAllParameters()
{
    if (!m_bConnected || !m_bTagPresent)
        return false;
    SessionWork::Scope working(work(), SessionWork::oWriting());
    const QScopedValueRollback<bool> noWaiter(m_bRunnerUi, false);
    m_poSender->vSetCompletionText(QString());
    m_poSender->vShowWriting();
    QByteArray block = m_poBlock->oRead();
    // The tag's type decides the block's steps: read again once the block has come.
    if (block.size() == TornaParameterBlock::nSize)
        bReadIdentityAgain();
    const PropertyAccess tree(this);
    QMap<QString, int> values;
    for (QtProperty* property : oCollectSubProperties(data()->poRootProperty)) {
        const PropertyAccess::Kind kind = tree.eKind(property);
        if (kind == PropertyAccess::Kind::Bool || kind == PropertyAccess::Kind::Int || kind == PropertyAccess::Kind::Enum)
            values.insert(property->propertyId(), tree.nValue(property));
    }
    TornaParameterBlock::Effects effects;
    QString problem;
    bool confirmed = false;
    if (block.size() != TornaParameterBlock::nSize) {
        problem = tr("The sensor's parameters could not be read from the tag.");
    } else if (TornaParameterBlock::bApplyAll(values, oBlockContext(), &block, &effects, &problem)) {
        TornaParameterBlock::vSetCrc(&block);
        const NfcRegisterBlock::Outcome outcome = m_poBlock->eWrite(block, false, kClosingCode);
        confirmed = outcome == NfcRegisterBlock::Outcome::Done;
        vApplyEffects(effects);
        if (!confirmed)
            problem = outcome == NfcRegisterBlock::Outcome::Failed ? tr("The reader could not write the tag.")
                                                                   : tr("The sensor did not confirm the transmission.");
    }
    vTransferDone(confirmed);
    if (!confirmed) {
        m_poView->vTell(SessionView::Note::Warning, tr("The parameters were not written: %1").arg(problem));
        return false;
    }
    if (effects.bReadBack)
        bReadParameterBlock();
    return true;
}

void SensorWindow::vTransferDone(bool confirmed)
{
    if (!confirmed) {
        m_poSender->vHideNow();
        m_oCompletionText.clear();
        m_pcCompletionSource = nullptr;
        statusBar()->clearMessage();
        return;
    }
    m_bChangePending = false;
    m_pcCompletionSource = QT_TR_NOOP("Transmission successfully");
    m_oCompletionText = tr(m_pcCompletionSource);
    m_poSender->vSetCompletionText(m_oCompletionText);
    statusBar()->showMessage(m_oCompletionText);
    ++m_nSuccessSounds;
    QApplication::beep();
}

void SensorWindow::vStartWriting()
{
    m_pcCompletionSource = QT_TR_NOOP("writing...");
    m_oCompletionText = tr(m_pcCompletionSource);
    m_poSender->vSetCompletionText(QString());
    m_poSender->vShowWriting();
}

SessionExchange::Reply SensorWindow::oCommand(SessionExchange::Command command)
{
    SessionExchange::Reply reply;
    if (command != SessionExchange::Command::FactoryReset) {
        reply.eResult = SessionExchange::Result::Refused;
        reply.oProblem = tr("the sensor knows no such command");
        return reply;
    }
    // Success only when one of the command register's answers reads the reset as done; the block
    // is read back after the session's pause either way.
    const QScopedValueRollback<bool> noWaiter(m_bRunnerUi, false);
    vStartWriting();
    const bool done = m_poBlock->bCommand(kFactoryResetCode, true, 0, kFactoryResetReads);
    reply.eResult = done ? SessionExchange::Result::Done : SessionExchange::Result::Unanswered;
    vTransferDone(done);
    return reply;
}

void SensorWindow::vAutoConnect(QString port)
{
    const QPointer<SensorWindow> self(this);
    SensorWindowBase::vAutoConnect(port);
    if (self && m_bConnected)
        bReadAfterConnect();
}

bool SensorWindow::sendBlinkLed()
{
    if (!m_bConnected)
        return false;
    m_poBlock->bCommand(kBlinkCode, false);
    m_poBlock->nCommandAnswer();
    return true;
}

bool SensorWindow::bUpdateProp()
{
    if (!m_bConnected)
        return false;
    m_poBlock->bCommand(kUpdateCode, false);
    m_poBlock->nCommandAnswer();
    Utils::Platform::Pause::sleep(kUpdatePauseMs);
    return true;
}

bool SensorWindow::bUpdatePropAndReload()
{
    if (!m_bConnected || (work() && work()->bRunning()))
        return false;
    bUpdateProp();
    vReadPotiValues();
    return true;
}

void SensorWindow::vReadPotiValues()
{
    if (!m_bConnected)
        return;
    SessionWork::Scope working(work(), SessionWork::oReading());
    QByteArray block;
    for (int read = 0; read < kBlockReads && block.size() != TornaParameterBlock::nSize; ++read) {
        if ((work() && work()->bStopRequested()) || !m_bConnected)
            return;
        block = m_poBlock->oRead();
    }
    if (block.size() != TornaParameterBlock::nSize || !m_bConnected)
        return;
    QStringList order;
    for (QtProperty* property : oCollectSubProperties(data()->poRootProperty))
        order << property->propertyId();
    // Only what the potentiometer sets: its function, the distance and the delays (the braking
    // delay with its braking-mode row).
    const QStringList taken = QStringList{QStringLiteral("potiFunction"), QStringLiteral("switchingDistance")}
                              + TornaParameterBlock::oDelayIds();
    const TornaParameterBlock::Effects all = TornaParameterBlock::oDecode(block, order, oBlockContext());
    TornaParameterBlock::Effects effects;
    for (const QString& id : taken) {
        if (all.oValues.contains(id))
            effects.oValues.insert(id, all.oValues.value(id));
    }
    const QString braking = QStringLiteral("breakingMode");
    if (all.oShown.contains(braking))
        effects.oShown.insert(braking, all.oShown.value(braking));
    vApplyEffects(effects);
    vApplyPotiFunction();
}

void SensorWindow::writeAllProperties()
{
    const PropertyAccess tree(this);
    for (QtProperty* property : oCollectSubProperties(data()->poRootProperty)) {
        const PropertyAccess::Kind kind = tree.eKind(property);
        if (kind != PropertyAccess::Kind::Enum && kind != PropertyAccess::Kind::Int
            && kind != PropertyAccess::Kind::Double && kind != PropertyAccess::Kind::Bool)
            continue;
        vApplyRules(property->propertyId(), tree.nValue(property));
        Utils::Platform::Pause::sleep(kReplayPauseMs);
    }
}

bool SensorWindow::bRestoreFactorySettings()
{
    if (!m_bConnected)
        return false;
    if (!m_bTagPresent) {
        Utils::Prompt::information(this, windowTitle(),
                                   tr("Please place the sensor on the reader: the factory settings were not restored."));
        return false;
    }
    m_nCountdown = kReloadCountdown;
    // Neither the reset nor its read-back shows the busy waiter over the progress window.
    const QScopedValueRollback<bool> noWaiter(m_bRunnerUi, false);
    return m_poSession->bFactoryReset();
}

void SensorWindow::vApplyRules(const QString& id, int value)
{
    const PropertyAccess tree(this);
    if (id == QLatin1String("brakingDelay")) {
        vSetPropertyVisible(QStringLiteral("breakingMode"), value > 0);
    } else if (id == QLatin1String("pin2Function") || id == QLatin1String("pin4Function")) {
        // The pin's rows by its function: none for 0, the input mode for 1 to 5, the output mode
        // above 5; sensor linking for 5 (on type 2 only while the other pin links as well).
        const QString pin = id.left(4);
        const QString other = id == QLatin1String("pin2Function") ? QStringLiteral("pin4Function")
                                                                 : QStringLiteral("pin2Function");
        const bool linking = value == 5 && !(m_nDeviceType == 2 && tree.nValue(other) != 5);
        vSetPropertyVisible(pin + QStringLiteral("SensorLinking"), linking);
        vSetPropertyVisible(pin + QStringLiteral("Mode"), value >= 1 && value <= 5);
        vSetPropertyVisible(pin + QStringLiteral("ModeOutput"), value > 5);
    } else if (id == QLatin1String("blockForwarding")) {
        QtProperty* jam = tree.poProperty(QStringLiteral("jamMonitoring"));
        if (!jam)
            return;
        if (value > 0) {
            if (tree.nValue(jam) > 0) {
                jam->setEnabled(false);
                vSetPropertyValueQuietly(jam, 0);
            }
        } else {
            jam->setEnabled(true);
        }
    }
}

void SensorWindow::vApplySensorType(int deviceType)
{
    const QMap<QString, bool> rows = TornaDeviceTypes::oRows(deviceType);
    for (auto it = rows.constBegin(); it != rows.constEnd(); ++it)
        vSetPropertyVisible(it.key(), it.value());
    if (m_poExchange->oModelNumber() == QLatin1String(kOwnPinCodeModel)) {
        vApplyBreakingModeLock();
        vSetPropertyVisible(QStringLiteral("blockForwarding"), false);
    } else {
        vSetPropertyVisible(QStringLiteral("blockForwarding"), true);
    }
    m_nCountdown = kTypeCountdown;
    vApplyPotiFunction();
    vItemSelected(nullptr);
}

bool SensorWindow::bPotiDevice() const
{
    return TornaDeviceTypes::bPotiDevice(m_nDeviceType);
}

void SensorWindow::vEnableTreeProperties(bool enabled)
{
    const PropertyAccess tree(this);
    const bool jamLocked = tree.nValue(QStringLiteral("blockForwarding")) > 0;
    for (QtProperty* property : oCollectSubProperties(data()->poRootProperty)) {
        const QString id = property->propertyId();
        const bool locked = m_oReadOnlyIds.contains(id) || (jamLocked && id == QLatin1String("jamMonitoring"));
        property->setEnabled(enabled && !locked);
    }
}

void SensorWindow::vApplyPotiFunction()
{
    static const char* const taken[] = {"potiFunction", "switchingDistance", "switchOnDelay",
                                        "brakingDelay", "loadingDelay",     "offloadingDelay"};
    const PropertyAccess tree(this);
    const bool readMode = poAction("actionRead_Mode")->isChecked();
    if (!bPotiDevice()) {
        for (const char* id : taken)
            tree.vEnable(QLatin1String(id), !readMode);
        return;
    }
    // The lock (and with it the re-read of the potentiometer's value in read mode) is taken in
    // write mode and given up when no function is chosen.
    if (!readMode) {
        for (const char* id : taken)
            tree.vEnable(QLatin1String(id), true);
        m_bPotiLock = true;
    }
    // Entries 1 to 5: the potentiometer sets that parameter.
    const int function = tree.nValue(QStringLiteral("potiFunction"));
    if (function == 0)
        m_bPotiLock = false;
    if (function >= 1 && function <= 5 && !(function == 2 && readMode))
        tree.vEnable(QLatin1String(taken[function]), false);
}

void SensorWindow::vApplyBreakingModeLock()
{
    QtProperty* braking = PropertyAccess(this).poProperty(QStringLiteral("breakingMode"));
    if (!braking)
        return;
    if (m_bWakeOnBzPin)
        vSetPropertyValueQuietly(braking, 0);
    braking->setEnabled(!m_bWakeOnBzPin && !m_oReadOnlyIds.contains(QStringLiteral("breakingMode")));
}

void SensorWindow::vChoiceMade(int index)
{
    QtProperty* property = PropertyAccess(this).poProperty(m_poChoiceEditors->lastPropertyId());
    if (property && index >= 0)
        data()->poEnumManager->setValue(property, index);
}

void SensorWindow::vItemSelected(QtBrowserItem* item)
{
    vEnableTreeProperties(true);
    if (!item || !item->property()) {
        bLoadHelpPage(QLatin1String(kDefaultPage));
        return;
    }
    QtProperty* property = item->property();
    const QString id = property->propertyId();
    // A pin's functions: its own entries (in the tree's language), the inputs' heading at 1 and
    // the outputs' at 6, under the key of the sensor's pin functions. Any other choice: the
    // property's entries as they are.
    if (m_poChoiceEditors) {
        const bool pinFunction = id == QLatin1String("pin2Function") || id == QLatin1String("pin4Function");
        const QString key = QLatin1String(m_bWakeOnBzPin ? kExtraPinFunctionKey : kPinFunctionKey);
        if (pinFunction)
            m_poChoiceEditors->setItems(key, data()->poEnumManager->enumNames(property));
        m_poChoiceEditors->setCurrentKey(pinFunction ? key : QString());
    }
    // The parameter's page (or a shorter id's); an item without one shows the overview and is
    // not locked (the root and the categories hold no parameter).
    const bool page = bLoadHelpPage(id) || bLoadHelpPage(id.left(id.size() - 3));
    if (!page)
        bLoadHelpPage(QLatin1String(kDefaultPage));
    if (!page || PropertyAccess(this).eKind(property) == PropertyAccess::Kind::None) {
    } else if (poAction("actionRead_Mode")->isChecked()) {
        data()->poPropertyBrowser->setStyleSheet(QStringLiteral(
            " QTreeView {selection-color: black; selection-background-color: transparent; show-decoration-selected: 0;}"));
        property->setEnabled(false);
        m_poBlink->vStart();
    } else {
        if (id == QLatin1String("jamMonitoring") && PropertyAccess(this).nValue(QStringLiteral("blockForwarding")) > 0) {
            property->setEnabled(false);
            return;
        }
        data()->poPropertyBrowser->setStyleSheet(
            QStringLiteral(" QTreeView {selection-background-color:  #00619E; show-decoration-selected: 1;}"));
    }
    vShowValveExplanation(id);
    if (bPotiDevice())
        vApplyPotiFunction();
    if (m_bWakeOnBzPin)
        vApplyBreakingModeLock();
}

void SensorWindow::prepareForDelayChange(QtProperty* property, const QVariant& value)
{
    if (!property || data()->bLoading)
        return;
    const QString id = property->propertyId();
    vShowValveExplanation(id);
    const bool writes = m_bConnected && poAction("actionWrite_Mode")->isChecked();
    // Block forwarding clears the jam monitoring time in the tree at once; its write clears the
    // tag's byte only while it knows the time the tree held before.
    if (writes && id == QLatin1String("blockForwarding")) {
        const int jam = PropertyAccess(this).nValue(QStringLiteral("jamMonitoring"));
        if (jam > 0)
            m_nJamBeforeForwarding = jam;
    }
    vApplyRules(id, value.toInt());
    m_bChangePending = true;
    if (writes)
        m_poSession->vEdit(id, value);
}

void SensorWindow::vSensorUpdate(QVariant on)
{
    m_poWiringDock->setVisible(!on.toBool());
}

void SensorWindow::vPreparePortSettings(Morlix::PortSettings& settings) const
{
    CatalogueNumbers::bApplyFirstBaudRate(sensor(), settings);
}

void SensorWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange && m_poWiringDock) {
        vRetranslate();
        // The status bar's word on the last transfer in the new language.
        if (m_pcCompletionSource) {
            const bool shown = statusBar()->currentMessage() == m_oCompletionText;
            m_oCompletionText = tr(m_pcCompletionSource);
            if (shown)
                statusBar()->showMessage(m_oCompletionText);
        }
    }
    SensorWindowBase::changeEvent(event);
    // The selected parameter's page in the new language.
    if (event->type() == QEvent::LanguageChange && m_poInfoBox && data()->poPropertyBrowser)
        vItemSelected(data()->poPropertyBrowser->currentItem());
}

void SensorWindow::vTreeNodeBuilt(QtProperty* property, const Tree& node, const QString& type)
{
    SensorWindowBase::vTreeNodeBuilt(property, node, type);
    m_oVisibilityMap.insert(property->propertyId(), 1);
}

void SensorWindow::vSaveSettings()
{
    const QString sensorName = QString::fromStdString(sensor().name());
    const QString fileName = SecondBuildSettingsFile::askSaveFileName(this, sensorName);
    if (fileName.isEmpty())
        return;
    if (m_nDeviceType < 0)
        m_nDeviceType = 0;
    // What a device type lacks is left out; so is one of those right after a left-out one.
    SecondBuildSettingsFile::LeftOut leftOut;
    const int deviceType = m_nDeviceType;
    leftOut.fById = [deviceType](const QString& id) {
        return (deviceType == 1 && (id == QLatin1String("NONCoutput") || id == QLatin1String("valveMonitoring")))
               || (deviceType == 2 && id == QLatin1String("switchingDistance"));
    };
    leftOut.oCarriedIds = QStringList{QStringLiteral("NONCoutput"), QStringLiteral("valveMonitoring"),
                                      QStringLiteral("switchingDistance")};
    SecondBuildSettingsFile::bSave(this, fileName, QLatin1String(kPluginId), sensorName,
                                   SecondBuildSettingsFile::oParameterText(this, leftOut), m_nDeviceType,
                                   m_oVisibilityMap);
}

void SensorWindow::vLoadSettings()
{
    vOpenSettingsFile(QString());
}

void SensorWindow::vOpenSettingsFile(const QString& fileName)
{
    m_nCountdown = kReloadCountdown;
    bOpenSettings(fileName);
    Utils::Platform::Pause::sleep(kLoadSettlePauseMs);
    vSetPropertyVisible(QStringLiteral("pinWakeOnBzPin"), false);
}

bool SensorWindow::bOpenSettings(QString fileName)
{
    if (fileName.isEmpty()) {
        fileName = SecondBuildSettingsFile::askOpenFileName(this);
        if (fileName.isEmpty())
            return false;
    }
    SecondBuildSettingsFile::Content file;
    if (!SecondBuildSettingsFile::bRead(this, fileName, QLatin1String(kPluginId), QString::fromStdString(sensor().name()),
                                        m_oVisibilityMap, &file))
        return false;
    const PropertyAccess tree(this);
    bool complete = file.bPluginSettings;
    if (complete) {
        if (file.bType) {
            // Connected to a sensor of another device type: its settings are overridden only when
            // the user says so; otherwise the file replaces what the tree shows.
            QMessageBox::StandardButton answer;
            if (file.nType != m_nDeviceType && m_bConnected)
                answer = Utils::Prompt::message(this, QMessageBox::Warning, tr("Opening settings..."),
                                                tr("The selected settings are not for the current sensor!"),
                                                QMessageBox::Ok | QMessageBox::Cancel, {{QMessageBox::Ok, tr("Override")}});
            else
                answer = Utils::Prompt::information(this, tr("Open Settings"),
                                                    tr("Loaded settings will override the current project"),
                                                    QMessageBox::Ok | QMessageBox::Cancel);
            if (answer != QMessageBox::Ok)
                return false;
        }
        m_poSession->vDropEdits();
        m_nDeviceType = file.nType;
        vApplySensorType(m_nDeviceType);
        for (auto it = file.oVisibility.constBegin(); it != file.oVisibility.constEnd(); ++it) {
            m_oVisibilityMap.insert(it.key(), it.value());
            vSetPropertyVisible(it.key(), it.value() != 0);
        }
        m_bSettingsLoaded = true;
        complete = file.bParameterText;
    }
    if (complete) {
        SecondBuildSettingsFile::vApply(this, file.oParameterText, [this](QtProperty* property, int value) {
            const QString id = property->propertyId();
            if (id != QLatin1String("pin2Function") && id != QLatin1String("pin4Function"))
                return;
            const QString pin = id.left(4);
            vSetPropertyVisible(pin + QStringLiteral("Mode"), value >= 1 && value <= 6);
            vSetPropertyVisible(pin + QStringLiteral("ModeOutput"), value > 6);
        });
        vSetPropertyVisible(QStringLiteral("breakingMode"), tree.nValue(QStringLiteral("brakingDelay")) != 0);
        vSetPropertyVisible(QStringLiteral("pin4SensorLinking"), tree.nValue(QStringLiteral("pin4Function")) == 5);
        vSetPropertyVisible(QStringLiteral("pin2SensorLinking"),
                            file.nType != 2 && tree.nValue(QStringLiteral("pin2Function")) == 5);
    }
    // A file that lacks its parameters changes nothing on the sensor.
    if (m_bConnected && !complete)
        Utils::Prompt::warning(this, tr("Opening settings..."),
                               tr("The settings file was incomplete: nothing was written to the sensor."),
                               QMessageBox::Ok);
    // Connected, the file goes to the sensor: at once when it lies on the reader, else when it
    // comes.
    if (m_bConnected && complete) {
        if (!poAction("actionWrite_Mode")->isChecked()) {
            poAction("actionWrite_Mode")->setChecked(true);
            vItemSelected(data()->poPropertyBrowser ? data()->poPropertyBrowser->currentItem() : nullptr);
        }
        m_bChangePending = true;
        if (m_bTagPresent) {
            if (bPotiDevice())
                bUpdateProp();
            bWriteAllParameters();
        }
    }
    m_bSettingsLoaded = false;
    if (file.nTemplate == 0)
        vApplySensorType(m_nDeviceType);
    return complete;
}

const SensorWindowBase::Tree* SensorWindow::poTreeGuiNodes()
{
    return SecondBuildEntry::poPropertyTreeGui(sensor());
}

} // namespace Core
} // namespace CorvelSensorPlugin

#include "plugins/Tornafamily/SensorWindow.h"
#include "TornaWindowParts.h"

#include "plugins/Tornafamily/TornaDeviceTypes.h"
#include "plugins/Tornafamily/TornaSenderUi.h"
#include "plugins/Tornafamily/TornaWriteModeBlink.h"

#include "plugins/framework-alt/catalogue/SecondBuildEntry.h"
#include "plugins/framework-alt/settingsfile/SecondBuildSettingsFile.h"
#include "plugins/framework/catalogue/CatalogueNumbers.h"
#include "plugins/framework/catalogue/Sensor.h"
#include "plugins/framework/core/PropertyAccess.h"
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
#include <QFile>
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
constexpr int kPollMisses = 120;
// The info box: its width where there is room, the least a page without tool bars gives way to,
// the dock's frame around its tool bars, its least height.
struct InfoBoxSize
{
    int nWidth;
    int nNarrowWidth;
    int nFrame;
    int nHeight;
};
constexpr InfoBoxSize kInfoBox{550, 300, 12, 300};
// From the last edit to its write.
constexpr int kSendDelayMs = 300;
// From the factory reset's last answer to the block's read-back.
constexpr int kFactoryResetPauseMs = 1500;
// The family's model numbers: nine in a row from the first, three to a wiring picture.
struct ModelNumbers
{
    int nFirst;
    int nCount;
    int nPerPicture;
};
constexpr ModelNumbers kModels{4710, 9, 3};
constexpr int kReadModeCountdown = 20;
// The help pages of the info box.
const char kHelpFolder[] = ":/icons/HTMLfiles/";
// The plug-in a settings file must name.
const char kPluginId[] = "Tornafamily";
// After the open action's file, before the wake-on row is hidden.
constexpr int kLoadSettlePauseMs = 200;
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
    exchangeHooks.fSetBaudRate = [this](int rate) { vSetChannelBaudRate(rate); };
    // A reader the search found is asked at the rate it answered the search at.
    exchangeHooks.fBaudRates = [this]() { return oConnectBaudRates(CatalogueNumbers::baudRates(this->sensor())); };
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
            poPortCombo()->setCurrentIndex(0);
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
    for (QtProperty* property : oCollectSubProperties(poRootProperty())) {
        if (!property->isEnabled())
            m_oReadOnlyIds.insert(property->propertyId());
    }
    if (poPropertyBrowser()) {
        connect(poPropertyBrowser(), &QtTreePropertyBrowser::currentItemChanged, this,
                &SensorWindow::vItemSelected);
        m_poChoiceEditors = new EnumComboBoxItemDelegate(poPropertyDock());
        poPropertyBrowser()->setFactoryForManager(poEnumManager(), m_poChoiceEditors);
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
    poPropertyDock()->toggleViewAction()->setIcon(QIcon(QStringLiteral(":/newPrefix/icons/Menuebaum.svg")));
    m_poFileBar->addAction(poPropertyDock()->toggleViewAction());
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
    m_poInfoDock->setMinimumHeight(kInfoBox.nHeight);
    addDockWidget(Qt::RightDockWidgetArea, m_poInfoDock);
    // 550 pixels wide where the window has the room. In a narrower window (one given the room
    // beside the detected-devices dock) the page gives way down to its tool bars in one row, its
    // text wrapping, and the parameter tree beside it keeps its width.
    int bars = 0;
    for (QToolBar* bar : inner->findChildren<QToolBar*>(QString(), Qt::FindDirectChildrenOnly))
        bars += bar->sizeHint().width();
    DockWidth::vOffer(m_poInfoDock, kInfoBox.nWidth,
                      qMin(kInfoBox.nWidth, qMax(kInfoBox.nNarrowWidth, bars + kInfoBox.nFrame)));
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
    if (!ok || model < kModels.nFirst || model >= kModels.nFirst + kModels.nCount)
        return QString();
    return QStringLiteral(":/torna/icons/wiring_%1.svg").arg((model - kModels.nFirst) / kModels.nPerPicture + 1);
}

QString SensorWindow::oWindowTitle() const
{
    return QStringLiteral("Torna") + m_poExchange->oModelNumber() + QStringLiteral(" (")
           + poPortCombo()->currentText() + QLatin1Char(')');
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
    const QString shown = oWiringPictureIn(picture, QString::fromStdString(Morlix::Globals::getLanguage()));
    if (auto* diagram = qobject_cast<QLabel*>(m_poWiringDock->widget()))
        diagram->setPixmap(QIcon(shown).pixmap(240, 140));
}

QString SensorWindow::oWiringPictureIn(const QString& picture, const QString& language)
{
    const QString suffix = QStringLiteral(".svg");
    if (language.isEmpty() || !picture.endsWith(suffix))
        return picture;
    const QString copy = picture.left(picture.size() - suffix.size()) + QLatin1Char('_') + language + suffix;
    return QFile::exists(copy) ? copy : picture;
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
        // The wiring picture's texts in the new language.
        vShowWiringPicture(m_oWiringPicture);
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
    if (event->type() == QEvent::LanguageChange && m_poInfoBox && poPropertyBrowser())
        vItemSelected(poPropertyBrowser()->currentItem());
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
            vItemSelected(poPropertyBrowser() ? poPropertyBrowser()->currentItem() : nullptr);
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

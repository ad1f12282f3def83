#include "SensorWindow.h"

#include "OstraSessionExchange.h"
#include "RfidProcessControl.h"
#include "RfidProcessPanel.h"
#include "RfidStatusDock.h"
#include "morlix/Globals.h"
#include "plugins/IoLinkOstraGroup/settings/OstraGroupSettings.h"
#include "plugins/IoLinkOstraGroup/zarko/ZarkoProcessDock.h"
#include "plugins/IoLinkOstraGroup/zarko/ZarkoWindowPart.h"
#include "plugins/framework/session/SessionWork.h"
#include "plugins/framework/widgets/ComboBoxItemDelegate.h"
#include "plugins/framework/iolink/IoLinkFrame.h"
#include "plugins/framework/plugin/PluginExports.h"
#include "plugins/framework/core/PropertyAccess.h"
#include "plugins/framework/catalogue/Sensor.h"
#include "plugins/framework/core/WindowSessionView.h"
#include "plugins/framework/chartwindow/Ui_SensorWindow.h"
#include "plugins/framework/iolink/IoLinkAnswer.h"
#include "plugins/framework/session/DeviceSession.h"
#include "plugins/framework/iolink/IoLinkConnectCheck.h"
#include "plugins/framework/iolink/IoLinkOutputByte.h"
#include "plugins/framework/widgets/IoLinkProgressDialog.h"
#include "plugins/framework/iolink/IoLinkTimedProgress.h"
#include "plugins/framework/iolink/IoLinkValue.h"
#include "plugins/framework/settingsfile/SettingsLoadFlow.h"
#include "propertybrowser/QtBoolPropertyManager.h"
#include "propertybrowser/QtProperty.h"
#include "propertybrowser/QtStringPropertyManager.h"
#include "propertybrowser/QtTreePropertyBrowser.h"
#include "protocol/OstraRecords.h"
#include "protocol/RfidProcessData.h"
#include "utils/ConnectionStatus.h"
#include "utils/platform/Pause.h"
#include "utils/platform/Prompt.h"

#include <QAction>
#include <QComboBox>
#include <QDockWidget>
#include <QEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QScrollArea>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <utility>
#include <boost/property_tree/ptree.hpp>

namespace CorvelSensorPlugin {
namespace Core {

namespace {

// The hex-data entries and the digits each takes.
const QMap<QString, int> HexLengths{{QStringLiteral("CQ1SIODatatocompare"), 8},
                                    {QStringLiteral("Q2SIODatatocompare"), 8},
                                    {QStringLiteral("SIOStartAddressCQ1"), 2},
                                    {QStringLiteral("SIOStartAddressCQ2"), 2}};
constexpr quint64 PasswordTop = 4294967295ULL;
constexpr int StartCommand = 0x03;       // 03 70 21 03: the device starts its operation
constexpr int DisconnectCommand = 0x05;  // 03 43 21 05: the head is let go
constexpr int TagIndex = 0x43;
constexpr int IdentifyAttempts = 10;
constexpr int kFactoryResetPauseMs = 500;  // after the factory reset, before its read-back
// What the window shows for the device's own texts while it is offline.
const char* const DeviceTextIds[] = {"FirmwareRevisionReadOnly", "SensorNumberReadOnly", "SerialNumberReadOnly",
                                     "HardwareRevisionReadOnly", "VendorNameReadOnly",   "UIDReadOnly",
                                     "DSFIDReadOnly",            "AFIReadOnly",          "BlockReadOnly",
                                     "MemoryReadOnly",           "RSSIReadOnly",         "ICManufacturerReadOnly",
                                     "ICReferenceReadOnly"};
// A catalogue text in the current language (English when it has none).
QString nodeText(const boost::property_tree::ptree& node)
{
    const std::string language = Morlix::Globals::getLanguage();
    return QString::fromStdString(node.get<std::string>("text." + language, node.get<std::string>("text.en", "")));
}

const OstraGroupFamily& family()
{
    return OstraGroupFamily::oFor(QString::fromUtf8(pcVarnholtKalvioPluginName()));
}

IoLinkSchedule groupSchedule()
{
    IoLinkSchedule schedule;
    // The product name: the start-up frames, its read, 500 ms, fifteen polls 50 ms apart, 500 ms.
    schedule.nIdentityPolls = 15;
    schedule.nIdentityReadPauseMs = 500;
    schedule.nIdentityFetchPauseMs = 500;
    return schedule;
}

std::string masterCommand21(int value)
{
    return IoLinkFrame::oBuild(0x21, std::string(1, char(value)));
}

} // namespace

SensorWindowBase* poCreateSensorWindow(const Morlix::SensorBasic& sensor)
{
    return new SensorWindow(sensor);
}

SensorWindow::SensorWindow(const Morlix::SensorBasic& sensor)
    : IoLinkPolledWindow(sensor)
    , m_oFamily(family())
    , m_poUi(new Ui_SensorWindow(Ui_SensorWindow::Layout::Chart))
    , m_oSchedule(groupSchedule())
    , m_oTransport(this, [this]() { return !m_poProgress || !m_poProgress->bShown(); })
    , m_oParameters(this, this)
    , m_oCountdown(CycleStart)
{
    IoLinkSessionExchange::Hooks exchange;
    // Each edit is the session's write through the exchange: a button's command, or the value
    // through the write path.
    exchange.fWrite = [this](const QString& id, const QVariant& value) { return oWriteEdit(id, value); };
    m_poSessionExchange.reset(new OstraSessionExchange(&m_oTransport, &m_oSchedule, std::move(exchange)));
    WindowSessionView::Hooks view;
    view.fCloseProgress = [this]() { m_poProgress->vStop(); };
    // The bar's cancel (its Escape) stops a bulk sequence after the request in flight.
    view.fCancelled = [this]() { return m_poProgress->bShown() && m_poProgress->dialog()->bCancelled(); };
    view.fShowOnline = [this](bool online) {
        // The poll runs while the head is connected (its requests wait for the end of a connect).
        if (online) {
            m_poSession->vSetLiveData(true);
            return;
        }
        poPortCombo()->setCurrentIndex(0);
        vSetPreviousPortIndex(0);
        vGoOffline();
    };
    view.fConnectionTitle = []() { return tr("Connecting to sensor"); };
    m_poSessionView.reset(new WindowSessionView(this, std::move(view)));
    SessionPolicy policy;
    policy.oTiming.nResetReadPauseMs = kFactoryResetPauseMs;
    policy.oTiming.nPollMisses = kPollMisses;
    m_poSession = new DeviceSession(m_poSessionExchange.get(), m_poSessionView.get(), work(), policy, this);
    vConnectThrough(m_poSession, [this]() {
        // The head restarted by its device button shows its process data afresh.
        if (m_bButtonRunning && m_poRfid) {
            m_poRfid->vSetOnline(false);
            m_poRfid->vSetOnline(true);
        }
        bReadPass();
    });
    // The send delay is the session's, and so are the edits of the tree: at its end the session
    // writes them, each through the confirmed write path; other work running does not hold them
    // back.
    vHoldEditsIn(m_poSession);
    DeviceSession::EditRules edits;
    edits.bWaitForWork = false;
    edits.fBefore = [this](const QList<QPair<QString, QVariant>>&) {
        if (!isOnline() || m_bConnecting)
            return false;  // offline the edits stay in the tree
        if (m_poUi->actionRead->isChecked() || !m_poUi->actionWritePermanent->isChecked()) {
            // Read mode, or writing switched off: the edit stays in the tree; the icon says so.
            vSignalWriteModeIcon(true);
            return false;
        }
        return true;
    };
    // A write starts the poll's cycle from the top.
    edits.fAfter = [this](const QList<QPair<QString, QVariant>>&) {
        if (m_poSession->bOnline())
            m_oCountdown.vSetSelector(CycleStart);
    };
    m_poSession->vSetEditRules(std::move(edits));
    m_poSession->vSetResetQuestion([this]() {
        return Utils::Prompt::question(this, tr("Restore factory settings"),
                                       tr("The sensor's settings will be replaced by its factory settings. Continue?"))
               == QMessageBox::Yes;
    });
    m_poUi->setupUi(this);
    // No chart: its tool bars and actions stay out of sight.
    m_poUi->chartToolbar->hide();
    m_poUi->outuptsComboToolBar->hide();
    for (QAction* hidden : {m_poUi->actionEnable_live_data, m_poUi->actionClear_History, m_poUi->actionPrint_chart_view,
                            m_poUi->actionExport_chart_view, m_poUi->actionPDF, m_poUi->actionRead_Thresholds}) {
        if (hidden)
            hidden->setVisible(false);
    }
    m_poUi->fileToolBar->addAction(poPropertyDock()->toggleViewAction());
    poPropertyDock()->toggleViewAction()->setIcon(QIcon(QStringLiteral(":/newPrefix/icons/Menuebaum.svg")));

    m_poPasswordManager = new QtStringPropertyManager(this);
    m_poPasswordManager->setObjectName(QStringLiteral("passwordManager"));
    m_poHexDataManager = new QtStringPropertyManager(this);
    m_poHexDataManager->setObjectName(QStringLiteral("hexDataManager"));

    TreeBuildPolicy tree = treeBuildPolicy();
    tree.oCounterIds = QStringList{QStringLiteral("CrashCounter")};
    tree.nDoubleDecimals = 0;
    tree.bSkipIncompleteNodes = true;
    tree.bChoiceStrings = true;
    vSetTreePolicy(tree);
    poSendDelayTimer()->setInterval(Utils::Platform::Pause::scaled(kSendDelayMs));
    vInitialiseWindow();

    // The password: digits only, 0 to 4294967295, masked; the hex data: hex digits by id.
    QtTreePropertyBrowser* browser = poPropertyBrowser();
    m_poPasswordEditor = new ComboBoxItemDelegate(browser, ComboBoxItemDelegate::Mode::Numeric);
    m_poPasswordEditor->setNumericTop(PasswordTop);
    m_poPasswordEditor->setMasked(true);
    m_poHexDataEditor = new ComboBoxItemDelegate(browser, ComboBoxItemDelegate::Mode::HexData);
    m_poHexDataEditor->setHexLengths(HexLengths);
    browser->setFactoryForManager(m_poPasswordManager, m_poPasswordEditor);
    browser->setFactoryForManager(m_poHexDataManager, m_poHexDataEditor);
    connect(m_poPasswordEditor, &ComboBoxItemDelegate::textEdited, this, &SensorWindow::textEdited1);
    connect(m_poPasswordEditor, &ComboBoxItemDelegate::editingFinished, this, &SensorWindow::vTextEditFinished1);
    connect(m_poHexDataEditor, &ComboBoxItemDelegate::textEdited, this, &SensorWindow::textEdited2);
    connect(m_poHexDataEditor, &ComboBoxItemDelegate::editingFinished, this, &SensorWindow::vTextEditFinished2);

    vCreateQueryCycle(m_poSession, []() { return oLostText(); });
    m_poProgress = new IoLinkTimedProgress(this, m_oFamily.nProgressSteps);
    vAddConnectionStatus();
    m_poUi->sensorOperationsToolbar->setEnabled(false);
    connect(m_poUi->actionRead, &QAction::triggered, this, &SensorWindow::vReadAllFromToolbar);
    connect(m_poUi->actionWritePermanent, &QAction::triggered, this, &SensorWindow::vWriteModeToggled);
    connect(m_poUi->actionDefaultSettings, &QAction::triggered, this, &SensorWindow::vRestoreFactorySettings);
    m_poWriteIconTimer = new QTimer(this);
    m_poWriteIconTimer->setSingleShot(true);
    m_poWriteIconTimer->setInterval(Utils::Platform::Pause::scaled(1000));
    connect(m_poWriteIconTimer, &QTimer::timeout, this, [this]() { vSignalWriteModeIcon(false); });
    if (m_oFamily.bReadsTagInformation)
        vCreateProcessDataPanel();
    connect(m_poUi->actionSave_Settings, &QAction::triggered, this, &SensorWindow::vSaveSettings);
    connect(m_poUi->actionOpen_Settings, &QAction::triggered, this, &SensorWindow::vLoadSettings);
    if (m_oFamily.bChannelPanel) {
        ZarkoWindowPart::Hooks hooks;
        hooks.fReadParameter = [this](const QString& id) { return bReadParameter(id); };
        hooks.fPolling = [this]() { return isOnline() && !m_bConnecting; };
        hooks.fSendOutputs = [this](int value) {
            DeviceSession::PollPause paused(poSession());
            IoLinkOutputByte::bSend(&m_oTransport, m_oSchedule, value, m_oSchedule.nWritePauseMs);
        };
        m_poZarko = new ZarkoWindowPart(this, hooks);
    }
    // The RFID head's window opens on its panel: its tree's dock stays closed until the user
    // opens it from the tool bar, presentation mode or not.
    const bool presentation = Morlix::Globals::getPresentationMode();
    if (m_poRfid && !presentation)
        vSetObservationGroupsExpanded(true);
    else
        vSensorUpdate(presentation);
}

void SensorWindow::vSetObservationGroupsExpanded(bool expanded)
{
    if (m_poRfid)
        m_poRfid->dock()->vSetExpanded(expanded);
    if (m_poZarko)
        m_poZarko->dock()->vSetExpanded(expanded);
}

void SensorWindow::vCreateProcessDataPanel()
{
    m_poRfid = new RfidProcessControl(this, m_poSession, [this]() { return !m_bButtonRunning && !m_bConnecting; });
    poPropertyDock()->hide();
    auto* scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setWidget(m_poRfid->panel());
    setCentralWidget(scroll);
    RfidStatusDock* dock = m_poRfid->dock();
    addDockWidget(Qt::RightDockWidgetArea, dock);
    dock->toggleViewAction()->setIcon(QIcon(QStringLiteral(":/newPrefix/icons/Sensorenliste.svg")));
    m_poUi->fileToolBar->addAction(dock->toggleViewAction());
    dock->vBuild(oStatusCategories());
}

QList<RfidStatusDock::Category> SensorWindow::oStatusCategories() const
{
    QList<RfidStatusDock::Category> categories;
    if (const auto section = documentTree().get_child_optional("document.guiCategory.default")) {
        for (const auto& child : *section) {
            categories << RfidStatusDock::Category{QString::fromStdString(child.second.get<std::string>("id", "")),
                                                   nodeText(child.second),
                                                   child.second.get<std::string>("visible", "true") == "true"};
        }
    }
    return categories;
}

void SensorWindow::vSignalWriteModeIcon(bool on)
{
    m_poUi->actionRead->setIcon(QIcon(on ? QStringLiteral(":/newPrefix/icons/lesen_aktiv.svg")
                                         : QStringLiteral(":/newPrefix/icons/lesen.svg")));
    if (on)
        m_poWriteIconTimer->start();
}

SensorWindow::~SensorWindow() = default;

QtStringPropertyManager* SensorWindow::poStringManagerFor(const QString& id) const
{
    if (id == PasswordId)
        return m_poPasswordManager;
    return HexLengths.contains(id) ? m_poHexDataManager : nullptr;
}

void SensorWindow::vTreeNodeBuilt(QtProperty* property, const Tree& node, const QString& type)
{
    // Whole numbers carry the device-value tip unless the catalogue calls them writable.
    if (type == QLatin1String("int") && node.get<std::string>("readonly", "true") == "true")
        property->setStatusTip(QStringLiteral("readOnly"));
    if (property->propertyManager() == m_poPasswordManager)
        m_poPasswordManager->setEchoMode(property, QLineEdit::Password);
    if (type == QLatin1String("bool"))
        vNameCheckBox(property);
}

void SensorWindow::vNameCheckBox(QtProperty* property)
{
    // A check box names its state in the window's language, not in a fixed English word.
    const bool german = Morlix::Globals::getLanguage() == "de";
    poBoolManager()->setValue(property, poBoolManager()->value(property),
                                    german ? QStringLiteral("Ein") : QStringLiteral("On"),
                                    german ? QStringLiteral("Aus") : QStringLiteral("Off"));
}

void SensorWindow::textEdited1(QString text)
{
    m_oPasswordText = text;
}

void SensorWindow::vTextEditFinished1()
{
    // The secret stays masked in the tree; it never goes to a file or a log.
    QtProperty* password = PropertyAccess(this).poProperty(PasswordId);
    if (password && m_oPasswordText && !m_poPasswordEditor->bFitsNumber(*m_oPasswordText)) {
        // Refused whole, never cut; the message names the limits, not what was typed.
        m_oPasswordText.reset();
        vReportWriteProblem(tr("The password was not taken: a password is a number from 0 to %1.").arg(PasswordTop));
        return;
    }
    if (password && m_oPasswordText) {
        m_oPendingPassword = *m_oPasswordText;
        m_poPasswordManager->setValue(password, *m_oPasswordText);
        prepareForDelayChange(password, *m_oPasswordText);
    }
    m_oPasswordText.reset();
}

void SensorWindow::vForgetPassword()
{
    m_oPendingPassword.reset();
    if (QtProperty* password = PropertyAccess(this).poProperty(PasswordId))
        m_poPasswordManager->setValue(password, QString());
}

void SensorWindow::textEdited(QString text)
{
    SensorWindowBase::textEdited(text);
    m_oTagText = text;
}

void SensorWindow::vTextEditFinished()
{
    QtProperty* tag = PropertyAccess(this).poProperty(poItemDelegate()->lastPropertyId());
    const std::optional<QString> text = m_oTagText;
    m_oTagText.reset();
    if (!tag || !text)
        return;
    // A tag its field cannot hold is refused whole, never cut.
    const IoLinkRecordLayout::Record* record = OstraRecords::poRecordOf(tag->propertyId());
    const IoLinkRecordLayout::Field* field = record ? record->poField(tag->propertyId()) : nullptr;
    if (field && text->toUtf8().size() > field->nBytes) {
        vReportWriteProblem(tr("\"%1\" was not written: the text takes %2 bytes; the sensor keeps at most %3.")
                                .arg(tag->propertyName())
                                .arg(text->toUtf8().size())
                                .arg(field->nBytes));
        return;
    }
    vSetPropertyValueQuietly(tag, *text);
    prepareForDelayChange(tag, *text);
}

void SensorWindow::textEdited2(QString text)
{
    m_oHexText = text;
}

void SensorWindow::vTextEditFinished2()
{
    // An editor left without typing changes nothing.
    QtProperty* hex = PropertyAccess(this).poProperty(m_poHexDataEditor->lastPropertyId());
    if (hex && m_oHexText) {
        // Upper case, an even number of digits; longer texts in pairs ("0A BC ").
        QString digits = m_oHexText->toUpper();
        if (digits.size() % 2)
            digits.prepend(QLatin1Char('0'));
        const QString shown = digits.size() > 2 ? RfidProcessData::oPairedHexText(digits) : digits;
        m_poHexDataManager->setValue(hex, shown);
        prepareForDelayChange(hex, shown);
    }
    m_oHexText.reset();
}

// ---------------------------------------------------------------------------------------------
// Connection

int SensorWindow::nChooseConnectionDirection()
{
    const int direction = SensorWindowBase::nChooseConnectionDirection();
    m_bSettingsFromPc = direction == 2;
    return direction;
}

void SensorWindow::actionConnectSensor(int state)
{
    // A connected window lets the device go before anything else happens to its port.
    if (isOnline())
        vGoOffline();
    m_poProgress->vStop();
    SensorWindowBase::actionConnectSensor(state);
    vShowConnected(isOnline());
}

void SensorWindow::vAutoConnect(QString port)
{
    if (isOnline())
        vGoOffline();
    // An earlier "PC -> Sensor" (or an opened file) must not keep this connect from reading.
    m_bSettingsFromPc = false;
    SensorWindowBase::vAutoConnect(port);
    if (isOnline())
        bReadAllFromSensor();
    vShowConnected(isOnline());
}

bool SensorWindow::bConnectSensor()
{
    if (!poChannel())
        return false;
    m_bConnecting = true;
    m_oPendingPassword.reset();
    DeviceSession::PollPause paused(poSession());
    m_poProgress->vStart(m_bSettingsFromPc ? m_oFamily.nPcToSensorProgress : m_oFamily.nProgressSteps);
    const bool answered = IoLinkConnectCheck(this, &m_oTransport, m_oSchedule).bRun(IoLinkConnectCheck::Settings());
    bool identified = false;
    if (answered && poChannel()) {
        bSendFrame(masterCommand21(StartCommand), true);
        for (int attempt = 0; attempt < IdentifyAttempts && !identified && poChannel() && !work()->bStopRequested();
             ++attempt)
            identified = bIdentifySensor();
    }
    if (!identified) {
        m_bConnecting = false;
        m_poProgress->vStop();
        // A connect the user stopped to close the window ends without a word.
        if (work()->bStopRequested())
            return false;
        Utils::Prompt::warning(this, tr("Connecting to sensor..."),
                               tr("The connected sensor does not match currently selected sensor, please try "
                                  "again with the proper sensor"));
        return false;
    }
    // A new connection starts the poll's cycle from the top.
    m_oCountdown.vSetSelector(CycleStart);
    return true;
}

bool SensorWindow::bIdentifySensor()
{
    if (!poChannel())
        return false;
    const double timeout = sensor().lineDelay() + 3.0 * sensor().characterDelay() + m_oSchedule.dAnswerTimeoutMs;
    const IoLinkAnswer::Fetched name = oExchange().oReadProductName(timeout);
    return name.bOk() && bSameDevice(IoLinkAnswer::oText(name.oValue), QString::fromStdString(sensor().id()));
}

bool SensorWindow::bSameDevice(const QString& productName, const QString& sensorId)
{
    if (productName.size() < 3 || sensorId.isEmpty() || productName.at(0) != sensorId.at(0))
        return false;
    return productName.mid(3, 1) == sensorId.mid(3, 1);
}

bool SensorWindow::bReadAllFromSensor()
{
    // The poll goes on when the reads have ended, not when the bar has run out.
    const bool read = bReadPass();
    m_bConnecting = false;
    vShowConnected(isOnline());
    if (isOnline())
        m_poUi->actionOpen_Settings->setEnabled(false);
    return read;
}

bool SensorWindow::bWriteAllToSensor()
{
    const bool written = bTransferAll(true);
    m_bConnecting = false;
    vShowConnected(isOnline());
    return written;
}

bool SensorWindow::bReadPass()
{
    const bool read = bTransferAll(false);
    // Zarko: the module rows the device's "NrModules" now allows.
    if (m_poZarko && isOnline())
        m_poZarko->vUpdateModuleRows();
    return read;
}

bool SensorWindow::bTransferAll(bool write)
{
    DeviceSession::PollPause paused(poSession());
    PropertyAccess access(this);
    QStringList ids;
    for (auto it = addressMap().constBegin(); it != addressMap().constEnd(); ++it) {
        const PropertyAccess::Kind kind = access.eKind(access.poProperty(it.key()));
        const bool value = kind != PropertyAccess::Kind::None && kind != PropertyAccess::Kind::Button
                           && (!write || kind != PropertyAccess::Kind::Text || m_poRfid);
        const bool bulk = m_poZarko ? m_poZarko->bInBulk(it.key(), write) : value;
        if (bulk && (write ? m_oParameters.bWritable(it.key()) && bWrittenByWriteAll(it.key())
                           : m_oParameters.bAddressed(it.key()) && bReadByReadAll(it.key())))
            ids << it.key();
    }
    const SessionBulkRun::Kind bulk = write ? SessionBulkRun::Kind::Write : SessionBulkRun::Kind::Read;
    IoLinkExchange exchange = oExchange();
    DeviceSession* session = poSession();
    const SessionBulkRun::Outcome outcome = session->oRunSteps(bulk, ids, [&](const QString& id) {
        QtProperty* property = access.poProperty(id);
        if (write) {
            switch (m_oParameters.eWrite(exchange, property, access.oValue(property))) {
            case IoLinkParameters::Outcome::Written: return SessionBulkRun::Step::Done;
            case IoLinkParameters::Outcome::Unanswered: return SessionBulkRun::Step::Unanswered;
            default: return SessionBulkRun::Step::Failed;
            }
        }
        const IoLinkFrame::Address* address = poAddress(id);
        const IoLinkAnswer::Fetched fetched = exchange.oRead(*address, false);
        if (fetched.eStatus == IoLinkAnswer::Status::Missed)
            return SessionBulkRun::Step::Unanswered;
        return bTakeReading(property, *address, fetched) ? SessionBulkRun::Step::Done : SessionBulkRun::Step::Failed;
    });
    if (write && m_poRfid && outcome.bCompleted())
        vForgetPassword();
    // One report of its end: a lost head goes offline with one message, a cancel is told.
    session->bReport(bulk, outcome);
    return outcome.bCompleted();
}

DeviceSession* SensorWindow::poSession()
{
    return m_poSession;
}

void SensorWindow::vReadAllFromToolbar()
{
    m_poUi->actionRead->setChecked(false);
    m_poUi->actionWritePermanent->setChecked(true);
    if (!isOnline())
        return;
    m_poProgress->vStart(m_oFamily.nReadAllProgress);
    bReadPass();
    m_poProgress->vStop();
}

ChartSettingsFile::Profile SensorWindow::oSettingsProfile()
{
    return OstraGroupSettings::oProfile(this, m_oFamily.oPluginName, {m_poPasswordManager, m_poHexDataManager});
}

void SensorWindow::vSaveSettings()
{
    ChartSettingsFile(this, oSettingsProfile()).bSave();
}

void SensorWindow::vLoadSettings()
{
    bOpenSettings(QString());
}

bool SensorWindow::bOpenSettings(QString fileName)
{
    ChartSettingsFile file(this, oSettingsProfile());
    // A file that loads only in part changes nothing on a connected sensor.
    const SettingsLoadFlow::Result loaded = SettingsLoadFlow(this, &file, [this] {
        poSendDelayTimer()->stop();
        oTakePendingChanges();
    }).oRun(fileName);
    if (loaded.bWriteBack && !m_bConnecting) {
        m_bSettingsFromPc = true;
        m_poProgress->vStart(m_oFamily.nWriteAllProgress);
        // The session writes the file on (every record whole) and closes the bar at its end.
        poSession()->bApplySettingsFile(loaded.bComplete, [this]() { return bWriteAllToSensor(); });
    }
    return loaded.bComplete;
}

void SensorWindow::vGoOffline()
{
    // Held until the port is closed: the answer of a poll still on its way times no poll after
    // the let-go.
    DeviceSession::PollPause letGo(poSession());
    if (m_oFamily.bDisconnectFrame && isOnline())
        bSendFrame(masterCommand21(DisconnectCommand), false);
    m_bConnecting = false;
    vDisconnect();
    if (m_poZarko)
        m_poZarko->vOffline();
    vShowConnected(false);
}

void SensorWindow::vShowConnected(bool connected)
{
    if (m_poRfid)
        m_poRfid->vSetOnline(connected);
    if (m_poRfid && !connected) {
        PropertyAccess access(this);
        for (const char* id : DeviceTextIds) {
            if (QtProperty* property = access.poProperty(QLatin1String(id)))
                vSetPropertyValueQuietly(property, QStringLiteral("-"));
        }
    }
    m_poUi->sensorOperationsToolbar->setEnabled(connected);
    connectionStatus()->setConnected(connected);
    if (!connected)
        m_poUi->actionOpen_Settings->setEnabled(true);
    updateWindowTitle();
}

void SensorWindow::vWindowClosing()
{
    m_poProgress->vStop();
    if (isOnline())
        vGoOffline();
}

void SensorWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        m_poUi->retranslateUi(this);
        for (QtProperty* property : poBoolManager()->properties())
            vNameCheckBox(property);
        if (m_poRfid) {
            m_poRfid->panel()->vRetranslate();
            m_poRfid->dock()->vRetranslate(oStatusCategories());
        }
        if (m_poZarko)
            m_poZarko->vRetranslate();
        updateWindowTitle();
    }
    SensorWindowBase::changeEvent(event);
}

// ---------------------------------------------------------------------------------------------
// The poll

bool SensorWindow::bMayQuery() const
{
    return !m_bConnecting;
}

IoLinkQueryCycle::Request SensorWindow::oNextRequest()
{
    m_nLastStep = m_oCountdown.nSelector();
    if (!m_oFamily.bReadsTagInformation)
        return m_oCountdown.oNext(nullptr, CycleRestart);
    static const IoLinkCountdown::Step Steps[] = {
        {TagReadStep, 0, IoLinkCountdown::Frame::Read, TagIndex, 0, 0},
        {TagFetchStep, 0, IoLinkCountdown::Frame::Fetch, 0, 0, 0},
    };
    for (const IoLinkCountdown::Step& step : Steps) {
        if (step.nSelector == m_nLastStep)
            return m_oCountdown.oNext(&step, CycleRestart);
    }
    return m_oCountdown.oNext(nullptr, CycleRestart);
}

bool SensorWindow::bAnswerFits(const QByteArray& answer) const
{
    return m_oCountdown.bAnswerFits(answer, -1);
}

void SensorWindow::vTakeAnswer(const QByteArray& answer)
{
    // Answers of another length than their request's are dropped; the poll goes on.
    const bool tagFetch = m_oFamily.bReadsTagInformation && m_nLastStep == TagFetchStep;
    if (tagFetch && answer.size() == kTagInformationBytes) {
        m_oTagInformation = answer;
        vShowTagInformation(answer);
    } else if (!tagFetch && answer.size() == m_oFamily.nProcessDataBytes) {
        m_oProcessData = answer;
        if (m_poRfid)
            m_poRfid->vTakeAnswer(answer);
    }
    if (m_poZarko && !tagFetch)
        m_poZarko->vTakeProcessData(answer);
}

QString SensorWindow::oLostText()
{
    return tr("The sensor did not respond, please make sure it is properly connected.");
}

// ---------------------------------------------------------------------------------------------
// Edits and the write path

void SensorWindow::prepareForDelayChange(QtProperty* property, const QVariant& value)
{
    const IoLinkFrame::Address* address = property ? poAddress(property->propertyId()) : nullptr;
    if (address && address->bReadOnly)
        return;
    SensorWindowBase::prepareForDelayChange(property, value);
    if (!property || isLoading())
        return;
    // The poll rests from the first edit until the write; Zarko's delay runs only connected.
    queryCycle()->vStop();
    if (m_oFamily.bDelaysOnlyConnected && !isOnline())
        poSendDelayTimer()->stop();
}

SessionExchange::Reply SensorWindow::oWriteEdit(const QString& id, const QVariant& value)
{
    SessionExchange::Reply reply;
    if (m_poRfid && id.contains(QLatin1String("BUTTON"))) {
        vHandleButton(id);
        reply.eResult = SessionExchange::Result::Done;
        return reply;
    }
    QtProperty* property = PropertyAccess(this).poProperty(id);
    IoLinkExchange exchange = oExchange();
    const IoLinkParameters::Outcome written =
        property ? m_oParameters.eWrite(exchange, property, value) : IoLinkParameters::Outcome::NotWritable;
    // The password is written once: never kept after its write, whatever the head said.
    if (m_poRfid && OstraRecords::bIsSecurity(id))
        vForgetPassword();
    if (m_poZarko && written == IoLinkParameters::Outcome::Written)
        m_poZarko->vWritten(property);
    return IoLinkParameters::oEditReply(written);
}

bool SensorWindow::bDeviceNumber(QtProperty* property, const QVariant& value, qint64* number, QString* error)
{
    if (m_poZarko)
        return m_poZarko->bDeviceNumber(property, value, number, error);
    return IoLinkValue::bToDevice(PropertyAccess(this).eKind(property), value, DeviceScale, number, error);
}

std::string SensorWindow::oWriteFrame(QtProperty* property, const QVariant& value,
                                      const IoLinkFrame::Address& address, QString* error)
{
    return oRecordOrNumberFrame(property, value, address, error,
                                [this](QtProperty* edited, const QVariant& edit, QByteArray* data, QString* why) {
                                    return bDeviceRecord(edited, edit, data, why);
                                });
}

bool SensorWindow::bReadParameter(const QString& id)
{
    QtProperty* property = PropertyAccess(this).poProperty(id);
    const IoLinkFrame::Address* address = poAddress(id);
    if (!property || !address || !isOnline())
        return false;
    DeviceSession::PollPause paused(poSession());
    const PropertyAccess::Kind kind = PropertyAccess(this).eKind(property);
    if (kind == PropertyAccess::Kind::Button || kind == PropertyAccess::Kind::None)
        return false;
    return bTakeReading(property, *address, oExchange().oRead(*address, false));
}

void SensorWindow::vSetPropertyValue(QtProperty* property, const QVariant& value)
{
    vSetPropertyValueQuietly(property, value);
}

void SensorWindow::vReportWriteProblem(const QString& text)
{
    Utils::Prompt::warning(this, windowTitle(), text);
}

} // namespace Core
} // namespace CorvelSensorPlugin

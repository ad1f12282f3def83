#include "SensorWindow.h"

#include "plugins/IoLinkOstraGroup/settings/OstraGroupSettings.h"
#include "plugins/IoLinkOstraGroup/zarko/ZarkoWindowPart.h"
#include "plugins/framework/ComboBoxItemDelegate.h"
#include "plugins/framework/IoLinkFrame.h"
#include "plugins/framework/PluginExports.h"
#include "plugins/framework/PropertyAccess.h"
#include "plugins/framework/Sensor.h"
#include "plugins/framework/SensorWindowData.h"
#include "plugins/framework/chartwindow/Ui_SensorWindow.h"
#include "plugins/framework/iolink/IoLinkAnswer.h"
#include "plugins/framework/iolink/IoLinkBulkRun.h"
#include "plugins/framework/iolink/IoLinkConnectCheck.h"
#include "plugins/framework/iolink/IoLinkOutputByte.h"
#include "plugins/framework/iolink/IoLinkTimedProgress.h"
#include "plugins/framework/iolink/IoLinkValue.h"
#include "propertybrowser/QtProperty.h"
#include "propertybrowser/QtStringPropertyManager.h"
#include "propertybrowser/QtTreePropertyBrowser.h"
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
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <boost/property_tree/ptree.hpp>

namespace CorvelSensorPlugin {
namespace Core {

namespace {

const QString PasswordId = QStringLiteral("Password");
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
// The devices store their fractional entries (0 decimals in the tree) as whole numbers.
constexpr double DeviceScale = 1.0;

const OstraGroupFamily& family()
{
    return OstraGroupFamily::oFor(QString::fromUtf8(pcVarnholtKalvioPluginName()));
}

IoLinkSchedule groupSchedule()
{
    IoLinkSchedule schedule;
    schedule.nReadPauseMs = 20;
    schedule.nPollCount = 1;
    schedule.nFetchPauseMs = 50;
    schedule.nWritePauseMs = 100;
    schedule.dAnswerTimeoutMs = 2000.0;
    // The product name: the start-up frames, its read, 500 ms, fifteen polls 50 ms apart, 500 ms.
    schedule.nIdentityPolls = 15;
    schedule.nIdentityPauseMs = 50;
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
    : SensorWindowBase(sensor)
    , m_oFamily(family())
    , m_poUi(new Ui_SensorWindow(Ui_SensorWindow::Layout::Chart))
    , m_oSchedule(groupSchedule())
    , m_oTransport(this, [this]() { return !m_poProgress || !m_poProgress->bShown(); })
    , m_oParameters(this, this)
    , m_oCountdown(CycleStart)
{
    m_poUi->setupUi(this);
    // No chart: its tool bars and actions stay out of sight.
    m_poUi->chartToolbar->hide();
    m_poUi->outuptsComboToolBar->hide();
    for (QAction* hidden : {m_poUi->actionEnable_live_data, m_poUi->actionClear_History, m_poUi->actionPrint_chart_view,
                            m_poUi->actionExport_chart_view, m_poUi->actionPDF, m_poUi->actionRead_Thresholds}) {
        if (hidden)
            hidden->setVisible(false);
    }
    m_poUi->fileToolBar->addAction(data()->poPropertyDock->toggleViewAction());
    data()->poPropertyDock->toggleViewAction()->setIcon(QIcon(QStringLiteral(":/newPrefix/icons/Menuebaum.svg")));

    m_poPasswordManager = new QtStringPropertyManager(this);
    m_poPasswordManager->setObjectName(QStringLiteral("passwordManager"));
    m_poHexDataManager = new QtStringPropertyManager(this);
    m_poHexDataManager->setObjectName(QStringLiteral("hexDataManager"));

    m_oTreePolicy.oCounterIds = QStringList{QStringLiteral("CrashCounter")};
    m_oTreePolicy.nDoubleDecimals = 0;
    m_oTreePolicy.bSkipIncompleteNodes = true;
    m_oTreePolicy.bChoiceStrings = true;
    data()->poSendDelayTimer->setInterval(Utils::Platform::Pause::scaled(kSendDelayMs));
    vInitialiseWindow();

    // The password: digits only, 0 to 4294967295, masked; the hex data: hex digits by id.
    QtTreePropertyBrowser* browser = data()->poPropertyBrowser;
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

    m_poQueryCycle = new IoLinkQueryCycle(this, this, kPollIntervalMs, kPollMisses);
    m_poProgress = new IoLinkTimedProgress(this, m_oFamily.nProgressSteps);
    m_poConnectionStatus = new Utils::ConnectionStatus(this);
    statusBar()->addPermanentWidget(m_poConnectionStatus);
    m_poConnectionStatus->setConnected(false);
    m_poUi->sensorOperationsToolbar->setEnabled(false);
    connect(m_poUi->actionRead, &QAction::triggered, this, &SensorWindow::vReadAllFromToolbar);
    connect(m_poUi->actionSave_Settings, &QAction::triggered, this, &SensorWindow::vSaveSettings);
    connect(m_poUi->actionOpen_Settings, &QAction::triggered, this, &SensorWindow::vLoadSettings);
    if (m_oFamily.bChannelPanel) {
        ZarkoWindowPart::Hooks hooks;
        hooks.fReadParameter = [this](const QString& id) { return bReadParameter(id); };
        hooks.fPolling = [this]() { return isOnline() && !m_bConnecting; };
        hooks.fSendOutputs = [this](int value) {
            IoLinkQueryCycle::Suspension suspension(m_poQueryCycle);
            IoLinkOutputByte::bSend(&m_oTransport, m_oSchedule, value, m_oSchedule.nWritePauseMs);
        };
        m_poZarko = new ZarkoWindowPart(this, hooks);
    }
}

SensorWindow::~SensorWindow()
{
    // A poll still in the channel's queue is handed over while the window is whole.
    delete m_poQueryCycle;
}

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
}

void SensorWindow::textEdited1(QString text)
{
    m_oPasswordText = text;
}

void SensorWindow::vTextEditFinished1()
{
    // The secret stays masked in the tree; it never goes to a file or a log.
    QtProperty* password = PropertyAccess(this).poProperty(PasswordId);
    if (password && m_oPasswordText)
        m_poPasswordManager->setValue(password, *m_oPasswordText);
    m_oPasswordText.reset();
}

void SensorWindow::textEdited2(QString text)
{
    m_oHexText = text;
}

void SensorWindow::vTextEditFinished2()
{
    // An editor left without typing changes nothing.
    QtProperty* hex = PropertyAccess(this).poProperty(m_poHexDataEditor->lastPropertyId());
    if (hex && m_oHexText)
        m_poHexDataManager->setValue(hex, *m_oHexText);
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
    IoLinkQueryCycle::Suspension suspension(m_poQueryCycle);
    m_poProgress->vStart(m_bSettingsFromPc ? m_oFamily.nPcToSensorProgress : m_oFamily.nProgressSteps);
    const bool answered = IoLinkConnectCheck(this, &m_oTransport, m_oSchedule).bRun(IoLinkConnectCheck::Settings());
    bool identified = false;
    if (answered && poChannel()) {
        bSendFrame(masterCommand21(StartCommand), true);
        for (int attempt = 0; attempt < IdentifyAttempts && !identified && poChannel(); ++attempt)
            identified = bIdentifySensor();
    }
    if (!identified) {
        m_bConnecting = false;
        m_poProgress->vStop();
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
    const bool read = bTransferAll(false);
    if (m_poZarko)
        m_poZarko->vUpdateModuleRows();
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

bool SensorWindow::bTransferAll(bool write)
{
    IoLinkQueryCycle::Suspension suspension(m_poQueryCycle);
    PropertyAccess access(this);
    QStringList ids;
    for (auto it = addressMap().constBegin(); it != addressMap().constEnd(); ++it) {
        const PropertyAccess::Kind kind = access.eKind(access.poProperty(it.key()));
        const bool value = kind != PropertyAccess::Kind::None && kind != PropertyAccess::Kind::Button
                           && (!write || kind != PropertyAccess::Kind::Text);
        const bool bulk = m_poZarko ? m_poZarko->bInBulk(it.key(), write) : value;
        if (bulk && (write ? m_oParameters.bWritable(it.key()) : m_oParameters.bAddressed(it.key())))
            ids << it.key();
    }
    IoLinkBulkRun::Hooks hooks;
    hooks.fCheckConnection = [this]() { return poChannel() && oExchange().bCheckConnection(); };
    hooks.fGoOn = [this]() { return poChannel() != nullptr; };
    IoLinkExchange exchange = oExchange();
    const IoLinkBulkRun::Outcome outcome = IoLinkBulkRun(hooks).oRun(ids, [&](const QString& id) {
        QtProperty* property = access.poProperty(id);
        if (write) {
            switch (m_oParameters.eWrite(exchange, property, access.oValue(property))) {
            case IoLinkParameters::Outcome::Written: return IoLinkBulkRun::Step::Done;
            case IoLinkParameters::Outcome::Unanswered: return IoLinkBulkRun::Step::Unanswered;
            default: return IoLinkBulkRun::Step::Failed;
            }
        }
        const IoLinkFrame::Address* address = poAddress(id);
        const IoLinkAnswer::Fetched fetched = exchange.oRead(*address, false);
        if (fetched.eStatus == IoLinkAnswer::Status::Missed)
            return IoLinkBulkRun::Step::Unanswered;
        return bTakeRead(property, *address, fetched) ? IoLinkBulkRun::Step::Done : IoLinkBulkRun::Step::Failed;
    });
    if (outcome.eEnd == IoLinkBulkRun::End::Lost && isOnline()) {
        const QString text = IoLinkBulkRun::oLostText(write ? IoLinkBulkRun::Kind::Write : IoLinkBulkRun::Kind::Read,
                                                      outcome);
        m_poProgress->vStop();
        data()->poPortCombo->setCurrentIndex(0);
        data()->nPreviousPortIndex = 0;
        vGoOffline();
        Utils::Prompt::warning(this, tr("Connecting to sensor"), text);
    }
    return outcome.bCompleted();
}

void SensorWindow::vReadAllFromToolbar()
{
    m_poUi->actionRead->setChecked(false);
    m_poUi->actionWritePermanent->setChecked(true);
    if (!isOnline())
        return;
    m_poProgress->vStart(m_oFamily.nReadAllProgress);
    bTransferAll(false);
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
    if (fileName.isEmpty())
        fileName = file.askOpenFileName();
    if (fileName.isEmpty())
        return false;
    if (isOnline()
        && Utils::Prompt::information(this, tr("Open Settings"), tr("Loaded settings will override the current project"),
                                      QMessageBox::Ok | QMessageBox::Cancel) != QMessageBox::Ok)
        return false;
    const ChartSettingsFile::Outcome outcome = file.eRead(fileName);
    if (outcome == ChartSettingsFile::Outcome::Refused)
        return false;
    // A file that loads only in part changes nothing on a connected sensor.
    if (outcome == ChartSettingsFile::Outcome::Partial) {
        file.vReportPartial(isOnline());
        if (isOnline())
            return false;
    }
    data()->poSendDelayTimer->stop();
    oTakePendingChanges();
    enableTreeDataHandling(false);
    file.bApply();
    enableTreeDataHandling(true);
    const bool complete = outcome == ChartSettingsFile::Outcome::Complete;
    if (complete && isOnline() && !m_bConnecting) {
        m_bSettingsFromPc = true;
        m_poProgress->vStart(m_oFamily.nWriteAllProgress);
        bWriteAllToSensor();
        m_poProgress->vStop();
    }
    return complete;
}

void SensorWindow::vGoOffline()
{
    m_poQueryCycle->vStop();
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
    m_poUi->sensorOperationsToolbar->setEnabled(connected);
    m_poConnectionStatus->setConnected(connected);
    if (!connected)
        m_poUi->actionOpen_Settings->setEnabled(true);
    updateWindowTitle();
}

void SensorWindow::closeEvent(QCloseEvent* event)
{
    m_poQueryCycle->vDetach();
    m_poProgress->vStop();
    if (isOnline())
        vGoOffline();
    SensorWindowBase::closeEvent(event);
}

void SensorWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        m_poUi->retranslateUi(this);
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
    if (tagFetch && answer.size() == kTagInformationBytes)
        m_oTagInformation = answer;
    else if (!tagFetch && answer.size() == m_oFamily.nProcessDataBytes)
        m_oProcessData = answer;
    if (m_poZarko && !tagFetch)
        m_poZarko->vTakeProcessData(answer);
}

void SensorWindow::vQueryLost()
{
    if (!isOnline())
        return;  // one offline transition, one message
    m_poProgress->vStop();
    data()->poPortCombo->setCurrentIndex(0);
    data()->nPreviousPortIndex = 0;
    vGoOffline();
    Utils::Prompt::warning(this, tr("Connecting to sensor"),
                           tr("The sensor did not respond, please make sure it is properly connected."));
}

// ---------------------------------------------------------------------------------------------
// Edits and the write path

void SensorWindow::prepareForDelayChange(QtProperty* property, const QVariant& value)
{
    const IoLinkFrame::Address* address = property ? poAddress(property->propertyId()) : nullptr;
    if (address && address->bReadOnly)
        return;
    SensorWindowBase::prepareForDelayChange(property, value);
    if (!property || data()->bLoading)
        return;
    // The poll rests from the first edit until the write; Zarko's delay runs only connected.
    m_poQueryCycle->vStop();
    if (m_oFamily.bDelaysOnlyConnected && !isOnline())
        data()->poSendDelayTimer->stop();
}

void SensorWindow::sendDelayValue()
{
    const QList<QPair<QtProperty*, QVariant>> changes = oTakePendingChanges();
    if (!isOnline() || m_bConnecting)
        return;  // offline the edits stay in the tree
    IoLinkQueryCycle::Suspension suspension(m_poQueryCycle);
    for (const auto& change : changes) {
        IoLinkExchange exchange = oExchange();
        const IoLinkParameters::Outcome written = m_oParameters.eWrite(exchange, change.first, change.second);
        if (m_poZarko && written == IoLinkParameters::Outcome::Written)
            m_poZarko->vWritten(change.first);
        if (!isOnline())
            return;
    }
    // A write starts the poll's cycle from the top.
    m_oCountdown.vSetSelector(CycleStart);
}

bool SensorWindow::bDeviceNumber(QtProperty* property, const QVariant& value, qint64* number, QString* error)
{
    if (m_poZarko)
        return m_poZarko->bDeviceNumber(property, value, number, error);
    return IoLinkValue::bToDevice(PropertyAccess(this).eKind(property), value, DeviceScale, number, error);
}

bool SensorWindow::bDeviceRecord(QtProperty* property, const QVariant& value, QByteArray* data, QString* error)
{
    return m_poZarko && m_poZarko->bDeviceRecord(property, value, data, error);
}

bool SensorWindow::bTakeRead(QtProperty* property, const IoLinkFrame::Address& address,
                             const IoLinkAnswer::Fetched& fetched)
{
    if (m_poZarko)
        return m_poZarko->bTakeRead(m_oParameters, property, address, fetched);
    return m_oParameters.bTakePlain(property, address, fetched, DeviceScale);
}

bool SensorWindow::bReadParameter(const QString& id)
{
    QtProperty* property = PropertyAccess(this).poProperty(id);
    if (!property || !isOnline())
        return false;
    IoLinkQueryCycle::Suspension suspension(m_poQueryCycle);
    const IoLinkFrame::Address* address = poAddress(id);
    const PropertyAccess::Kind kind = PropertyAccess(this).eKind(property);
    if (!address || kind == PropertyAccess::Kind::Button || kind == PropertyAccess::Kind::None)
        return false;
    return bTakeRead(property, *address, oExchange().oRead(*address, false));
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

#include "plugins/framework/serial/SerialSensorWindow.h"
#include "plugins/framework/core/TreeHandlingGuard.h"

#include "morlix/Globals.h"
#include "morlix/SensorBasic.h"
#include "plugins/framework/ascii/AsciiAnswer.h"
#include "plugins/framework/ascii/AsciiSessionExchange.h"
#include "plugins/framework/catalogue/PluginName.h"
#include "plugins/framework/catalogue/Sensor.h"
#include "plugins/framework/catalogue/SensorCatalogue.h"
#include "plugins/framework/core/PropertyAccess.h"
#include "plugins/framework/core/SensorWindowData.h"
#include "plugins/framework/core/WindowStateFile.h"
#include "plugins/framework/serial/SerialBaudProbe.h"
#include "plugins/framework/session/DeviceSession.h"
#include "plugins/framework/settingsfile/SettingsLoadFlow.h"
#include "plugins/framework/widgets/ScrollingCentre.h"
#include "propertybrowser/QtBoolPropertyManager.h"
#include "propertybrowser/QtDoublePropertyManager.h"
#include "propertybrowser/QtEnumPropertyManager.h"
#include "propertybrowser/QtIntPropertyManager.h"
#include "propertybrowser/QtProperty.h"
#include "propertybrowser/QtTreePropertyBrowser.h"
#include "utils/ConnectionStatus.h"
#include "utils/platform/Prompt.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDebug>
#include <QDockWidget>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPointer>
#include <QStatusBar>
#include <QToolBar>
#include <algorithm>
#include <boost/property_tree/exceptions.hpp>

namespace CorvelSensorPlugin {
namespace Core {

namespace {

const char kStyleSheet[] =
    "QComboBox { border: 1px solid gray; border-radius: 3px; padding: 1px 18px 1px 3px; min-width: 6em;\n"
    "  background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #E1E1E1, stop: 0.4 #DDDDDD,\n"
    "              stop: 0.5 #D8D8D8, stop: 1.0 #D3D3D3); }\n"
    "QComboBox:on { background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #D3D3D3,\n"
    "              stop: 0.4 #D8D8D8, stop: 0.5 #DDDDDD, stop: 1.0 #E1E1E1); }\n"
    "QComboBox::drop-down { subcontrol-origin: padding; subcontrol-position: top right; width: 15px; }\n"
    "QComboBox::down-arrow { image: url(:/icons/icons/arrow_down.png); }\n"
    "QComboBox QAbstractItemView { border: 2px solid darkgray; selection-background-color: lightgray; }\n"
    "QToolBox#toolBox::tab { font: bold; color: #4FA600; min-height: 26px; }\n";

} // namespace

SerialSensorWindow::SerialSensorWindow(const Morlix::SensorBasic& sensor, QWidget* parent, const QString& pluginName)
    : SensorWindowBase(sensor, parent, pluginName)
    , m_oSensorName(QString::fromStdString(sensor.name()))
{
    setObjectName(QStringLiteral("SensorWindow"));
}

SerialSensorWindow::~SerialSensorWindow()
{
    WindowStateFile::bSave(this, oWindowStateFile());
}

void SerialSensorWindow::actionConnectSensor(int state)
{
    if (state <= 1)
        vShowOffline();
    QPointer<SerialSensorWindow> self(this);
    SensorWindowBase::actionConnectSensor(state);
    if (!self)
        return;
    if (!isOnline())
        vShowOffline();
    vShowSensorOperations();
}

void SerialSensorWindow::vAutoConnect(QString port)
{
    vShowOffline();
    QPointer<SerialSensorWindow> self(this);
    SensorWindowBase::vAutoConnect(port);
    if (!self)
        return;
    const bool followed = isOnline() && bAfterAutoConnect();
    if (!self)
        return;
    if (!followed)
        vShowOffline();
    vShowSensorOperations();
}

SerialSensorWindow* SerialSensorWindow::poCreate(const Morlix::SensorBasic& sensor, const QString& pluginName)
{
    auto* window = new SerialSensorWindow(sensor, nullptr, pluginName);
    window->vSetupSerialWindow();
    return window;
}

QString SerialSensorWindow::oStateFilePath(const QString& pluginName)
{
    return WindowStateFile::oFamilyPath(pluginName);
}

QString SerialSensorWindow::oWindowStateFile() const
{
    return m_oStateFile.isEmpty() ? oStateFilePath(oPluginName()) : m_oStateFile;
}

void SerialSensorWindow::vGiveUpLostSensor()
{
    vDisconnect();
    data()->poPortCombo->setCurrentIndex(0);
    vSetPreviousPortIndex(0);
    vShowOffline();
}

void SerialSensorWindow::vGiveUpUnreadSensor()
{
    QPointer<SerialSensorWindow> self(this);
    vGiveUpLostSensor();
    if (self)
        Utils::Prompt::critical(this, oConnectingTitle(), tr("Error connecting to sensor!"), QMessageBox::Ok);
}

SerialSensorWindow::SessionSetup SerialSensorWindow::oSessionSetup(int pollIntervalMs, int misses, int resetPauseMs)
{
    SessionSetup setup;
    setup.oCommands.fIdentity = [this](const AsciiAnswer& answer) { return eMatchIdentity(answer, nullptr); };
    // A device the search found by the binary request (it may answer no version request) is
    // identified by that request on the port it was found on.
    setup.oCommands.fOtherIdentification = [this](AsciiSessionExchange::OtherIdentification* identification) {
        return bBinaryIdentification(identification);
    };
    setup.oCommands.fCommand = [this](SessionExchange::Command command, AsciiRequest* request) {
        if (command != SessionExchange::Command::FactoryReset)
            return false;
        *request = oFactoryResetRequest();
        return true;
    };
    setup.oHooks.fShowOnline = [this](bool online) {
        if (!online)
            vGiveUpLostSensor();
    };
    setup.oHooks.fConnectionTitle = []() { return oConnectingTitle(); };
    setup.oPolicy.oConnect.nReadProgressLength = 0;
    setup.oPolicy.oConnect.nWriteProgressLength = 0;
    setup.oPolicy.oTiming.nPollIntervalMs = pollIntervalMs;
    setup.oPolicy.oTiming.nPollMisses = misses;
    setup.oPolicy.oTiming.bCheckWhenMissed = true;
    setup.oPolicy.oTiming.nResetReadPauseMs = resetPauseMs;
    setup.oPolicy.oTiming.bResetReadBackWhenDone = true;
    return setup;
}

void SerialSensorWindow::vStartSession(AsciiSessionExchange::Port port, SessionSetup setup, SessionExchange* exchange)
{
    m_poExchange = std::make_unique<AsciiSessionExchange>(std::move(port), std::move(setup.oCommands));
    m_poView = std::make_unique<WindowSessionView>(this, std::move(setup.oHooks));
    m_poSession = new DeviceSession(exchange ? exchange : m_poExchange.get(), m_poView.get(), work(), setup.oPolicy, this);
}

bool SerialSensorWindow::bWriteEverySetting(const std::function<void(const QString&, const QVariant&)>& write)
{
    // The session's write-all pauses its status poll while the family's writes run.
    TreeHandlingGuard quiet(this);
    const QPointer<SerialSensorWindow> self(this);
    m_poSession->bWriteAllThrough(oSettingIds(), [this, self, &write](const QString& id, const QVariant& value) {
        write(id, value);
        if (!self)
            return DeviceSession::Written::Closed;
        return m_bConnected ? DeviceSession::Written::Done : DeviceSession::Written::Gone;
    });
    return !self.isNull();
}

bool SerialSensorWindow::bWritePendingChanges(const std::function<void(const QString&, const QVariant&)>& write)
{
    const QList<QPair<QtProperty*, QVariant>> changes = oTakePendingChanges();
    if (!m_bConnected)
        return true;
    QList<QPair<QString, QVariant>> edits;
    for (const auto& change : changes)
        edits << qMakePair(change.first->propertyId(), change.second);
    const QPointer<SerialSensorWindow> self(this);
    // The family's write step decides what a lost sensor means (it takes the session offline);
    // the session's send pauses its status poll meanwhile.
    m_poSession->bSendEditsThrough(edits, [self, &write](const QString& id, const QVariant& value) {
        write(id, value);
        return self ? DeviceSession::Written::Done : DeviceSession::Written::Closed;
    });
    return bool(self);
}

QStringList SerialSensorWindow::oSettingIds() const
{
    const PropertyAccess tree(this);
    QStringList ids;
    for (QtProperty* property : oCollectSubProperties(data()->poRootProperty)) {
        if (PropertyAccess::bHoldsSetting(tree.eKind(property)))
            ids << property->propertyId();
    }
    return ids;
}

AsciiRequest SerialSensorWindow::oFactoryResetRequest() const
{
    return AsciiRequest::oFramed("0R", "/(.*)\\.");
}

void SerialSensorWindow::vCreateSerialForm(const QSize& size, bool framed, const char* exportDataIcon, bool separated)
{
    SerialForm form;
    form.oSize = size;
    form.bFramed = framed;
    form.pcExportDataIcon = exportDataIcon;
    form.bSeparated = separated;
    vCreateSerialForm(form);
}

void SerialSensorWindow::vCreateSerialForm(const SerialForm& form)
{
    resize(form.oSize);
    vApplyFormStyle();

    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("centralwidget"));
    auto* grid = new QGridLayout(central);
    grid->setObjectName(QStringLiteral("gridLayout"));
    m_poFormGrid = grid;
    if (form.bFramed) {
        auto* frame = new QFrame(central);
        frame->setObjectName(QStringLiteral("frame"));
        frame->setFrameShape(QFrame::StyledPanel);
        frame->setFrameShadow(QFrame::Raised);
        grid->addWidget(frame, 0, 0);
    }
    setCentralWidget(form.bScrolling ? ScrollingCentre::poWrap(this, central) : central);

    m_poOpenSettings = poFormAction("actionOpen_Settings", "file_open.svg");
    m_poSaveSettings = poFormAction("actionSave_Settings", "file_save.svg");
    m_poExportChartData = poFormAction("actionExportChartData", form.pcExportDataIcon);
    m_poExportChartData->setEnabled(false);
    m_poExportChartData->setVisible(false);
    m_poSettings = poFormAction("actionSettings", "varnholt-tool-configure.svg");
    if (form.bSupportedSensors)
        m_poSupportedSensors = poFormAction("actionSupported_sensors", "libary.svg");
    m_poDefaultSettings = poFormAction("actionDefaultSettings", "Reset.svg");
    m_poLiveData = poFormAction("actionEnable_live_data", "recorder_play.svg");
    m_poLiveData->setCheckable(true);
    m_poClearHistory = poFormAction("actionClear_History", "Verlauf_Loeschen.svg");
    m_poPrintChart = poFormAction("actionPrint_chart_view", "file_print.svg");
    m_poPrintChart->setVisible(false);
    m_poExportChart = poFormAction("actionExport_chart_view", "Export.svg");

    m_poFileBar = poFormToolBar("fileToolBar", Qt::AllToolBarAreas);
    m_poFileBar->setAutoFillBackground(false);
    m_poFileBar->setIconSize(QSize(25, 25));
    m_poFileBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    m_poFileBar->addAction(m_poOpenSettings);
    m_poFileBar->addAction(m_poSaveSettings);
    if (form.bSeparated)
        m_poFileBar->addSeparator();
    m_poFileBar->addAction(m_poExportChartData);
    m_poOperationsBar = poFormToolBar(form.pcOperationsBar, Qt::TopToolBarArea | Qt::BottomToolBarArea);
    m_poOperationsBar->addAction(m_poDefaultSettings);
    m_poOperationsBar->addAction(m_poLiveData);
    m_poChartBar = poFormToolBar("chartToolbar", Qt::AllToolBarAreas);
    m_poChartBar->setEnabled(false);
    m_poChartBar->addAction(m_poClearHistory);
    m_poChartBar->addAction(m_poPrintChart);
    m_poChartBar->addAction(m_poExportChart);
    m_poConnectionBar = poFormToolBar("connectionToolBar", Qt::TopToolBarArea | Qt::BottomToolBarArea);
    connect(m_poExportChartData, &QAction::triggered, this, &SerialSensorWindow::vExportChartData);
    connect(m_poExportChart, &QAction::triggered, this, &SerialSensorWindow::vExportDocument);
    connect(m_poPrintChart, &QAction::triggered, this, &SerialSensorWindow::vPrintDocument);

    QDockWidget* dock = data()->poPropertyDock;
    dock->setAllowedAreas(Qt::AllDockWidgetAreas);
    dock->toggleViewAction()->setIcon(QIcon(QStringLiteral(":/newPrefix/icons/Menuebaum.svg")));
}

void SerialSensorWindow::vCreateStatusBar(bool label)
{
    m_poConnectionStatus = new Utils::ConnectionStatus(this);
    statusBar()->setObjectName(QStringLiteral("statusBar"));
    statusBar()->addPermanentWidget(m_poConnectionStatus);
    if (label)
        statusBar()->addPermanentWidget(new QLabel(this));
}

QString SerialSensorWindow::oFormText(const char* text)
{
    return QCoreApplication::translate("SensorWindow", text);
}

void SerialSensorWindow::vSetData(const Utils::ValueOverTime&)
{
    m_poChartBar->setEnabled(true);
}

void SerialSensorWindow::vRetranslateSerialForm()
{
    m_poOpenSettings->setText(oFormText("Open Settings"));
    m_poOpenSettings->setStatusTip(oFormText("Open a saved sensor from file"));
    m_poSaveSettings->setText(oFormText("Save Settings"));
    m_poSaveSettings->setStatusTip(oFormText("Save sensor settings to file"));
    m_poExportChartData->setText(oFormText("Export Chart Data"));
    m_poExportChartData->setStatusTip(oFormText("Export chart data to file"));
    m_poSettings->setText(oFormText("Settings"));
    if (m_poSupportedSensors)
        m_poSupportedSensors->setText(oFormText("Supported sensors"));
    m_poDefaultSettings->setText(oFormText("DefaultSettings"));
    m_poDefaultSettings->setToolTip(oFormText("Restore sensor's default settings"));
    m_poDefaultSettings->setStatusTip(oFormText("Restore sensor's default settings"));
    m_poLiveData->setText(oFormText("Enable live data"));
    m_poLiveData->setToolTip(oFormText("Enable live data"));
    m_poClearHistory->setText(oFormText("Clear History"));
    m_poClearHistory->setToolTip(oFormText("Clear chart history"));
    m_poPrintChart->setText(oFormText("Print chart view"));
    m_poPrintChart->setToolTip(oFormText("Print current chart view"));
    m_poExportChart->setText(oFormText("Export chart view"));
    m_poExportChart->setToolTip(oFormText("Export current chart view"));
    m_poFileBar->setWindowTitle(oFormText("File Tool Bar"));
    m_poFileBar->setStatusTip(QString());
    m_poOperationsBar->setWindowTitle(oFormText("Sensor Operations Tool Bar"));
    m_poChartBar->setWindowTitle(oFormText("toolBar"));
    m_poConnectionBar->setWindowTitle(oFormText("toolBar"));
}

ChartSettingsFile::Profile SerialSensorWindow::oSettingsProfile()
{
    ChartSettingsFile::Profile profile;
    profile.oPluginId = oPluginName();
    profile.fSaved = [this](QtProperty* property) {
        return PropertyAccess::bHoldsSetting(PropertyAccess(this).eKind(property));
    };
    return profile;
}

void SerialSensorWindow::vSaveSettings()
{
    ChartSettingsFile(this, oSettingsProfile()).bSave();
}

void SerialSensorWindow::vLoadSettings()
{
    bOpenSettings(QString());
}

bool SerialSensorWindow::bOpenSettingsFile(const QString& fileName, const SettingsSteps& steps)
{
    ChartSettingsFile file(this, oSettingsProfile());
    bool applied = false;
    // Edits still waiting would overwrite the loaded values.
    const SettingsLoadFlow::Result result = SettingsLoadFlow(this, &file, [this, &steps] {
        poSendDelayTimer()->stop();
        oTakePendingChanges();
        if (steps.fDropEdits)
            steps.fDropEdits();
    }).oRun(fileName, [&steps, &applied](bool chartFilled) {
        applied = true;
        if (steps.fApplied)
            steps.fApplied(chartFilled);
    });
    if (applied && steps.fTaken)
        steps.fTaken();
    if (!applied)
        return false;
    if (!result.bWriteBack || !steps.fConnected || !steps.fConnected())
        return result.bComplete;
    const bool written = steps.fWriteBack && steps.fWriteBack();
    return written && result.bComplete;
}

void SerialSensorWindow::vSetupSerialWindow()
{
    vInitialiseWindow();
    WindowStateFile::vRestore(this, oWindowStateFile());
    setMinimumSize(800, 800);
    if (Morlix::Globals::getPresentationMode())
        vSensorUpdate(true);
}

void SerialSensorWindow::vSetupFamilyWindow()
{
    vSetupSerialWindow();
    setWindowFlags(Qt::Widget);
    if (QtTreePropertyBrowser* browser = data()->poPropertyBrowser)
        browser->setStyleSheet(QStringLiteral(" QTreeView {selection-background-color:  #00619E;}"));
}

void SerialSensorWindow::vApplyFormStyle()
{
    setContextMenuPolicy(Qt::NoContextMenu);
    setToolButtonStyle(Qt::ToolButtonIconOnly);
    setDocumentMode(false);
    setDockNestingEnabled(false);
    setStyleSheet(QLatin1String(kStyleSheet));
}

QAction* SerialSensorWindow::poFormAction(const char* name, const char* icon)
{
    auto* action = new QAction(this);
    action->setObjectName(QLatin1String(name));
    if (icon)
        action->setIcon(QIcon(QStringLiteral(":/newPrefix/icons/") + QLatin1String(icon)));
    return action;
}

QToolBar* SerialSensorWindow::poFormToolBar(const char* name, Qt::ToolBarAreas areas)
{
    auto* bar = new QToolBar(this);
    bar->setObjectName(QLatin1String(name));
    bar->setAllowedAreas(areas);
    bar->setFloatable(false);
    addToolBar(Qt::TopToolBarArea, bar);
    return bar;
}

QString SerialSensorWindow::oWindowTitle() const
{
    QString title = QString::fromStdString(sensor().name());
    if (m_bShowConnected && (m_nFirmware > 0 || !m_bFirmwareOnlyWhenKnown))
        title += m_oFirmwarePrefix + QString::number(m_nFirmware);
    title += QStringLiteral(" (") + data()->poPortCombo->currentText();
    Morlix::CommunicationInterface* channel = poChannel();
    if (m_bShowConnected && channel && channel->poPortSettings())
        title += QStringLiteral(" - Baud %1").arg(channel->poPortSettings()->nBaudRate);
    return title + QLatin1Char(')');
}

void SerialSensorWindow::vShowConnectedTitle(bool show, int firmware)
{
    m_bShowConnected = show;
    m_nFirmware = firmware;
    updateWindowTitle();
}

void SerialSensorWindow::vShowSerialOffline()
{
    m_bConnected = false;
    if (m_poLiveData)
        m_poLiveData->setChecked(false);
    if (m_poConnectionStatus)
        m_poConnectionStatus->setConnected(false);
    if (m_poOperationsBar)
        m_poOperationsBar->setEnabled(false);
    vShowConnectedTitle(false);
}

QString SerialSensorWindow::oConnectingTitle()
{
    return tr("Connecting to sensor...");
}

bool SerialSensorWindow::bIdentifySensor(AsciiSessionExchange& exchange)
{
    if (!poChannel())
        return false;
    const SessionExchange::Identity identity = exchange.eIdentify();
    if (identity == SessionExchange::Identity::Unanswered || identity == SessionExchange::Identity::Other) {
        vTellNoSensor(oConnectingTitle(), identity == SessionExchange::Identity::Other);
        return false;
    }
    return true;
}

bool SerialSensorWindow::bFinishConnect(const std::function<bool()>& steps, bool told)
{
    QPointer<SerialSensorWindow> self(this);
    if (!steps())
        return false;
    if (told) {
        Utils::Prompt::information(this, oConnectingTitle(), tr("Successfuly connected to sensor"), QMessageBox::Ok);
        if (!self)
            return false;
    }
    m_poLiveData->setChecked(true);
    return true;
}

SessionExchange::Identity SerialSensorWindow::eMatchIdentity(const AsciiAnswer& answer, int* versionDigit) const
{
    const std::string& payload = answer.payload();
    if (versionDigit)
        *versionDigit = payload.size() > 3 ? QString(QLatin1Char(payload[3])).toInt(nullptr, 16) : 0;
    return eMatchGroupAndType(answer.nFrameHex(8), answer.nFrameHex(10));
}

SessionExchange::Identity SerialSensorWindow::eMatchGroupAndType(int group, int type) const
{
    const std::vector<int>& types = sensor().type();
    if (group != sensor().group() || std::find(types.begin(), types.end(), type) == types.end())
        return SessionExchange::Identity::Other;
    return SessionExchange::Identity::Matches;
}

bool SerialSensorWindow::bBinaryIdentification(AsciiSessionExchange::OtherIdentification* identification) const
{
    if (!bOnFoundPort() || foundDevice().answer() != SerialBaudProbe::BinaryRequestDescription)
        return false;
    const QByteArray request = SerialBaudProbe::oBinaryRequest();
    // The answer of 101 bytes or more that starts with 0x24, taken once it has its first 101.
    identification->oRequest = AsciiRequest::oFixed(std::string(request.constData(), std::size_t(request.size())),
                                                    "^\\$.{100}", SerialBaudProbe::BinaryRequestWaitMs)
                                   .withoutCharacterDelay();
    identification->fRule = [this](const std::string& received) {
        Morlix::SensorBasic answer;
        if (!SerialBaudProbe::bReadBinaryAnswer(QByteArray(received.data(), int(received.size())), answer))
            return SessionExchange::Identity::Other;
        return eMatchGroupAndType(answer.group(), answer.type().empty() ? -1 : answer.type().front());
    };
    return true;
}

AsciiSessionExchange::Port
SerialSensorWindow::oExchangePort(std::function<void(Morlix::CommunicationInterface::DataFrame*)> send)
{
    AsciiSessionExchange::Port port;
    port.fSend = std::move(send);
    port.nCharacterDelayMs = sensor().characterDelay();
    port.nLineDelayMs = sensor().lineDelay();
    port.oBaudRates = sensor().baudRates();
    // A device the search found is asked at the rate it answered the search at.
    port.fBaudRates = [this]() { return oConnectBaudRates(sensor().baudRates()); };
    port.fSetBaudRate = [this](int rate) { vSetChannelBaudRate(rate); };
    return port;
}

AsciiSessionExchange::Port SerialSensorWindow::oExchangePort()
{
    return oExchangePort([this](Morlix::CommunicationInterface::DataFrame* frame) { sendDataFrame(frame, !m_bQuietRequests); });
}

AsciiAnswer SerialSensorWindow::oExchangeQuietly(AsciiSessionExchange& exchange, const AsciiRequest& request)
{
    const bool quiet = m_bQuietRequests;
    m_bQuietRequests = true;
    QPointer<SerialSensorWindow> self(this);
    const AsciiAnswer answer = exchange.oExchange(request);
    if (!self)
        return AsciiAnswer();
    m_bQuietRequests = quiet;
    return answer;
}

void SerialSensorWindow::vPreparePortSettings(Morlix::PortSettings& settings) const
{
    const std::vector<int> rates = sensor().baudRates();
    if (rates.empty()) {
        qWarning().noquote() << QStringLiteral("Catalogue entry \"%1\" lists no baud rate: %2 Bd is used.")
                                    .arg(m_oSensorName)
                                    .arg(settings.nBaudRate);
        return;
    }
    settings.nBaudRate = rates.front();
}

const SensorWindowBase::Tree* SerialSensorWindow::poTreeGuiNodes()
{
    try {
        return &sensor().propertyTreeGui();
    } catch (const boost::property_tree::ptree_bad_path& error) {
        if (!m_bTreeMissingLogged) {
            m_bTreeMissingLogged = true;
            qWarning().noquote() << QStringLiteral("Catalogue entry \"%1\": no parameter tree (%2).")
                                        .arg(m_oSensorName, QString::fromUtf8(error.what()));
        }
        return nullptr;
    }
}

void SerialSensorWindow::changeEvent(QEvent* event)
{
    const bool language = event->type() == QEvent::LanguageChange;
    if (language && data()->poPortCombo->count() > 0)
        data()->poPortCombo->setItemText(0, SensorWindowBase::tr("Offline"));
    SensorWindowBase::changeEvent(event);
    if (language && m_poFileBar)
        vRetranslateForm();
}

} // namespace Core
} // namespace CorvelSensorPlugin

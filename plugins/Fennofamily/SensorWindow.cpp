#include "SensorWindow.h"

#include "FennoCatalogue.h"
#include "FennoColourCharts.h"
#include "FennoCommands.h"
#include "morlix/SensorBasic.h"
#include "plugins/framework/ascii/AsciiSessionExchange.h"
#include "plugins/framework/catalogue/CatalogueNumbers.h"
#include "plugins/framework/catalogue/SensorCatalogue.h"
#include "plugins/framework/colour/ColourToolDock.h"
#include "plugins/framework/core/SensorWindowData.h"
#include "plugins/framework/core/WindowSessionView.h"
#include "plugins/framework/plugin/SensorInterface.h"
#include "plugins/framework/session/DeviceSession.h"
#include "plugins/framework/session/SessionWork.h"
#include "plugins/framework/widgets/ConnectionSwitchDialog.h"
#include "utils/ConnectionStatus.h"
#include "utils/charts/colour/ColorRenderer.h"
#include "utils/platform/Prompt.h"
#include "utils/thresholds/ThresholdDataManager.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDockWidget>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPointer>
#include <QSettings>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolBar>

#include <algorithm>

namespace CorvelSensorPlugin {
namespace Core {

SensorWindowBase* poCreateSensorWindow(const Morlix::SensorBasic& sensor)
{
    return new SensorWindow(sensor);
}

namespace {

const char kStateFile[] = "/corvelSettings.ini";

QString statePath()
{
    return oProgramFolder() + QLatin1String(kStateFile);
}

QIcon icon(const char* name)
{
    return QIcon(QStringLiteral(":/newPrefix/icons/") + QLatin1String(name));
}

// Tab 0 of the chart pages shows HSL, tab 1 RGB.
constexpr int kHslTab = 0;
constexpr int kRgbTab = 1;

} // namespace

SensorWindow::SensorWindow(const Morlix::SensorBasic& sensor, QWidget*)
    : SensorWindowBase(sensor, nullptr)
{
    setObjectName(QStringLiteral("SensorWindow"));
    // This family's catalogue has a form of its own.
    *m_poSensor = FennoCatalogue::oReadSensor(sensor.name());
    data()->oLanguage = m_poSensor->language();

    AsciiSessionExchange::Port port;
    port.fSend = [this](Morlix::CommunicationInterface::DataFrame* frame) { sendDataFrame(frame, true); };
    port.nCharacterDelayMs = this->sensor().characterDelay();
    port.nLineDelayMs = this->sensor().lineDelay();
    port.oBaudRates = CatalogueNumbers::baudRates(this->sensor());
    port.fSetBaudRate = [this](int rate) {
        Morlix::CommunicationInterface* channel = poChannel();
        if (!channel || !channel->poPortSettings())
            return;
        Morlix::PortSettings settings = *channel->poPortSettings();
        settings.nBaudRate = rate;
        channel->vSetPortSettings(settings);
    };
    AsciiSessionExchange::Commands commands = FennoCommands::oRegisterTable([this]() { return m_nFirmwareCode; });
    commands.fIdentity = [this](const AsciiAnswer& answer) {
        m_nFirmwareCode = FennoCommands::nFirmwareCode(answer);
        if (m_poAdvancedBar)
            m_poAdvancedBar->setVisible(m_nFirmwareCode < 19);
        if (m_nFirmwareCode < 19 && m_poCharts)
            m_poCharts->vUseOlderFirmwareLook();
        const std::vector<int>& types = this->sensor().type();
        if (answer.nFrameHex(8) != this->sensor().group()
            || std::find(types.begin(), types.end(), answer.nFrameHex(10)) == types.end())
            return SessionExchange::Identity::Other;
        return SessionExchange::Identity::Matches;
    };
    m_poExchange = std::make_unique<AsciiSessionExchange>(std::move(port), std::move(commands));

    WindowSessionView::Hooks hooks;
    hooks.fSetValue = [this](const QString& id, const QVariant& value) { m_oValues.insert(id.toInt(), value); };
    hooks.fShowOnline = [this](bool online) {
        if (!online) {
            vShowOffline();
            data()->poPortCombo->setCurrentIndex(0);
        }
    };
    hooks.fConnectionTitle = []() { return tr("Connecting to sensor..."); };
    m_poView = std::make_unique<WindowSessionView>(this, std::move(hooks));
    SessionPolicy policy;
    policy.oConnect.nReadProgressLength = 0;
    policy.oConnect.nWriteProgressLength = 0;
    policy.oWrite.nSendDelayMs = 500;
    m_poSession = new DeviceSession(m_poExchange.get(), m_poView.get(), work(), policy, this);
    vConnectThrough(m_poSession);

    vCreateForm();
    vInitialiseWindow();

    QSettings state(statePath(), QSettings::IniFormat);
    const int expert = state.value(objectName() + QStringLiteral("/expert_graphs"), QStringLiteral("0")).toInt();
    m_poAdvancedMode->setChecked(expert != 0);
    restoreState(state.value(objectName() + QStringLiteral("/state")).toByteArray());
    m_poAdvancedBar->hide();
    vShowOffline();
}

SensorWindow::~SensorWindow()
{
    QSettings state(statePath(), QSettings::IniFormat);
    state.setValue(objectName() + QStringLiteral("/geometry"), saveGeometry());
    state.setValue(objectName() + QStringLiteral("/state"), saveState());
}

void SensorWindow::vCreateForm()
{
    resize(772, 494);
    setContextMenuPolicy(Qt::NoContextMenu);
    setToolButtonStyle(Qt::ToolButtonIconOnly);

    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("centralwidget"));
    auto* grid = new QGridLayout(central);
    grid->setObjectName(QStringLiteral("gridLayout"));
    m_poChartSelector = new QTabWidget(central);
    m_poChartSelector->setObjectName(QStringLiteral("chartSelector"));
    m_poChartSelector->setUsesScrollButtons(false);
    m_poChartSelector->setDocumentMode(true);
    m_poChartSelector->setMinimumWidth(470);
    auto* hsl = new QWidget(m_poChartSelector);
    hsl->setObjectName(QStringLiteral("hslSimpleTab"));
    auto* rgb = new QWidget(m_poChartSelector);
    rgb->setObjectName(QStringLiteral("rgbTab"));
    m_poChartSelector->addTab(hsl, QString());
    m_poChartSelector->addTab(rgb, QString());
    m_poChartSelector->setTabEnabled(kHslTab, false);
    m_poChartSelector->setTabEnabled(kRgbTab, true);
    m_poChartSelector->setCurrentIndex(kRgbTab);
    grid->addWidget(m_poChartSelector, 0, 0);
    setCentralWidget(central);
    m_poCharts = new FennoColourCharts(m_poChartSelector);
    m_poThresholds = std::make_unique<Utils::ThresholdDataManager>();
    m_poThresholds->setOutputs(3);

    const auto bar = [this](const char* name, Qt::ToolBarAreas areas) {
        auto* toolBar = new QToolBar(this);
        toolBar->setObjectName(QLatin1String(name));
        toolBar->setAllowedAreas(areas);
        toolBar->setFloatable(false);
        addToolBar(Qt::TopToolBarArea, toolBar);
        return toolBar;
    };
    m_poFileBar = bar("fileToolBar", Qt::AllToolBarAreas);
    m_poOperationsBar = bar("sensorOperationsToolbar1", Qt::TopToolBarArea | Qt::BottomToolBarArea);
    m_poChartBar = bar("chartToolbar", Qt::AllToolBarAreas);
    m_poChartBar->setEnabled(false);
    bar("connectionToolBar", Qt::TopToolBarArea | Qt::BottomToolBarArea);
    m_poAdvancedBar = bar("advancedToolbar", Qt::AllToolBarAreas);

    m_poLiveDataAction = new QAction(icon("recorder_play.svg"), QString(), this);
    m_poLiveDataAction->setObjectName(QStringLiteral("actionEnable_live_data"));
    m_poLiveDataAction->setCheckable(true);
    m_poOperationsBar->addAction(m_poLiveDataAction);
    m_poOutputCombo = new QComboBox(this);
    m_poOutputCombo->setObjectName(QStringLiteral("outputSelection"));
    m_poOutputCombo->addItems({QString(), QString(), QString()});
    m_poOperationsBar->addWidget(m_poOutputCombo);
    auto* gap = new QLabel(this);
    gap->setFixedWidth(10);
    m_poOperationsBar->addWidget(gap);
    m_poOperationsBar->setEnabled(false);

    m_poAdvancedMode = new QCheckBox(this);
    m_poAdvancedMode->setObjectName(QStringLiteral("advancedMode"));
    m_poAdvancedBar->addWidget(m_poAdvancedMode);
    connect(m_poAdvancedMode, &QCheckBox::stateChanged, this, [this](int on) {
        QSettings state(statePath(), QSettings::IniFormat);
        state.setValue(objectName() + QStringLiteral("/expert_graphs"), on ? 1 : 0);
    });

    QDockWidget* dock = data()->poPropertyDock;
    dock->setAllowedAreas(Qt::AllDockWidgetAreas);
    dock->toggleViewAction()->setIcon(icon("Menuebaum.svg"));
    m_poFileBar->addAction(dock->toggleViewAction());
    // The swatch of the colour measured, black and disabled until a sensor is connected.
    m_poColourDock = new ColourToolDock(this, m_poFileBar, true);
    m_poColourDock->vShowColour(QColor(0, 0, 0, 255));
    m_poColourDock->poRenderer()->setEnabled(false);

    m_poConnectionStatus = new Utils::ConnectionStatus(this);
    statusBar()->addPermanentWidget(m_poConnectionStatus);
    statusBar()->addPermanentWidget(new QLabel(this));
    vRetranslate();
}

void SensorWindow::vRetranslate()
{
    m_poChartSelector->setTabText(kHslTab, tr("HSL"));
    m_poChartSelector->setTabText(kRgbTab, tr("RGB"));
    m_poFileBar->setWindowTitle(tr("File Tool Bar"));
    m_poOperationsBar->setWindowTitle(tr("Sensor Operations Tool Bar"));
    m_poLiveDataAction->setText(tr("Enable live data"));
    m_poLiveDataAction->setToolTip(tr("Enable live data"));
    for (int i = 0; i < m_poOutputCombo->count(); ++i)
        m_poOutputCombo->setItemText(i, tr("Output %1").arg(i + 1));
    m_poAdvancedMode->setText(tr("Advanced mode"));
    m_poCharts->vRetranslate();
    m_poColourDock->vRetranslate();
}

void SensorWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange && m_poChartSelector)
        vRetranslate();
    SensorWindowBase::changeEvent(event);
}

void SensorWindow::vSensorUpdate(QVariant on)
{
    SensorWindowBase::vSensorUpdate(on);
    m_poColourDock->setVisible(!on.toBool());
}

QString SensorWindow::oWindowTitle() const
{
    QString title = QString::fromStdString(sensor().name());
    if (m_bShowBaud && m_nFirmwareCode > 0)
        title += QStringLiteral(" fw: %1").arg(m_nFirmwareCode);
    title += QStringLiteral(" (") + data()->poPortCombo->currentText();
    Morlix::CommunicationInterface* channel = poChannel();
    if (m_bShowBaud && channel && channel->poPortSettings())
        title += QStringLiteral(" - Baud %1").arg(channel->poPortSettings()->nBaudRate);
    return title + QLatin1Char(')');
}

void SensorWindow::vPreparePortSettings(Morlix::PortSettings& settings) const
{
    CatalogueNumbers::bApplyFirstBaudRate(sensor(), settings);
}

// ---------------------------------------------------------------------------------------------
// Connection

int SensorWindow::nChooseConnectionDirection()
{
    const int direction = nAskConnectionDirection();
    if (direction != 2)
        return direction == 1 ? 1 : 0;
    return Utils::Prompt::information(this, tr("Kalvio"), tr("Sensor settings will be overwritten with the ones from PC"),
                                      QMessageBox::Ok | QMessageBox::Cancel)
                   == QMessageBox::Ok
               ? 2
               : 0;
}

void SensorWindow::actionConnectSensor(int state)
{
    if (state <= 1)
        vShowOffline();
    SensorWindowBase::actionConnectSensor(state);
    if (!isOnline())
        vShowOffline();
    m_poOperationsBar->setEnabled(m_bConnected);
}

void SensorWindow::vAutoConnect(QString port)
{
    vShowOffline();
    QPointer<SensorWindow> self(this);
    SensorWindowBase::vAutoConnect(port);
    if (!self)
        return;
    if (isOnline())
        bAfterConnect(false, false);
    else
        vShowOffline();
    m_poOperationsBar->setEnabled(m_bConnected);
}

bool SensorWindow::bConnectSensor()
{
    return bConnectToSensor();
}

bool SensorWindow::bConnectToSensor()
{
    if (!poChannel())
        return false;
    const SessionExchange::Identity identity = m_poExchange->eIdentify();
    if (identity == SessionExchange::Identity::Unanswered) {
        m_bConnected = false;
        Utils::Prompt::critical(this, tr("Connecting to sensor..."),
                                tr("The sensor did not respond, please make sure it is properly connected to the "
                                   "selected port and try again"),
                                QMessageBox::Ok);
        return false;
    }
    if (identity == SessionExchange::Identity::Other) {
        m_bConnected = false;
        Utils::Prompt::warning(this, tr("Connecting to sensor..."),
                               tr("The connected sensor does not match currently selected sensor, please try again "
                                  "with the proper sensor"),
                               QMessageBox::Ok);
        return false;
    }
    return true;
}

bool SensorWindow::bReadAllFromSensor()
{
    return bAfterConnect(false, true);
}

bool SensorWindow::bWriteAllToSensor()
{
    return bAfterConnect(true, true);
}

bool SensorWindow::bAfterConnect(bool writing, bool told)
{
    QPointer<SensorWindow> self(this);
    m_bConnected = true;
    m_bShowBaud = true;
    updateWindowTitle();
    switchToFyrnMode(false);
    if (writing)
        writeAllProperties();
    else
        readAllProperties();
    if (!self || !m_bConnected || !isOnline())
        return false;
    m_poConnectionStatus->setConnected(true);
    if (told) {
        Utils::Prompt::information(this, tr("Connecting to sensor..."), tr("Successfuly connected to sensor"),
                                   QMessageBox::Ok);
        if (!self)
            return false;
    }
    m_poLiveDataAction->setChecked(true);
    if (writing)
        m_poOutputCombo->setCurrentIndex(0);
    m_poChartSelector->setEnabled(true);
    m_poOperationsBar->setEnabled(true);
    m_poCharts->setEnabled(true);
    m_poColourDock->poRenderer()->setEnabled(true);
    return true;
}

void SensorWindow::vShowOffline()
{
    m_bConnected = false;
    m_bShowBaud = false;
    m_nFirmwareCode = 20;
    if (m_poLiveDataAction)
        m_poLiveDataAction->setChecked(false);
    if (m_poConnectionStatus)
        m_poConnectionStatus->setConnected(false);
    if (m_poOperationsBar)
        m_poOperationsBar->setEnabled(false);
    if (m_poCharts)
        m_poCharts->setEnabled(false);
    if (m_poColourDock)
        m_poColourDock->poRenderer()->setEnabled(false);
    updateWindowTitle();
}

void SensorWindow::switchToFyrnMode(bool on)
{
    // The outcome is not looked at: a sensor without the mode simply stays as it is.
    m_poExchange->oExchange(FennoCommands::oFyrnMode(on));
}

void SensorWindow::readAllProperties()
{
    QStringList steps{QStringLiteral("expert")};
    for (const char* output : {"1", "2", "3"})
        steps << QStringLiteral("pins%1").arg(output) << QStringLiteral("delays%1").arg(output)
              << QStringLiteral("impulse%1").arg(output);
    steps << QStringLiteral("light") << QStringLiteral("mode") << QStringLiteral("filter");
    const SessionBulkRun::Outcome outcome = m_poSession->oRunSteps(SessionBulkRun::Kind::Read, steps, [this](const QString& step) {
        const char output = step.isEmpty() ? '1' : step.at(step.size() - 1).toLatin1();
        bool done = false;
        if (step == QLatin1String("expert"))
            done = bReadExpertMenu();
        else if (step.startsWith(QLatin1String("pins")))
            done = bReadPinConfiguration(output);
        else if (step.startsWith(QLatin1String("delays")))
            done = bReadSwitchingDelays(output);
        else if (step.startsWith(QLatin1String("impulse")))
            done = bReadImpulseLength(output);
        else if (step == QLatin1String("light"))
            done = bReadSenderLight();
        else if (step == QLatin1String("mode"))
            done = bReadOperationMode();
        else
            done = bReadFilter();
        return done ? SessionBulkRun::Step::Done : SessionBulkRun::Step::Unanswered;
    });
    m_poSession->bReport(SessionBulkRun::Kind::Read, outcome);
}

void SensorWindow::writeAllProperties()
{
    // The single-value registers the window holds a value for, in entry order.
    const AsciiSessionExchange::Commands table = FennoCommands::oRegisterTable([this]() { return m_nFirmwareCode; });
    QStringList steps;
    for (auto it = m_oValues.constBegin(); it != m_oValues.constEnd(); ++it) {
        QString problem;
        AsciiRequest request;
        if (table.fWrite(QString::number(it.key()), it.value(), &request, &problem))
            steps << QString::number(it.key());
    }
    const SessionBulkRun::Outcome outcome = m_poSession->oRunSteps(SessionBulkRun::Kind::Write, steps, [this](const QString& id) {
        const SessionExchange::Reply reply = m_poExchange->oWrite(id, m_oValues.value(id.toInt()));
        if (reply.bDone())
            return SessionBulkRun::Step::Done;
        return reply.eResult == SessionExchange::Result::Unanswered ? SessionBulkRun::Step::Unanswered
                                                                     : SessionBulkRun::Step::Failed;
    });
    if (!m_poSession->bReport(SessionBulkRun::Kind::Write, outcome))
        m_bConnected = isOnline();
}

// ---------------------------------------------------------------------------------------------
// Register operations

bool SensorWindow::bReadEntry(int entry)
{
    const SessionExchange::Reply reply = m_poExchange->oRead(QString::number(entry));
    if (!reply.bDone())
        return false;
    m_oValues.insert(entry, reply.oValue);
    return true;
}

bool SensorWindow::bWriteEntry(int entry, const QVariant& value)
{
    if (m_poSession->eWrite(QString::number(entry), value) != DeviceSession::Written::Done)
        return false;
    m_oValues.insert(entry, value);
    return true;
}

bool SensorWindow::bReadExpertMenu()
{
    return bReadEntry(FennoCommands::ExpertMenu);
}

bool SensorWindow::bReadPinConfiguration(char output)
{
    const AsciiAnswer answer = m_poExchange->oExchange(FennoCommands::oReadPinConfiguration(output));
    if (!answer.bValid())
        return false;
    int digits[5];
    for (int i = 0; i < 5; ++i) {
        digits[i] = FennoCommands::nDecimalAt(answer.payload(), std::size_t(6 + i));
        if (digits[i] < 0)
            return false;
    }
    const int k = output - '1';
    if (digits[1] != 0) {
        m_oValues.insert(FennoCommands::PinFunction1 + k, digits[1] + 3);
        m_oValues.insert(FennoCommands::InputMode, digits[4]);
    } else {
        m_oValues.insert(FennoCommands::PinFunction1 + k, digits[0]);
        m_oValues.insert(FennoCommands::NoNc1 + k, digits[3]);
        m_oValues.insert(FennoCommands::NpnPnp1 + k, digits[2]);
    }
    return true;
}

bool SensorWindow::bReadSwitchingDelays(char output)
{
    const int k = output - '1';
    const std::vector<AsciiAnswer> answers = m_poExchange->oExchange(
        {FennoCommands::oReadSwitchingDelay(true, output), FennoCommands::oReadSwitchingDelay(false, output)});
    bool both = true;
    for (int i = 0; i < 2; ++i) {
        const int value = answers[std::size_t(i)].bValid() ? FennoCommands::nHexAt(answers[std::size_t(i)].payload(), 7, 4) : -1;
        if (value < 0) {
            both = false;
            continue;
        }
        m_oValues.insert((i == 0 ? FennoCommands::OnDelay1 : FennoCommands::OffDelay1) + k, value);
    }
    return both;
}

bool SensorWindow::bReadImpulseLength(char output)
{
    return bReadEntry(FennoCommands::Impulse1 + (output - '1'));
}

bool SensorWindow::bReadSenderLight()
{
    return bReadEntry(FennoCommands::SenderLight);
}

bool SensorWindow::bReadFilter()
{
    return bReadEntry(FennoCommands::Filter);
}

void SensorWindow::vSetModeTabs(int sensorCode)
{
    if (m_nFirmwareCode < 19) {
        m_poChartSelector->setTabEnabled(kHslTab, true);
        m_poChartSelector->setTabEnabled(kRgbTab, true);
        return;
    }
    m_poChartSelector->setTabEnabled(kHslTab, false);
    m_poChartSelector->setTabEnabled(kRgbTab, false);
    const int tab = sensorCode == 0 ? kHslTab : kRgbTab;
    m_poChartSelector->setTabEnabled(tab, true);
    m_poChartSelector->setCurrentIndex(tab);
}

bool SensorWindow::bReadOperationMode()
{
    const AsciiAnswer answer = m_poExchange->oExchange(FennoCommands::oReadOperationMode());
    const int code = answer.bValid() ? FennoCommands::nHexAt(answer.payload(), 5, 1) : -1;
    const int item = FennoCommands::nModeItem(code, m_nFirmwareCode);
    if (code < 0 || item < 0)
        return false;
    vSetModeTabs(code);
    m_oValues.insert(FennoCommands::OperationMode, item);
    m_nOperationMode = item;
    return true;
}

bool SensorWindow::bWriteExpertMenu(int on)
{
    return bWriteEntry(FennoCommands::ExpertMenu, on ? 1 : 0);
}

bool SensorWindow::bWritePinConfiguration(char output, int function, int inputFunction, int npnPnp, int noNc,
                                          int inputMode)
{
    const AsciiAnswer answer = m_poExchange->oExchange(
        FennoCommands::oWritePinConfiguration(output, function, inputFunction, npnPnp, noNc, inputMode));
    return answer.bValid();
}

bool SensorWindow::bWriteSwitchingDelay(bool on, char output, double value)
{
    return bWriteEntry((on ? FennoCommands::OnDelay1 : FennoCommands::OffDelay1) + (output - '1'), value);
}

bool SensorWindow::bWriteImpulseLength(char output, double value)
{
    return bWriteEntry(FennoCommands::Impulse1 + (output - '1'), value);
}

bool SensorWindow::bWriteSenderLight(int value)
{
    return bWriteEntry(FennoCommands::SenderLight, value);
}

bool SensorWindow::bWriteOperationMode(int mode)
{
    m_nOperationMode = mode;
    const int code = FennoCommands::nModeCode(mode, m_nFirmwareCode);
    if (m_nFirmwareCode > 18)
        vSetModeTabs(code);
    if (!bWriteEntry(FennoCommands::OperationMode, mode))
        return false;
    if (m_nFirmwareCode <= 18)
        m_poAdvancedMode->setChecked(mode != 0);
    return true;
}

bool SensorWindow::bWriteFilter(int value)
{
    return bWriteEntry(FennoCommands::Filter, value);
}

} // namespace Core
} // namespace CorvelSensorPlugin

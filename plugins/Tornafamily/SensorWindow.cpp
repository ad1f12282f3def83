#include "plugins/Tornafamily/SensorWindow.h"

#include "plugins/framework-alt/catalogue/SecondBuildEntry.h"
#include "plugins/framework/catalogue/CatalogueNumbers.h"
#include "plugins/framework/catalogue/Sensor.h"
#include "plugins/framework/core/SensorWindowData.h"
#include "plugins/framework/core/WindowSessionView.h"
#include "plugins/framework/nfc/NfcReaderChannel.h"
#include "plugins/framework/nfc/NfcSessionExchange.h"
#include "plugins/framework/plugin/SensorInterface.h"
#include "plugins/framework/session/DeviceSession.h"
#include "plugins/framework/session/SessionPolicy.h"
#include "plugins/framework/session/SessionWork.h"
#include "utils/ConnectionStatus.h"

#include <QAction>
#include <QComboBox>
#include <QDockWidget>
#include <QEvent>
#include <QGridLayout>
#include <QFrame>
#include <QIcon>
#include <QLabel>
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

} // namespace

SensorWindow::SensorWindow(const Morlix::SensorBasic& sensor, QWidget* parent)
    : SensorWindowBase(sensor, parent)
{
    setObjectName(QStringLiteral("SensorWindow"));

    NfcReaderChannel::Port port;
    port.fSend = [this](Morlix::CommunicationInterface::DataFrame* frame) { sendDataFrame(frame, true); };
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
    exchangeHooks.fTagWaitCancelled = [this]() { return work() && work()->bStopRequested(); };
    m_poExchange = std::make_unique<NfcSessionExchange>(m_poReader.get(), std::move(entry), std::move(exchangeHooks));

    WindowSessionView::Hooks viewHooks;
    viewHooks.fShowOnline = [this](bool online) {
        vShowOnline(online);
        if (!online)
            data()->poPortCombo->setCurrentIndex(0);
    };
    viewHooks.fTakeLiveData = [this](const QVariant& level) { vShowSignal(level); };
    viewHooks.fConnectionTitle = []() { return tr("Connecting to sensor..."); };
    m_poView = std::make_unique<WindowSessionView>(this, std::move(viewHooks));

    SessionPolicy policy;
    // The exchange's identification makes its own passes and tag wait.
    policy.oConnect.nAttempts = 1;
    policy.oConnect.nIdentifyAttempts = 1;
    policy.oConnect.nReadProgressLength = 0;
    policy.oConnect.nWriteProgressLength = 0;
    policy.oTiming.nPollIntervalMs = kPollIntervalMs;
    policy.oTiming.nPollMisses = kPollMisses;
    m_poSession = new DeviceSession(m_poExchange.get(), m_poView.get(), work(), policy, this);
    vConnectThrough(m_poSession);

    vCreateForm();
    vInitialiseWindow();
    vShowOnline(false);
}

SensorWindow::~SensorWindow() = default;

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

    for (const char* name : kActionNames) {
        auto* action = new QAction(this);
        action->setObjectName(QLatin1String(name));
        m_oActions << action;
    }
    poAction("actionRead_Mode")->setCheckable(true);
    poAction("actionWrite_Mode")->setCheckable(true);
    poAction("actionRead_Mode")->setChecked(true);
    connect(poAction("actionRead_Mode"), &QAction::toggled, this,
            [this](bool on) { poAction("actionWrite_Mode")->setChecked(!on); });
    connect(poAction("actionWrite_Mode"), &QAction::toggled, this,
            [this](bool on) { poAction("actionRead_Mode")->setChecked(!on); });

    const auto bar = [this](const char* name) {
        auto* toolBar = new QToolBar(this);
        toolBar->setObjectName(QLatin1String(name));
        toolBar->setFloatable(false);
        addToolBar(Qt::TopToolBarArea, toolBar);
        return toolBar;
    };
    m_poFileBar = bar("fileToolBar");
    m_poFileBar->addAction(poAction("actionOpen_Settings"));
    m_poFileBar->addAction(poAction("actionSave_Settings"));
    m_poFileBar->addAction(data()->poPropertyDock->toggleViewAction());
    m_poOperationsBar = bar("sensorOperationsToolbar");
    m_poOperationsBar->addAction(poAction("actionRead_Mode"));
    m_poOperationsBar->addAction(poAction("actionWrite_Mode"));
    bar("connectionToolBar");
    m_poSignalBar = bar("signalStrenght");
    m_poSignalBar->addAction(poAction("actionOutput_1"));

    m_poWiringDock = new QDockWidget(this);
    m_poWiringDock->setObjectName(QStringLiteral("wiringDock"));
    auto* diagram = new QLabel(m_poWiringDock);
    diagram->setAlignment(Qt::AlignCenter);
    m_poWiringDock->setWidget(diagram);
    addDockWidget(Qt::BottomDockWidgetArea, m_poWiringDock);

    statusBar()->setObjectName(QStringLiteral("statusBar"));
    m_poConnectionStatus = new Utils::ConnectionStatus(this);
    statusBar()->addPermanentWidget(m_poConnectionStatus);
    vRetranslate();
}

void SensorWindow::vRetranslate()
{
    m_poWiringDock->setWindowTitle(tr("Connection diagram"));
    m_poFileBar->setWindowTitle(tr("File Tool Bar"));
    m_poOperationsBar->setWindowTitle(tr("Sensor Operations Tool Bar"));
    m_poSignalBar->setWindowTitle(tr("Signal strength"));
    poAction("actionSave_Settings")->setText(tr("Save Settings"));
    poAction("actionOpen_Settings")->setText(tr("Open Settings"));
    poAction("actionRead_Mode")->setText(tr("Read mode"));
    poAction("actionWrite_Mode")->setText(tr("Write mode"));
    poAction("actionOutput_1")->setText(tr("Signal strength"));
}

void SensorWindow::vShowOnline(bool online)
{
    m_bConnected = online;
    m_oSignal.vReset();
    m_oSignalIcon = online ? QString() : TornaSignalLevel::oNoTagIcon();
    poAction("actionOutput_1")->setIcon(QIcon(TornaSignalLevel::oNoTagIcon()));
    m_poOperationsBar->setEnabled(online);
    m_poSignalBar->setEnabled(online);
    m_poConnectionStatus->setConnected(online);
}

void SensorWindow::vShowSignal(const QVariant& level)
{
    const QString icon = m_oSignal.oTake(level);
    if (icon.isEmpty())
        return;
    m_oSignalIcon = icon;
    poAction("actionOutput_1")->setIcon(QIcon(icon));
}

bool SensorWindow::bConnectSensor()
{
    if (!poChannel())
        return false;
    return m_poSession->bFindDevice();
}

bool SensorWindow::bReadAllFromSensor()
{
    m_poSession->vSetLiveData(true);
    return true;
}

bool SensorWindow::bWriteAllToSensor()
{
    m_poSession->vSetLiveData(true);
    return true;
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
    if (event->type() == QEvent::LanguageChange && m_poWiringDock)
        vRetranslate();
    SensorWindowBase::changeEvent(event);
}

const SensorWindowBase::Tree* SensorWindow::poTreeGuiNodes()
{
    return SecondBuildEntry::poPropertyTreeGui(sensor());
}

} // namespace Core
} // namespace CorvelSensorPlugin

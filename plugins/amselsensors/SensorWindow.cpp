#include "plugins/amselsensors/SensorWindow.h"

#include "plugins/amselsensors/catalogue/SensorList.h"
#include "plugins/amselsensors/protocol/AmselOperations.h"
#include "plugins/framework/core/SensorWindowData.h"
#include "plugins/framework/core/WindowSessionView.h"
#include "plugins/framework/register/RegisterSessionExchange.h"
#include "plugins/framework/session/DeviceSession.h"
#include "plugins/framework/session/SessionPolicy.h"
#include "morlix/CommunicationInterface.h"
#include "morlix/PortSettings.h"
#include "utils/platform/Pause.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QToolBar>
#include <QWidget>
#include <algorithm>

namespace CorvelSensorPlugin {
namespace Core {

SensorWindowBase* poCreateSensorWindow(const Morlix::SensorBasic& sensor)
{
    return new AmselSensorPlugin::Core::SensorWindow(sensor);
}

} // namespace Core
} // namespace CorvelSensorPlugin

namespace AmselSensorPlugin {
namespace Core {

using CorvelSensorPlugin::Core::DeviceSession;
using CorvelSensorPlugin::Core::RegisterSessionExchange;
using CorvelSensorPlugin::Core::SessionExchange;
using CorvelSensorPlugin::Core::SessionPolicy;
using CorvelSensorPlugin::Core::WindowSessionView;

namespace {

// The id of the read-all: every register in one "/W".
const char kAllRegisters[] = "registers";
// The id of the output mode's write.
const char kOutputMode[] = "outputMode";
// The pause before the output mode changes and before the output is chosen after a read-all.
constexpr int kModePauseMs = 300;

} // namespace

SensorWindow::SensorWindow(const Morlix::SensorBasic& sensor, QWidget* parent)
    : SensorWindowBase(sensor, parent)
    , m_oEntry(oReadSensor(sensor.name()))
    , m_oDecoder(m_oEntry.oTraits())
{
    setObjectName(QStringLiteral("SensorWindow"));
    const AmselTraits traits = m_oEntry.oTraits();

    RegisterSessionExchange::Commands commands;
    commands.oIdentify = AmselOperations::oIdentify(traits);
    commands.fIdentity = [this](const RegisterSessionExchange::Replies& replies) {
        return eIdentity(replies.at(0).nValue(0x31), replies.at(1).nValue(0x30));
    };
    commands.fRead = [traits](const QString& id, RegisterSessionExchange::Read* read) {
        if (id != QLatin1String(kAllRegisters))
            return false;
        read->oRequests = AmselOperations::oReadAll(traits);
        return true;
    };
    commands.fWrite = [traits](const QString& id, const QVariant& value, RegisterSessionExchange::Requests* requests,
                               QString*) {
        if (id != QLatin1String(kOutputMode))
            return false;
        *requests = AmselOperations::oWriteOutputMode(traits, value.toInt());
        return true;
    };
    m_poExchange = std::make_unique<RegisterSessionExchange>(
        [this](Morlix::CommunicationInterface::DataFrame* frame) { sendDataFrame(frame, true); }, std::move(commands));

    WindowSessionView::Hooks viewHooks;
    viewHooks.fReadIds = []() { return QStringList{QLatin1String(kAllRegisters)}; };
    viewHooks.fSetValue = [this](const QString&, const QVariant& value) { vTake(value.toString()); };
    viewHooks.fShowOnline = [this](bool online) {
        vShowOnline(online);
        if (!online)
            data()->poPortCombo->setCurrentIndex(0);
    };
    viewHooks.fConnectionTitle = []() { return tr("Connecting to sensor..."); };
    m_poView = std::make_unique<WindowSessionView>(this, std::move(viewHooks));

    SessionPolicy policy;
    // One frame identifies the sensor; an answer from another sensor is not asked again.
    policy.oConnect.nAttempts = 1;
    policy.oConnect.nIdentifyAttempts = 1;
    policy.oConnect.bOffersPcToSensor = false;
    m_poSession = new DeviceSession(m_poExchange.get(), m_poView.get(), work(), policy, this);
    vConnectThrough(m_poSession);

    setCentralWidget(new QWidget(this));
    m_poOperationsBar = new QToolBar(this);
    m_poOperationsBar->setObjectName(QStringLiteral("sensorOperationsToolbar"));
    addToolBar(Qt::TopToolBarArea, m_poOperationsBar);
    m_poFastModeBox = new QCheckBox(m_poOperationsBar);
    m_poFastModeBox->setObjectName(QStringLiteral("fastModeBox"));
    m_poOperationsBar->addWidget(m_poFastModeBox);
    connect(m_poFastModeBox, &QCheckBox::clicked, this, &SensorWindow::setCheckBoxState);
    vRetranslate();
    vInitialiseWindow();
    vShowOnline(false);
}

SensorWindow::~SensorWindow() = default;

SessionExchange::Identity SensorWindow::eIdentity(int group, int type) const
{
    if (group < 0 || group != m_oEntry.group() || type < 0)
        return SessionExchange::Identity::Other;
    const std::vector<int>& types = m_oEntry.type();
    return std::find(types.begin(), types.end(), type) != types.end() ? SessionExchange::Identity::Matches
                                                                       : SessionExchange::Identity::Other;
}

void SensorWindow::vTake(const QString& reply)
{
    const AmselRegisterDecoder::Values values = m_oDecoder.oDecode(reply);
    if (values.oOutputMode)
        m_nOutputMode = *values.oOutputMode;
    if (values.oDelayMs)
        m_nDelayMs = *values.oDelayMs;
    if (values.oDelayOn)
        m_bDelayOn = *values.oDelayOn != 0;
}

void SensorWindow::vShowOnline(bool online)
{
    m_bConnected = online;
    m_poOperationsBar->setEnabled(online);
    if (!online)
        m_poFastModeBox->setChecked(false);
    updateWindowTitle();
}

void SensorWindow::vRetranslate()
{
    m_poOperationsBar->setWindowTitle(tr("Sensor Operations Tool Bar"));
    m_poFastModeBox->setText(tr("Mode faster without led display"));
}

void SensorWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange && m_poFastModeBox)
        vRetranslate();
    SensorWindowBase::changeEvent(event);
}

bool SensorWindow::bWriteOutputMode(int mode)
{
    Utils::Platform::Pause::sleep(kModePauseMs);
    if (!m_poExchange->oWrite(QLatin1String(kOutputMode), mode).bDone())
        return false;
    m_nOutputMode = mode;
    return true;
}

void SensorWindow::setCheckBoxState(bool checked)
{
    bWriteOutputMode(checked ? 2 : 1);
}

void SensorWindow::vLeavingDevice()
{
    if (m_bConnected && m_nOutputMode != 0)
        bWriteOutputMode(0);
    vShowOnline(false);
}

QString SensorWindow::oWindowTitle() const
{
    const QString port = data()->poPortCombo->currentText();
    const Morlix::CommunicationInterface* channel = poChannel();
    Morlix::PortSettings* settings = channel ? const_cast<Morlix::CommunicationInterface*>(channel)->poPortSettings() : nullptr;
    if (!m_bConnected || !settings)
        return SensorWindowBase::oWindowTitle();
    return QStringLiteral("%1 (%2 - Baud %3)").arg(QString::fromStdString(m_oEntry.name()), port).arg(settings->nBaudRate);
}

void SensorWindow::vPreparePortSettings(Morlix::PortSettings& settings) const
{
    const SensorData& model = m_oEntry.data();
    settings.nBaudRate = model.baudrate;
    settings.nCharacterDelay = model.chardelay;
    settings.nLineDelay = model.linedelay;
    settings.nConnectionType = kRegisterConnectionType;
}

const SensorWindow::Tree* SensorWindow::poTreeGuiNodes()
{
    return nullptr;
}

bool SensorWindow::bConnectSensor()
{
    if (!poChannel())
        return false;
    return m_poSession->bFindDevice();
}

bool SensorWindow::bReadAllFromSensor()
{
    if (!m_poSession->bReadAll())
        return false;
    Utils::Platform::Pause::sleep(kModePauseMs);
    const bool fast = !m_bDelayOn;
    m_poFastModeBox->setChecked(fast);
    return bWriteOutputMode(fast ? 2 : 0);
}

} // namespace Core
} // namespace AmselSensorPlugin

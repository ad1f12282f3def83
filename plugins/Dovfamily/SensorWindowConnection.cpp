// Dov's window: the connection to the sensor, its identification, going offline and coming back.
#include "SensorWindow.h"

#include "DovBusyOverlay.h"
#include "DovChart.h"
#include "DovCommand.h"
#include "DovDispatcher.h"
#include "DovTreeReader.h"
#include "DovTreeWriter.h"
#include "DovLaserEntries.h"
#include "DovMeasurementSettings.h"
#include "DovMeasurement.h"
#include "DovUserIo.h"
#include "DovLiveData.h"
#include "DovLog.h"
#include "DovOutputLamps.h"
#include "DovNetworkSettings.h"
#include "DovSettingsFile.h"
#include "DovPacket.h"
#include "DovRateTable.h"
#include "DovSessionExchange.h"
#include "DovStreamWatch.h"
#include "DovTolkLimits.h"
#include "plugins/framework/core/WindowStateFile.h"
#include "plugins/framework/core/WindowSessionView.h"
#include "plugins/framework/session/DeviceSession.h"
#include "plugins/framework/session/SessionWork.h"
#include "plugins/framework/catalogue/CatalogueNumbers.h"
#include "plugins/framework/core/PropertyAccess.h"
#include "plugins/framework/catalogue/SensorCatalogue.h"
#include "plugins/framework/plugin/SensorInterface.h"
#include "plugins/framework/core/TreeHandlingGuard.h"
#include "propertybrowser/QtBrowserItem.h"
#include "propertybrowser/QtDoublePropertyManager.h"
#include "propertybrowser/QtEnumPropertyManager.h"
#include "propertybrowser/QtGroupPropertyManager.h"
#include "propertybrowser/QtProperty.h"
#include "propertybrowser/QtStringPropertyManager.h"
#include "propertybrowser/QtTreePropertyBrowser.h"
#include "morlix/Globals.h"
#include "utils/ConnectionStatus.h"
#include "utils/charts/ValueOverTime.h"
#include "utils/charts/thresholdwidgets/ThresholdWindowWidget.h"
#include "utils/charts/generic/GenericChart.h"
#include "utils/platform/Pause.h"
#include "utils/platform/Prompt.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDebug>
#include <QDockWidget>
#include <QEvent>
#include <QFile>
#include <QHostAddress>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>

namespace CorvelSensorPlugin {
namespace Core {

// ---------------------------------------------------------------------------------------------
// Connection

QString SensorWindow::oAddressFromPortInfo(const QString& portInfo)
{
    const int equals = portInfo.indexOf(QLatin1Char('='));
    const int semicolon = portInfo.indexOf(QLatin1Char(';'));
    if (equals >= 0 && semicolon > equals)
        return portInfo.mid(equals + 1, semicolon - equals - 1);
    if (equals >= 0)
        return portInfo.mid(equals + 1);
    if (semicolon >= 0)
        return portInfo.left(semicolon);
    return portInfo;
}

bool SensorWindow::bIsIpv4(const QString& address)
{
    QHostAddress host;
    if (!host.setAddress(address) || host.protocol() != QAbstractSocket::IPv4Protocol)
        return false;
    // Only the dotted form of four decimal numbers counts ("10.1" or "0x7f.1" are refused).
    const QStringList parts = address.split(QLatin1Char('.'));
    if (parts.size() != 4)
        return false;
    for (const QString& part : parts) {
        bool ok = false;
        const int number = part.toInt(&ok, 10);
        if (!ok || part.isEmpty() || part.size() > 3 || number < 0 || number > 255)
            return false;
    }
    return true;
}

void SensorWindow::vPreparePortSettings(Morlix::PortSettings& settings) const
{
    const std::vector<int> bauds = CatalogueNumbers::baudRates(sensor());
    if (!bauds.empty())
        settings.nBaudRate = bauds.front();
    settings.nConnectionType = 1;  // the network channel, also where the window runs without its interface
    settings.oIpAddress = settings.oPortName.toStdString();
    settings.nTcpPort = kTcpPort;
}

void SensorWindow::vSetupChannel()
{
    // A new connection: nothing buffered of an earlier one belongs to its stream.
    m_poLive->vResetStream();
    const QString address = m_poIpEdit->text();
    emit vComPortSelected(address);
    Morlix::CommunicationInterface* channel = poChannel();
    if (!channel)
        return;
    Morlix::PortSettings settings = *channel->poPortSettings();
    settings.oPortName = address;
    settings.oIpAddress = address.toStdString();
    settings.nTcpPort = kTcpPort;
    channel->vSetPortSettings(settings);
    channel->bOpenConnection();
    m_poStream->vFollowChannel();
}

bool SensorWindow::bConnectToSensor()
{
    for (int attempt = 0; attempt < 2 && !work()->bStopRequested(); ++attempt) {
        vSetupChannel();
        if (bProbeOnce())
            return true;
    }
    return false;
}

bool SensorWindow::bProbeOnce()
{
    Morlix::CommunicationInterface* channel = poChannel();
    if (!channel)
        return false;
    Morlix::PortSettings settings = *channel->poPortSettings();
    const std::vector<int> bauds = CatalogueNumbers::baudRates(sensor());
    if (!bauds.empty())
        settings.nBaudRate = bauds.front();
    channel->vSetPortSettings(settings);

    std::string answer;
    if (!bSendProbe(&answer))
        return false;
    switch (m_eModel) {
    case DovModel::Tesk: {
        const QByteArray packet(answer.data(), int(answer.size()));
        if (!DovPacket::bIsMeasurement(packet))
            return false;
        vIdentifyTesk(packet);
        // A settings file is opened while the sensor is disconnected only.
        m_poOpenAction->setEnabled(false);
        return true;
    }
    case DovModel::Tolk:
        // The probe expects no answer: only the status read shows that a sensor is there.
        if (!bReadTolkStatus())
            return false;
        break;
    case DovModel::Dov:
        break;
    }
    vUpdateTitle();
    return true;
}

bool SensorWindow::bSendProbe(std::string* answer)
{
    if (!poChannel())
        return false;
    Morlix::CommunicationInterface::DataFrame frame(1);
    Morlix::CommunicationInterface::DataSequence& probe = frame.front();
    probe.nCharDelay = sensor().characterDelay();
    probe.nPostSendPause = 0;
    switch (m_eModel) {
    case DovModel::Tesk:
        probe.oRequest = "get /peak ";
        probe.oExpectedAnswer = DovPollCycle::kTeskPeakPattern;
        probe.dTimeout = kTeskProbeTimeoutMs;
        break;
    case DovModel::Tolk:
        probe.oRequest = std::string("\x14\x02", 2);
        probe.dTimeout = dTimeoutFor(2, DovCommand::kAnswerAllowanceMs);
        break;
    case DovModel::Dov:
        probe.oExpectedAnswer = DovPollCycle::kDovPeakPattern;
        probe.dTimeout = dTimeoutFor(0, DovCommand::kAnswerAllowanceMs);
        break;
    }
    QPointer<SensorWindow> self(this);
    sendDataFrame(&frame, m_poOverlay->bShowsRequestWaiter());
    if (!self || probe.nResult != 1)
        return false;
    *answer = probe.oAnswer;
    return true;
}

bool SensorWindow::bSensorAnswers()
{
    std::string answer;
    if (!bSendProbe(&answer))
        return false;
    switch (m_eModel) {
    case DovModel::Tesk:
        return DovPacket::bIsMeasurement(QByteArray(answer.data(), int(answer.size())));
    case DovModel::Tolk:
        return bReadTolkStatus();
    case DovModel::Dov:
        break;
    }
    return true;
}

bool SensorWindow::bReadTolkStatus()
{
    Morlix::CommunicationInterface::DataFrame frame(1);
    Morlix::CommunicationInterface::DataSequence& status = frame.front();
    status.oRequest = std::string(1, '\x1D');
    status.oExpectedAnswer = DovPollCycle::kTolkStatusPattern;
    status.dTimeout = dTimeoutFor(0, 0.0);
    status.nCharDelay = sensor().characterDelay();
    status.nPostSendPause = 0;
    m_poTolkLimits->vWantStatus();
    sendDataFrame(&frame, m_poOverlay->bShowsRequestWaiter());
    const QByteArray packet(status.oAnswer.data(), int(status.oAnswer.size()));
    return status.nResult == 1 && DovPacket::bIsTolkStatus(packet);
}

void SensorWindow::vIdentifyTesk(const QByteArray& packet)
{
    PropertyAccess tree(this);
    const QString firmware = DovPacket::oFirmware(packet);
    {
        TreeHandlingGuard quiet(this);
        if (QtProperty* item = tree.poProperty(QStringLiteral("Firmware")))
            tree.vSetValue(item, firmware);
    }
    m_oIdentity.vTake(packet);

    const QStringList newGroups = {QStringLiteral("EthernetOutNEW"), QStringLiteral("TimingExposureSettingsNEW"),
                                   QStringLiteral("DeviceSettingsNEW")};
    tree.vShow(newGroups, false);
    if (!m_oIdentity.bVariantOne()) {
        tree.vShow({QStringLiteral("DeviceSettings"), QStringLiteral("MeasuringRateRuno")}, true);
        tree.vShow({QStringLiteral("MeasuringRateRuna"), QStringLiteral("MaxExposureTime")}, false);
        tree.vShow(QStringLiteral("ProtectiveDisc"), m_oIdentity.firmwareMinor() >= 50);
    } else if (!m_oIdentity.bExtendedNetwork()) {
        tree.vShow({QStringLiteral("DeviceSettings"), QStringLiteral("ProtectiveDisc"),
                    QStringLiteral("MaxExposureTime"), QStringLiteral("MeasuringRateRuna")},
                   true);
        tree.vShow(QStringLiteral("MeasuringRateRuno"), false);
    } else {
        tree.vShow(newGroups, true);
    }
    vUpdateTitle();
    bStopMeasurement();
    if (!m_bPcToSensor) {
        m_poTreeReader->vReadSequence(
            DovReaders::oReadAll(m_oIdentity.hardwareVariant(), m_oIdentity.bExtendedNetwork()));
        m_poChart->chart()->updateChart(true);
        m_poTreeWriter->vUpdateMarks(1);
    }
    if (m_poChart->acquisitionMode() == DovChart::PeakLine)
        m_poChart->vChangeIntensityTimeline(1);
}

void SensorWindow::vSetConnectedState()
{
    m_bConnected = true;
    vSetOnline(true);
    vUpdateTitle();
    connectionStatus()->setConnected(true);
    m_poConnectButton->setText(tr("Disconnect"));
    m_poConnectButton->setEnabled(true);
    m_poReadAction->setEnabled(true);
    m_poChartBar->setEnabled(true);
    m_poNetworkButton->setEnabled(true);
    m_poChart->chart()->setEnabled(true);
    {
        const QSignalBlocker quiet(m_poLiveDataAction);
        m_poLiveDataAction->setChecked(true);
    }
    m_poOverlay->vHideRequestWaiters();
    m_poLive->vSetLive(true);
    m_poLive->vStartConnection();
    m_poTolkLimits->vWantStatus();
    m_poStream->vConnected();
    enableStatusChecking(true);
}

void SensorWindow::vDisconnectSensor()
{
    enableStatusChecking(false);
    m_poNetworkButton->setEnabled(false);
    if (poChannel())
        bStopMeasurement();
    m_bConnected = false;
    m_poSession->vDisconnect();
    if (m_poDispatcher)
        m_poDispatcher->vDropPending();
    setDefaultTreeValues();
    connectionStatus()->setConnected(false);
    {
        const QSignalBlocker quiet(m_poLiveDataAction);
        m_poLiveDataAction->setChecked(false);
    }
    vDisconnect();
    // Offline the window names its catalogue sensor again, not the product last connected.
    m_oIdentity.vForgetProduct();
    vUpdateTitle();
    m_poConnectButton->setText(tr("Connect"));
    m_poChart->chart()->updateChart(false);
    m_poReadAction->setEnabled(false);
    m_poChartBar->setEnabled(false);
    m_poOpenAction->setEnabled(true);
    m_poOverlay->vHideRequestWaiters();
    if (Morlix::CommunicationInterface* channel = poChannel())
        channel->vCloseConnection();
    // The next connection is to the sensor as it is after its restart.
    m_bSensorRestarting = false;
}

void SensorWindow::actionConnectSensor()
{
    if (connectionStatus()->isConnected()) {
        m_poOperationsBar->setEnabled(false);
        m_poConnectButton->setEnabled(true);
        vDisconnectSensor();
        return;
    }
    const QString address = m_poIpEdit->text().trimmed();
    if (!bIsIpv4(address)) {
        Utils::Prompt::critical(this, tr("Connecting to sensor"),
                                tr("\"%1\" is not an IPv4 address. Please enter the sensor's address as four "
                                   "numbers separated by dots, for example 192.168.0.225.")
                                    .arg(address));
        return;
    }
    m_poIpEdit->setText(address);
    m_poConnectButton->setEnabled(false);
    QPointer<SensorWindow> self(this);
    bConnectThroughSession(false);
    if (!self)
        return;
    m_poConnectButton->setEnabled(true);
    m_bPcToSensor = false;
}

SessionView::Direction SensorWindow::eChooseDirection()
{
    QPointer<SensorWindow> self(this);
    const int direction = nAskConnectionDirection();
    if (!self || (direction != 1 && direction != 2))
        return SessionView::Direction::Cancelled;
    if (direction == 1)
        return SessionView::Direction::SensorToPc;
    const bool overwrite = Utils::Prompt::information(this, tr("Kalvio"),
                                                      tr("Sensor settings will be overwritten with the ones from PC"),
                                                      QMessageBox::Ok | QMessageBox::Cancel) == QMessageBox::Ok;
    return self && overwrite ? SessionView::Direction::PcToSensor : SessionView::Direction::Cancelled;
}

bool SensorWindow::bConnectThroughSession(bool automatic)
{
    QPointer<SensorWindow> self(this);
    m_bAutoConnecting = automatic;
    m_bDeviceFound = false;
    // The user's connect asks for the direction; the automatic one reads.
    if (automatic)
        m_poSession->bAutoConnect();
    else
        m_poSession->bConnect();
    return self && m_bDeviceFound;
}

void SensorWindow::vAfterConnect()
{
    QPointer<SensorWindow> self(this);
    QSettings state(oStatePath(), QSettings::IniFormat);
    state.setValue(oDefaultAddressKey(), m_poIpEdit->text());
    if (!m_bPcToSensor)
        return;
    const QStringList failed = m_poTreeWriter->oWriteAll();
    // A write-all stopped by a close has been told by the session.
    if (self && !failed.isEmpty() && !work()->bStopRequested())
        Utils::Prompt::critical(this, tr("Connecting to sensor"),
                                tr("These settings could not be written to the sensor: %1")
                                    .arg(failed.join(QLatin1String(", "))));
    // The sensor's own identity is read, not written.
    if (self)
        m_poTreeReader->vReadSequence(DovReaders::oDeviceInformation());
}

void SensorWindow::vAfterAutoConnect()
{
    QPointer<SensorWindow> self(this);
    m_poTreeReader->vReadSequence(DovReaders::oReadUserIoAfterAutoConnect());
    if (self)
        m_poTreeWriter->vUpdateMarks(m_poChart->nSelectedOutput());
}

void SensorWindow::vAutoConnect(QString portInfo)
{
    const QString address = oAddressFromPortInfo(portInfo);
    if (!bIsIpv4(address)) {
        qWarning() << "Automatic connection refused: no IPv4 address in" << portInfo;
        Utils::Prompt::critical(this, tr("Connecting to sensor"),
                                tr("The sensor found reported no usable IPv4 address (\"%1\").").arg(address));
        return;
    }
    m_bPcToSensor = false;
    vDisconnectSensor();
    m_poIpEdit->setText(address);
    emit vComPortSelected(address);
    bConnectThroughSession(true);
}

bool SensorWindow::bOpenSettings(QString fileName)
{
    m_poChart->chart()->updateChart(false);
    const bool read = m_poSettingsFile->bOpen(fileName);
    m_poChart->chart()->updateChart(true);
    return read;
}

void SensorWindow::prepareForDelayChange(QtProperty* property, const QVariant& value)
{
    m_poDispatcher->vPropertyChanged(property, value);
}

void SensorWindow::refreshAllProp()
{
    if (!m_bConnected)
        return;
    m_poReadAllTimer->start();
    m_poOverlay->vShow(m_poChart->acquisitionMode() == DovChart::PeakLine ? 150 : 100);
}

void SensorWindow::refreshDataTimer()
{
    if (!m_bConnected)
        return;
    m_poTreeReader->vReadSequence(
        DovReaders::oReadAll(m_oIdentity.hardwareVariant(), m_oIdentity.bExtendedNetwork()));
    m_poOverlay->vHideRequestWaiters();
}

} // namespace Core
} // namespace CorvelSensorPlugin

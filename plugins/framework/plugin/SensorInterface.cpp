#include "plugins/framework/plugin/SensorInterface.h"

#include "morlix/CommunicationInterface.h"
#include "morlix/SensorBasic.h"
#include "plugins/framework/catalogue/Sensor.h"
#include "plugins/framework/core/SensorWindowBase.h"
#include "plugins/framework/core/SensorWindowData.h"
#include "plugins/framework/session/SessionWork.h"

#include <QDebug>
#include <QMdiSubWindow>

namespace CorvelSensorPlugin {
namespace Core {

SensorInterface::SensorInterface(const Morlix::SensorBasic& sensor, QMdiSubWindow* subWindow, int connectionType,
                                 WindowFactory makeWindow)
    : m_nConnectionType(connectionType)
{
    m_poWindow = makeWindow ? makeWindow(sensor) : nullptr;
    if (m_poWindow) {
        if (subWindow)
            subWindow->setWidget(m_poWindow);
        m_poWindow->resize(800, 500);
        m_poWindow->show();
        connect(m_poWindow, &SensorWindowBase::vSendData, this, &SensorInterface::vSendDataBytes);
        vConnectPortSelection(true);
        connect(m_poWindow, &SensorWindowBase::vAboutToClose, this, &SensorInterface::vAboutToClose);
    }
    m_bConnected = false;
}

SensorInterface::~SensorInterface()
{
    emit vUnregisterPlugin(this);
    if (m_poWindow) {
        // A window still waiting for a frame is released once the frame has finished.
        if (m_poWindow->isBusy())
            m_poWindow->vDeleteWhenIdle();
        else
            delete m_poWindow;
    }
}

int SensorInterface::nConnectionTypeFor(const QString& communicationType)
{
    return communicationType == QLatin1String("TCPIP") ? 1 : 0;
}

void SensorInterface::vSetPluginNames(const QString& name, const QString& group)
{
    m_oPluginName = name;
    m_oPluginGroup = group;
}

QString SensorInterface::oPluginName()
{
    return m_oPluginName;
}

QString SensorInterface::oPluginGroup()
{
    return m_oPluginGroup;
}

QList<QVariant> SensorInterface::oPluginInfoList()
{
    return QList<QVariant>();
}

SensorWindowBase* SensorInterface::poWindow() const
{
    return m_poWindow;
}

bool SensorInterface::isConnected() const
{
    return m_bConnected;
}

const Morlix::PortSettings& SensorInterface::activeSettings() const
{
    return m_oActiveSettings;
}

void SensorInterface::vConnectPortSelection(bool on)
{
    if (!m_poWindow)
        return;
    if (on)
        connect(m_poWindow, &SensorWindowBase::vComPortSelected, this, &SensorInterface::vComPortChanged);
    else
        disconnect(m_poWindow, &SensorWindowBase::vComPortSelected, this, &SensorInterface::vComPortChanged);
}

void SensorInterface::vComPortListChanged()
{
}

void SensorInterface::vReleaseChannel()
{
    emit vUnregisterConnection(this);
    m_poChannel = nullptr;
    if (m_poWindow)
        m_poWindow->vSetChannel(nullptr);
    m_bConnected = false;
}

void SensorInterface::vComPortChanged(QString port)
{
    if (port.isEmpty()) {
        if (m_bConnected) {
            vReleaseChannel();
            m_oActiveSettings.vInit();
            m_oSecondSettings.vInit();
        }
        return;
    }
    if (port == m_oActiveSettings.oPortName)
        return;
    if (m_bConnected)
        vReleaseChannel();
    m_bConnected = false;

    m_oActiveSettings.vInit();
    m_oSecondSettings.vInit();
    m_oActiveSettings.oPortName = port;
    m_oSecondSettings.oPortName = port;
    if (m_poWindow) {
        m_oActiveSettings.nCharacterDelay = m_poWindow->sensor().characterDelay();
        m_oActiveSettings.nLineDelay = m_poWindow->sensor().lineDelay();
    }
    m_oActiveSettings.nConnectionType = m_nConnectionType;
    if (m_poWindow)
        m_poWindow->vPreparePortSettings(m_oActiveSettings);

    m_poChannel = nullptr;
    emit vRegisterConnection(m_oActiveSettings, &m_poChannel, this);
    if (m_poChannel) {
        m_bConnected = true;
        if (m_poWindow)
            m_poWindow->vSetChannel(m_poChannel);
    }
}

void SensorInterface::vUpdate(const QVariant& value)
{
    if (m_poWindow)
        m_poWindow->vSensorUpdate(value);
}

void SensorInterface::vSendDataBytes(QString text)
{
    if (m_poChannel)
        m_poChannel->sendData(text.toLatin1().toStdString());
}

void SensorInterface::vReceivedData(QString)
{
}

void SensorInterface::receivedData(std::string)
{
}

void SensorInterface::vAvailablePortsUpdated(const QStringList& ports)
{
    if (!m_poWindow)
        return;
    vConnectPortSelection(false);
    QStringList list = ports;
    if (m_bConnected) {
        qDebug() << "Port in use kept in the list:" << m_oActiveSettings.oPortName;
        list.append(m_oActiveSettings.oPortName);
    }
    m_poWindow->updateComPortList(list);
    vConnectPortSelection(true);
}

void SensorInterface::vActionOpen(const QString& path)
{
    if (m_poWindow)
        m_poWindow->vOpenSettingsFile(path);
}

void SensorInterface::vActionExit(const QString& reason)
{
    if (!m_poWindow)
        return;
    if (reason == QLatin1String("ended"))
        m_poWindow->work()->vStopWithoutAsking();
    m_poWindow->close();
}

void SensorInterface::setWindowActive(bool active)
{
    if (m_poWindow)
        m_poWindow->vWindowActivated(active);
}

void SensorInterface::vAboutToClose()
{
    // The program deletes the channel when the connection is given up: forget it here and in the
    // window, so that nothing is sent through a deleted channel afterwards.
    vReleaseChannel();
    m_oActiveSettings.vInit();
    m_oSecondSettings.vInit();
}

void SensorInterface::vAutoConnect(const QString& port)
{
    if (m_poWindow)
        m_poWindow->vAutoConnect(port);
}

void SensorInterface::vSetCompleteNameDescription(const QString& str)
{
    if (m_poWindow)
        m_poWindow->data()->oCompleteName = str;
}

void SensorInterface::setSensorName(const QString& name)
{
    m_oSensorName = name;
}

QString SensorInterface::getSensorName()
{
    return m_oSensorName;
}

} // namespace Core
} // namespace CorvelSensorPlugin

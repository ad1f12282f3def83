#pragma once

#include "morlix/PluginInterface.h"
#include "morlix/PortSettings.h"

#include <QPointer>
#include <QString>
#include <string>

class QMdiSubWindow;

namespace Morlix {
class CommunicationInterface;
class SensorBasic;
}

namespace CorvelSensorPlugin {
namespace Core {

class SensorWindowBase;

// Creates the family's own sensor window; every family plug-in defines it once, inside itself.
SensorWindowBase* poCreateSensorWindow(const Morlix::SensorBasic& sensor);
// What makes a plug-in's window (poCreateSensorWindow of that plug-in).
using WindowFactory = SensorWindowBase* (*)(const Morlix::SensorBasic& sensor);

// The plug-in instance the program creates for one sensor: owns the family's sensor window,
// puts it into the program's sub-window, passes the program's calls on to it and asks the
// program for a channel whenever the window's port choice changes.
class SensorInterface : public Morlix::PluginInterface
{
    Q_OBJECT
public:
    // connectionType is the port settings' connection type of the family's channels (see
    // nConnectionTypeFor): 0 serial, 1 TCP/IP. makeWindow makes the window; its default is taken
    // where the instance is made, so a plug-in's instance opens that plug-in's own window (the
    // framework, one library for every plug-in, defines none).
    SensorInterface(const Morlix::SensorBasic& sensor, QMdiSubWindow* subWindow, int connectionType = 0,
                    WindowFactory makeWindow = &poCreateSensorWindow);
    ~SensorInterface() override;

    // The connection type for a plug-in's communication-type export: "TCPIP" asks for TCP/IP
    // channels (1), anything else for serial ones (0).
    static int nConnectionTypeFor(const QString& communicationType);
    int nConnectionType() const { return m_nConnectionType; }
    // The name and group the plug-in's instances give (by default the framework's own).
    void vSetPluginNames(const QString& name, const QString& group);

    QString oPluginName() override;
    QString oPluginGroup() override;
    QList<QVariant> oPluginInfoList() override;

    SensorWindowBase* poWindow() const;
    bool isConnected() const;
    const Morlix::PortSettings& activeSettings() const;

public slots:
    void vComPortListChanged();
    void vComPortChanged(QString port);
    void vUpdate(const QVariant& value) override;
    void vSendDataBytes(QString text);
    void vReceivedData(QString text);
    void vAvailablePortsUpdated(const QStringList& ports) override;
    void vActionOpen(const QString& path) override;
    void vActionExit(const QString& reason) override;
    void setWindowActive(bool active) override;
    void vAboutToClose();
    void vAutoConnect(const QString& port) override;
    void vSetCompleteNameDescription(const QString& str) override;
    void setSensorName(const QString& name) override;
    QString getSensorName() override;

private slots:
    void receivedData(std::string data);

private:
    void vReleaseChannel();
    void vConnectPortSelection(bool connect);

    bool m_bConnected = false;
    int m_nConnectionType = 0;
    QString m_oPluginName = QStringLiteral("CorvelSensorPlugin");
    QString m_oPluginGroup = QStringLiteral("CorvelSensors");
    QPointer<SensorWindowBase> m_poWindow;
    Morlix::PortSettings m_oActiveSettings;
    Morlix::PortSettings m_oSecondSettings;
    Morlix::CommunicationInterface* m_poChannel = nullptr;
    QString m_oSensorName;
};

} // namespace Core
} // namespace CorvelSensorPlugin

#pragma once

#include "morlix/MorlixGlobal.h"
#include "morlix/PortSettings.h"
#include "morlix/SensorBasic.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace Morlix {

class CommunicationInterface;

// Base of the object a plug-in creates for one opened sensor. The order of the virtual
// operations is part of the contract between the program and the plug-ins.
class MORLIX_EXPORT PluginInterface : public QObject
{
    Q_OBJECT
public:
    PluginInterface() = default;
    ~PluginInterface() override = default;

    virtual QString oPluginName() = 0;
    virtual QString oPluginGroup() = 0;
    virtual QList<QVariant> oPluginInfoList() = 0;

public slots:
    virtual void vSensorListUpdated(const QList<Morlix::SensorBasic>& sensors);
    virtual void vAvailablePortsUpdated(const QStringList& ports) = 0;
    virtual void vActionOpen(const QString& path);
    virtual void vAutoConnect(const QString& port);
    virtual void vSetCompleteNameDescription(const QString& text);
    virtual void vUpdate(const QVariant& value);
    // The program closes the plug-in's windows: reason "options" when the user closes the
    // program, "ended" when the system ends it (nobody is there to answer a question then).
    virtual void vActionExit(const QString& reason);
    virtual void vActionExport(const QString& text);
    virtual void setWindowActive(bool active);
    virtual void setSensorName(const QString& name);
    virtual QString getSensorName();

signals:
    void vRegisterPlugin(Morlix::PluginInterface* plugin);
    void vUnregisterPlugin(Morlix::PluginInterface* plugin);
    void vRegisterConnection(Morlix::PortSettings settings, Morlix::CommunicationInterface** channel,
                             Morlix::PluginInterface* plugin);
    void vUnregisterConnection(Morlix::PluginInterface* plugin);
    void vSetOptions(QString key, QVariant value);
};

} // namespace Morlix

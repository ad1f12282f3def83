#pragma once

#include "morlix/MorlixGlobal.h"
#include "morlix/PluginExports.h"

#include <QString>
#include <list>

class QWidget;

namespace Morlix {

class PluginDescriptorPrivate;
class PluginInterface;
class PluginManager;
class SensorBasic;

// One plug-in library: its identity, its loaded handle and its services.
// Only the plug-in manager makes descriptors; everyone else holds pointers.
class MORLIX_EXPORT PluginDescriptor
{
public:
    ~PluginDescriptor();
    PluginDescriptor(const PluginDescriptor&) = delete;
    PluginDescriptor& operator=(const PluginDescriptor&) = delete;

    QString oName() const;
    QString oProtocolType() const;
    QString oVersion() const;
    QString oDescription() const;
    QString oFilePath() const;
    bool bIsLoaded() const;

    void vSetFilePath(const QString& path);
    void vSetPluginSpace(QWidget* space);

    bool bLoadPlugin();
    bool bUnloadPlugin();

    // A new instance for the sensor inside a new sub-window; null when none is made.
    PluginInterface* poCreateInstance(const SensorBasic& sensor);
    // The plug-in's serial probe, resolved anew on every call; null when there is none.
    ScanFunction scanFunction() const;
    // The plug-in's catalogue of sensors; empty without a vSensorMap export.
    std::list<SensorBasic> oSensorList() const;

private:
    friend class PluginManager;
    PluginDescriptor();
    bool bCheckForSymbols(const QString& path);

    PluginDescriptorPrivate* d;
};

} // namespace Morlix

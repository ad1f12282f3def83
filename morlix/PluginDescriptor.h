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
    // Why a plug-in library did not load, or cannot be used as loaded.
    enum class LoadFailure {
        None,
        NotLoadable,    // the file is missing, unreadable or not a shared library
        NotAPlugin,     // a library that exports none of the plug-in entry points
        MissingSymbol,  // a plug-in entry point is missing (named in the text)
        EmptyName,      // the name export gives no name: loaded, but never found by name
        Duplicate,      // a plug-in of the same name and version is loaded already
        NoInstance      // the plug-in's factory made no instance
    };

    ~PluginDescriptor();
    PluginDescriptor(const PluginDescriptor&) = delete;
    PluginDescriptor& operator=(const PluginDescriptor&) = delete;

    QString oName() const;
    QString oProtocolType() const;
    QString oVersion() const;
    QString oDescription() const;
    QString oFilePath() const;
    bool bIsLoaded() const;
    // The reason of the last failure (None when there is none) and its text for the user.
    LoadFailure eLoadFailure() const;
    QString oLoadError() const;

    void vSetFilePath(const QString& path);
    void vSetPluginSpace(QWidget* space);

    bool bLoadPlugin();
    bool bUnloadPlugin();

    // A new instance for the sensor inside a new sub-window; null when none is made.
    PluginInterface* poCreateInstance(const SensorBasic& sensor);
    // The plug-in's serial probe, resolved anew on every call; null when there is none.
    ScanFunction scanFunction() const;
    // The plug-in's catalogue of sensors; empty without a vSensorMap export. The first call after
    // vReadSensorListAhead() takes the list read then (when the language is still the same).
    std::list<SensorBasic> oSensorList() const;
    // Starts reading the plug-in's catalogue on a worker thread, so that the reading goes on while
    // further plug-ins load and the window is made; the next oSensorList() waits for it, or reads
    // the catalogue itself when no worker has begun yet.
    void vReadSensorListAhead();
    // Makes the workers' pool of vReadSensorListAhead() on the calling thread, which owns it from
    // then on (the pool is a QObject): called on the program's thread before the plug-ins are
    // loaded on another.
    static void vPrepareReadAhead();

private:
    friend class PluginManager;
    PluginDescriptor();
    // Opens the descriptor's library handle for the path (the one handle of the descriptor) and
    // checks the name and version exports; a failure is kept as the reason.
    bool bCheckForSymbols(const QString& path);
    void vSetLoadFailure(LoadFailure failure, const QString& text);
    // Waits for a catalogue read that a worker is doing, or drops it when none has begun.
    void vSettleReadAhead() const;

    PluginDescriptorPrivate* d;
};

} // namespace Morlix

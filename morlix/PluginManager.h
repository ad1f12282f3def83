#pragma once

#include "morlix/MorlixGlobal.h"
#include "morlix/PluginCollection.h"

#include <QMessageBox>
#include <QStringList>
#include <functional>
#include <future>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

class QWidget;

namespace Morlix {

class PluginDescriptor;
class PluginInterface;
class SensorBasic;

// Finds, loads and installs plug-in libraries and offers their services. It owns every
// descriptor it makes; the descriptors it keeps live as long as the manager.
class MORLIX_EXPORT PluginManager
{
public:
    // Shows a message box; the program routes it through its prompt service.
    typedef std::function<QMessageBox::StandardButton(QMessageBox::Icon icon, const QString& title,
                                                      const QString& text, QMessageBox::StandardButtons buttons)>
        MessageHandler;

    PluginManager();
    virtual ~PluginManager();
    PluginManager(const PluginManager&) = delete;
    PluginManager& operator=(const PluginManager&) = delete;

    void vSetPluginsSpace(QWidget* space);
    void vSetPluginsPaths(const QStringList& paths);
    // As vSetPluginsPaths, but the folders are searched and their plug-ins loaded on a thread of
    // their own while the caller goes on; every other call of the manager waits until that is
    // done. The plug-ins' space and the message handler are set before.
    void vLoadPluginsAhead(const QStringList& paths);
    QStringList oPluginsPaths() const;
    void vRefreshPluginList();
    bool bInstallPlugin(const QString& file);
    PluginCollection oPluginList() const;
    // The files of the last search that were not taken as plug-ins, each with its reason
    // (PluginDescriptor::eLoadFailure, oLoadError), in the order found.
    PluginCollection oRejectedPlugins() const;
    bool bShutDown();

    PluginInterface* poCreateInstance(const QString& pluginName, const SensorBasic& sensor);
    std::map<std::string, std::list<SensorBasic>> oSensorMap() const;

    void vSetMessageHandler(const MessageHandler& handler);

protected:
    bool bLoadPlugin(const QString& path);
    bool bCopyPlugin(const QString& path);

private:
    QMessageBox::StandardButton eMessage(QMessageBox::Icon icon, const QString& title, const QString& text,
                                         QMessageBox::StandardButtons buttons) const;
    QString oTargetPath(const QString& path) const;
    PluginDescriptor* poNewDescriptor(const QString& path);
    void vDeleteDescriptor(PluginDescriptor* plugin);
    // The search and load of vRefreshPluginList.
    void vSearchAndLoad();
    // Waits for a load begun by vLoadPluginsAhead.
    void vSettleLoading() const;

    std::vector<std::unique_ptr<PluginDescriptor>> m_oDescriptors;
    PluginCollection* m_poCollection;
    PluginCollection m_oRejected;
    QWidget* m_poPluginSpace = nullptr;
    QStringList m_oPaths;
    MessageHandler m_oMessageHandler;
    mutable std::future<void> m_oLoading;
    mutable std::mutex m_oLoadingMutex;  // whoever waits first takes the loading's end
};

} // namespace Morlix

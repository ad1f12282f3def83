#include "morlix/PluginManager.h"

#include "morlix/PluginDescriptor.h"
#include "morlix/SensorBasic.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QQueue>
#include <QSet>

#include <algorithm>

namespace Morlix {

namespace {
// Plug-in libraries of this platform.
const char* const kPluginFilter = "*.so";
} // namespace

// What the manager finds, loads and makes: silent unless switched on
// (QT_LOGGING_RULES="kalvio.plugins.debug=true").
Q_LOGGING_CATEGORY(lcPlugins, "kalvio.plugins", QtInfoMsg)

PluginManager::PluginManager()
    : m_poCollection(new PluginCollection)
{
}

PluginManager::~PluginManager()
{
    vSettleLoading();
    delete m_poCollection;
    // The descriptors go with the manager; their libraries stay mapped.
}

PluginDescriptor* PluginManager::poNewDescriptor(const QString& path)
{
    m_oDescriptors.emplace_back(new PluginDescriptor);
    PluginDescriptor* plugin = m_oDescriptors.back().get();
    plugin->vSetFilePath(path);
    plugin->vSetPluginSpace(m_poPluginSpace);
    return plugin;
}

void PluginManager::vDeleteDescriptor(PluginDescriptor* plugin)
{
    m_oDescriptors.erase(std::remove_if(m_oDescriptors.begin(), m_oDescriptors.end(),
                                        [plugin](const std::unique_ptr<PluginDescriptor>& owned) {
                                            return owned.get() == plugin;
                                        }),
                         m_oDescriptors.end());
}

void PluginManager::vSetPluginsSpace(QWidget* space)
{
    vSettleLoading();
    m_poPluginSpace = space;
}

void PluginManager::vSetPluginsPaths(const QStringList& paths)
{
    vSettleLoading();
    if (paths != m_oPaths)
        m_oPaths = paths;
    vRefreshPluginList();
}

void PluginManager::vLoadPluginsAhead(const QStringList& paths)
{
    vSettleLoading();
    m_oPaths = paths;
    PluginDescriptor::vPrepareReadAhead();
    // Loading a library is mostly the system's mapping and relocating it, which another thread
    // does as well while this one builds the windows that do not need the plug-ins. The loading
    // touches nothing but the manager's own lists, which every other call waits for.
    std::lock_guard<std::mutex> lock(m_oLoadingMutex);
    m_oLoading = std::async(std::launch::async, [this] { vSearchAndLoad(); });
}

void PluginManager::vSettleLoading() const
{
    std::lock_guard<std::mutex> lock(m_oLoadingMutex);
    if (m_oLoading.valid())
        m_oLoading.get();
}

QStringList PluginManager::oPluginsPaths() const
{
    vSettleLoading();
    return m_oPaths;
}

void PluginManager::vRefreshPluginList()
{
    vSettleLoading();
    vSearchAndLoad();
}

void PluginManager::vSearchAndLoad()
{
    QQueue<QString> folders;
    for (const QString& path : m_oPaths)
        folders.enqueue(path);

    // Breadth first; a folder reached twice (links looping back) is walked once.
    QSet<QString> visited;
    QStringList found;
    while (!folders.isEmpty()) {
        const QString folder = folders.dequeue();
        const QString canonical = QFileInfo(folder).canonicalFilePath();
        if (canonical.isEmpty() || visited.contains(canonical))
            continue;
        visited.insert(canonical);

        QDir dir(folder);
        dir.setNameFilters(QStringList() << QString::fromLatin1(kPluginFilter));
        const QFileInfoList files = dir.entryInfoList(QDir::Files | QDir::NoDotAndDotDot, QDir::Unsorted | QDir::IgnoreCase);
        // The listing holds plain files and links to them, already looked at: a link that leads
        // nowhere or to a folder is not listed, so nothing needs resolving here.
        for (const QFileInfo& file : files) {
            if (file.isFile())
                found << file.absoluteFilePath();
        }
        QDir subDirs(folder);
        const QFileInfoList dirs = subDirs.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Unsorted);
        for (const QFileInfo& sub : dirs)
            folders.enqueue(sub.absoluteFilePath());
    }

    // The rejections of an earlier search are made again from what is found now.
    for (PluginDescriptor* rejected : qAsConst(m_oRejected))
        vDeleteDescriptor(rejected);
    m_oRejected.clear();
    QSet<QString> loadedFiles;
    for (PluginDescriptor* plugin : qAsConst(*m_poCollection))
        loadedFiles.insert(plugin->oFilePath());

    for (const QString& path : found) {
        if (loadedFiles.contains(path))
            continue;  // this very file serves a plug-in already
        PluginDescriptor* plugin = poNewDescriptor(path);
        if (!plugin->bLoadPlugin()) {
            qCDebug(lcPlugins) << "Not a plug-in:" << path << plugin->oLoadError();
            m_oRejected.vAddPlugin(plugin);
            continue;
        }
        if (PluginDescriptor* loaded = m_poCollection->poFindPlugin(plugin->oName(), plugin->oVersion())) {
            plugin->vSetLoadFailure(PluginDescriptor::LoadFailure::Duplicate,
                                    QObject::tr("The plug-in %1 %2 is loaded already from %3.")
                                        .arg(plugin->oName(), plugin->oVersion(), loaded->oFilePath()));
            m_oRejected.vAddPlugin(plugin);
            continue;
        }
        qCDebug(lcPlugins) << "Plug-in loaded:" << plugin->oName() << plugin->oVersion() << path;
        m_poCollection->vAddPlugin(plugin);
        loadedFiles.insert(path);
        // Its catalogue is read on a worker while the next plug-ins load.
        plugin->vReadSensorListAhead();
    }
}

QString PluginManager::oTargetPath(const QString& path) const
{
    const QString folder = m_oPaths.isEmpty() ? QCoreApplication::applicationDirPath() : m_oPaths.first();
    return QDir(folder).filePath(QFileInfo(path).fileName());
}

bool PluginManager::bInstallPlugin(const QString& file)
{
    vSettleLoading();
    if (file.isEmpty())
        return false;
    return bLoadPlugin(file);
}

bool PluginManager::bLoadPlugin(const QString& path)
{
    const QString target = oTargetPath(path);
    if (QFileInfo::exists(target)) {
        eMessage(QMessageBox::Critical, QObject::tr("Loading Plugin error"),
                 QObject::tr("This module is already registered !"), QMessageBox::Ok);
        return true;
    }

    PluginDescriptor* plugin = poNewDescriptor(QFileInfo(path).absoluteFilePath());
    if (!plugin->bLoadPlugin()) {
        const QString reason = plugin->oLoadError();
        vDeleteDescriptor(plugin);
        eMessage(QMessageBox::Warning, QObject::tr("Loading Plugin warning"),
                 QObject::tr("The selected file is not a Varnholt Plugin.") + QLatin1Char('\n') + reason,
                 QMessageBox::Ok);
        return false;
    }
    m_poCollection->vAddPlugin(plugin);
    bCopyPlugin(path);
    return true;
}

bool PluginManager::bCopyPlugin(const QString& path)
{
    const QString target = oTargetPath(path);
    if (!QFile::copy(path, target)) {
        eMessage(QMessageBox::Critical, QObject::tr("Loading Plugin"),
                 QObject::tr("The Plugin cannot be copied into programs's plugin folder."), QMessageBox::Ok);
        return false;
    }
    return true;
}

PluginCollection PluginManager::oPluginList() const
{
    vSettleLoading();
    return *m_poCollection;
}

PluginCollection PluginManager::oRejectedPlugins() const
{
    vSettleLoading();
    return m_oRejected;
}

bool PluginManager::bShutDown()
{
    vSettleLoading();
    return true;
}

PluginInterface* PluginManager::poCreateInstance(const QString& pluginName, const SensorBasic& sensor)
{
    vSettleLoading();
    qCDebug(lcPlugins) << "Create instance of plug-in" << pluginName;
    PluginDescriptor* plugin = m_poCollection->poFindPlugin(pluginName, QString());
    if (!plugin || !plugin->bLoadPlugin())
        return nullptr;
    plugin->vSetPluginSpace(m_poPluginSpace);
    return plugin->poCreateInstance(sensor);
}

std::map<std::string, std::list<SensorBasic>> PluginManager::oSensorMap() const
{
    vSettleLoading();
    std::map<std::string, std::list<SensorBasic>> map;
    for (PluginDescriptor* plugin : *m_poCollection)
        map[plugin->oName().toUtf8().toStdString()] = plugin->oSensorList();
    return map;
}

void PluginManager::vSetMessageHandler(const MessageHandler& handler)
{
    vSettleLoading();
    m_oMessageHandler = handler;
}

QMessageBox::StandardButton PluginManager::eMessage(QMessageBox::Icon icon, const QString& title,
                                                    const QString& text, QMessageBox::StandardButtons buttons) const
{
    qCDebug(lcPlugins) << title << text;
    if (m_oMessageHandler)
        return m_oMessageHandler(icon, title, text, buttons);
    QMessageBox box(icon, title, text, buttons);
    return QMessageBox::StandardButton(box.exec());
}

} // namespace Morlix

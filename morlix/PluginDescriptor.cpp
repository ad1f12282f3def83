#include "morlix/PluginDescriptor.h"

#include "morlix/MdiSubWindow.h"
#include "morlix/PluginInterface.h"
#include "morlix/SensorBasic.h"

#include <QDebug>
#include <QLibrary>
#include <QPointer>

namespace Morlix {

class PluginDescriptorPrivate
{
public:
    QString name;
    QString communicationType;
    QString version;
    QString description;
    QString filePath;
    bool loaded = false;
    InstanceFunction factory = nullptr;
    QLibrary* library = nullptr;
    QWidget* pluginSpace = nullptr;
};

namespace {
QString exportedText(QLibrary& library, const char* symbol)
{
    auto function = reinterpret_cast<PluginNameFunction>(library.resolve(symbol));
    if (!function)
        return QString();
    const char* text = function();
    return text ? QString::fromUtf8(text) : QString();
}
} // namespace

PluginDescriptor::PluginDescriptor()
    : d(new PluginDescriptorPrivate)
{
}

PluginDescriptor::~PluginDescriptor()
{
    // The library itself stays mapped: code of a plug-in may still run (instances, probes).
    delete d->library;
    delete d;
}

QString PluginDescriptor::oName() const { return d->name; }
QString PluginDescriptor::oProtocolType() const { return d->communicationType; }
QString PluginDescriptor::oVersion() const { return d->version; }
QString PluginDescriptor::oDescription() const { return d->description; }
QString PluginDescriptor::oFilePath() const { return d->filePath; }
bool PluginDescriptor::bIsLoaded() const { return d->loaded; }
void PluginDescriptor::vSetFilePath(const QString& path) { d->filePath = path; }
void PluginDescriptor::vSetPluginSpace(QWidget* space) { d->pluginSpace = space; }

bool PluginDescriptor::bCheckForSymbols(const QString& path)
{
    if (path.isEmpty())
        return false;
    QLibrary library(path);
    if (!library.load()) {
        qDebug() << "Not a loadable library:" << path << library.errorString();
        return false;
    }
    return library.resolve(kExportPluginName) && library.resolve(kExportPluginVersion);
}

bool PluginDescriptor::bLoadPlugin()
{
    if (d->factory)
        return d->loaded;
    if (!bCheckForSymbols(d->filePath))
        return false;

    delete d->library;
    d->library = new QLibrary(d->filePath);
    d->library->load();
    auto factory = reinterpret_cast<InstanceFunction>(d->library->resolve(kExportInstance));
    if (!factory) {
        d->library->unload();
        delete d->library;
        d->library = nullptr;
        d->factory = nullptr;
        return false;
    }
    d->factory = factory;
    d->name = exportedText(*d->library, kExportPluginName);
    d->version = exportedText(*d->library, kExportPluginVersion);
    d->communicationType = exportedText(*d->library, kExportCommunicationType);
    d->description = exportedText(*d->library, kExportDescription);
    d->loaded = true;
    return true;
}

bool PluginDescriptor::bUnloadPlugin()
{
    if (!d->loaded || !d->library)
        return false;
    if (d->library->unload()) {
        d->loaded = false;
        d->factory = nullptr;
    }
    return d->loaded;
}

PluginInterface* PluginDescriptor::poCreateInstance(const SensorBasic& sensor)
{
    if (!d->loaded || !d->factory)
        return nullptr;
    QPointer<MdiSubWindow> window = new MdiSubWindow(d->pluginSpace, Qt::WindowFlags());
    window->setAttribute(Qt::WA_DeleteOnClose);
    PluginInterface* plugin = d->factory(const_cast<SensorBasic*>(&sensor), window);
    if (!window)
        return plugin;
    if (!plugin) {
        // No instance: the empty sub-window must not stay behind.
        delete window;
        return nullptr;
    }
    window->setInterface(plugin);
    return plugin;
}

ScanFunction PluginDescriptor::scanFunction() const
{
    if (!d->loaded || !d->library)
        return nullptr;
    return reinterpret_cast<ScanFunction>(d->library->resolve(kExportScan));
}

std::list<SensorBasic> PluginDescriptor::oSensorList() const
{
    std::list<SensorBasic> sensors;
    if (!d->library)
        return sensors;
    auto sensorMap = reinterpret_cast<SensorMapFunction>(d->library->resolve(kExportSensorMap));
    if (sensorMap)
        sensorMap(&sensors);
    return sensors;
}

} // namespace Morlix

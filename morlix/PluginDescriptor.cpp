#include "morlix/PluginDescriptor.h"

#include "morlix/Globals.h"
#include "morlix/MdiSubWindow.h"
#include "morlix/PluginInterface.h"
#include "morlix/SensorBasic.h"

#include <QFileInfo>
#include <QLibrary>
#include <QObject>
#include <QPointer>
#include <QRunnable>
#include <QStringList>
#include <QThreadPool>

#include <atomic>
#include <exception>
#include <future>
#include <memory>
#include <string>

namespace Morlix {

namespace {

constexpr int ReadAheadWorkers = 1;

// One read of a plug-in's catalogue, done by whoever claims it first: a worker of the thread pool
// or the caller that needs the list (which then never waits for a worker that has not begun).
struct SensorListRead
{
    SensorMapFunction function = nullptr;
    std::string language;  // the language the entries' descriptions are read in
    std::atomic<bool> claimed{false};
    std::promise<std::list<SensorBasic>> promise;
    std::future<std::list<SensorBasic>> future = promise.get_future();

    bool bClaim() { return !claimed.exchange(true); }
    void vRun()
    {
        try {
            std::list<SensorBasic> sensors;
            function(&sensors);
            promise.set_value(std::move(sensors));
        } catch (...) {
            promise.set_exception(std::current_exception());
        }
    }
};

// The worker that reads the catalogues ahead. One keeps pace with the plug-ins being loaded: every
// list is read by the time the window asks for it. Each further worker is a thread with an
// allocator arena of its own that contends with the loading and the window for the process's
// address space and the processor (on three cores, about 3 ms more processor time a start with
// two, and no earlier window; on two cores, one and two come out alike).
QThreadPool& readAheadPool()
{
    static QThreadPool pool;
    static const bool sized = [] {
        pool.setMaxThreadCount(ReadAheadWorkers);
        return true;
    }();
    Q_UNUSED(sized);
    return pool;
}

} // namespace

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
    PluginDescriptor::LoadFailure failure = PluginDescriptor::LoadFailure::None;
    QString failureText;
    std::shared_ptr<SensorListRead> readAhead;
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
    vSettleReadAhead();
    delete d->library;
    delete d;
}

QString PluginDescriptor::oName() const { return d->name; }
QString PluginDescriptor::oProtocolType() const { return d->communicationType; }
QString PluginDescriptor::oVersion() const { return d->version; }
QString PluginDescriptor::oDescription() const { return d->description; }
QString PluginDescriptor::oFilePath() const { return d->filePath; }
bool PluginDescriptor::bIsLoaded() const { return d->loaded; }
PluginDescriptor::LoadFailure PluginDescriptor::eLoadFailure() const { return d->failure; }
QString PluginDescriptor::oLoadError() const { return d->failureText; }
void PluginDescriptor::vSetFilePath(const QString& path) { d->filePath = path; }
void PluginDescriptor::vSetPluginSpace(QWidget* space) { d->pluginSpace = space; }

void PluginDescriptor::vSetLoadFailure(LoadFailure failure, const QString& text)
{
    d->failure = failure;
    d->failureText = text;
    if (failure == LoadFailure::Duplicate) {
        // The library stays mapped, but this descriptor is not the one that serves the plug-in.
        d->loaded = false;
        d->factory = nullptr;
    }
}

bool PluginDescriptor::bCheckForSymbols(const QString& path)
{
    if (path.isEmpty()) {
        vSetLoadFailure(LoadFailure::NotLoadable, QObject::tr("No plug-in file is given."));
        return false;
    }
    const QFileInfo file(path);
    if (!file.exists()) {
        vSetLoadFailure(LoadFailure::NotLoadable, QObject::tr("The file %1 does not exist.").arg(path));
        return false;
    }
    if (!file.isReadable()) {
        vSetLoadFailure(LoadFailure::NotLoadable, QObject::tr("The file %1 cannot be read.").arg(path));
        return false;
    }

    // The one handle of this descriptor: the checks and the plug-in's services all go through it.
    delete d->library;
    d->library = new QLibrary(path);
    if (!d->library->load()) {
        vSetLoadFailure(LoadFailure::NotLoadable,
                        QObject::tr("The file %1 is not a loadable library: %2").arg(path, d->library->errorString()));
        delete d->library;
        d->library = nullptr;
        return false;
    }

    QStringList missing;
    for (const char* symbol : {kExportPluginName, kExportPluginVersion, kExportInstance}) {
        if (!d->library->resolve(symbol))
            missing << QString::fromLatin1(symbol);
    }
    if (missing.size() == 3) {
        vSetLoadFailure(LoadFailure::NotAPlugin,
                        QObject::tr("The library exports none of the plug-in entry points (%1).").arg(missing.join(", ")));
        return false;
    }
    if (missing.contains(QString::fromLatin1(kExportPluginName))
        || missing.contains(QString::fromLatin1(kExportPluginVersion))) {
        vSetLoadFailure(LoadFailure::MissingSymbol,
                        QObject::tr("The plug-in lacks the entry point(s) %1.").arg(missing.join(", ")));
        return false;
    }
    return true;
}

bool PluginDescriptor::bLoadPlugin()
{
    if (d->factory)
        return d->loaded;
    vSetLoadFailure(LoadFailure::None, QString());
    if (!bCheckForSymbols(d->filePath))
        return false;

    // The identity is read first, so that a plug-in without a factory can still be named.
    d->name = exportedText(*d->library, kExportPluginName);
    d->version = exportedText(*d->library, kExportPluginVersion);
    d->communicationType = exportedText(*d->library, kExportCommunicationType);
    d->description = exportedText(*d->library, kExportDescription);
    auto factory = reinterpret_cast<InstanceFunction>(d->library->resolve(kExportInstance));
    if (!factory) {
        vSetLoadFailure(LoadFailure::MissingSymbol,
                        QObject::tr("The plug-in lacks the entry point(s) %1.").arg(QString::fromLatin1(kExportInstance)));
        d->library->unload();
        delete d->library;
        d->library = nullptr;
        d->factory = nullptr;
        return false;
    }
    d->factory = factory;
    d->loaded = true;
    if (d->name.isEmpty()) {
        vSetLoadFailure(LoadFailure::EmptyName,
                        QObject::tr("The plug-in's entry point %1 gives no name: it cannot be opened by name.")
                            .arg(QString::fromLatin1(kExportPluginName)));
    }
    return true;
}

bool PluginDescriptor::bUnloadPlugin()
{
    if (!d->loaded || !d->library)
        return false;
    vSettleReadAhead();  // no catalogue read may still run in the library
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
        vSetLoadFailure(LoadFailure::NoInstance,
                        QObject::tr("The plug-in made no instance for the sensor \"%1\".")
                            .arg(QString::fromStdString(sensor.name())));
        return nullptr;
    }
    if (d->failure == LoadFailure::NoInstance)
        vSetLoadFailure(LoadFailure::None, QString());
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
    if (const std::shared_ptr<SensorListRead> read = std::move(d->readAhead)) {
        d->readAhead.reset();
        if (read->language == Globals::getLanguage()) {
            if (read->bClaim())
                read->vRun();
            return read->future.get();
        }
        // The language changed since: the descriptions are read again in the one now set.
        if (!read->bClaim())
            read->future.wait();
    }
    std::list<SensorBasic> sensors;
    if (!d->library)
        return sensors;
    auto sensorMap = reinterpret_cast<SensorMapFunction>(d->library->resolve(kExportSensorMap));
    if (sensorMap)
        sensorMap(&sensors);
    return sensors;
}

void PluginDescriptor::vReadSensorListAhead()
{
    if (!d->loaded || !d->library || d->readAhead)
        return;
    auto sensorMap = reinterpret_cast<SensorMapFunction>(d->library->resolve(kExportSensorMap));
    if (!sensorMap)
        return;
    auto read = std::make_shared<SensorListRead>();
    read->function = sensorMap;
    read->language = Globals::getLanguage();
    d->readAhead = read;
    readAheadPool().start(QRunnable::create([read] {
        if (read->bClaim())
            read->vRun();
    }));
}

void PluginDescriptor::vPrepareReadAhead()
{
    readAheadPool();
}

void PluginDescriptor::vSettleReadAhead() const
{
    const std::shared_ptr<SensorListRead> read = std::move(d->readAhead);
    d->readAhead.reset();
    if (read && !read->bClaim())
        read->future.wait();
}

} // namespace Morlix

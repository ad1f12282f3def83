#include "AssistantLoader.h"

#include "AssistantPanel.h"
#include "AssistantUnavailableDock.h"

#include <QDir>
#include <QFileInfo>
#include <QLibrary>

#include <dlfcn.h>

namespace CorvelSensorPlugin {

namespace {

using Factory = AssistantPanel* (*)(Assistant::AbstractManager*, QWidget*);

QString& lastError()
{
    static QString error;
    return error;
}

} // namespace

const char* const AssistantLoader::kLibraryName = "IoLinkBrenafamily.assistant";
const char* const AssistantLoader::kFactorySymbol = "poBrenaAssistantPanel";

QString AssistantLoader::oCodeFolder()
{
    Dl_info info{};
    if (::dladdr(reinterpret_cast<void*>(&AssistantLoader::oCodeFolder), &info) == 0 || !info.dli_fname)
        return QString();
    return QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absolutePath();
}

QString AssistantLoader::oLastError()
{
    return lastError();
}

AssistantPanel* AssistantLoader::poCreate(Assistant::AbstractManager* manager, QWidget* parent, const QString& folder)
{
    const QString path = QDir(folder.isEmpty() ? oCodeFolder() : folder).filePath(QLatin1String(kLibraryName));
    // The library stays loaded for the docks it made (their code is in it): never unloaded.
    QLibrary library(path);
    Factory factory = nullptr;
    if (library.load())
        factory = reinterpret_cast<Factory>(library.resolve(kFactorySymbol));
    if (factory) {
        if (AssistantPanel* panel = factory(manager, parent)) {
            lastError().clear();
            return panel;
        }
    }
    lastError() = library.isLoaded() ? QStringLiteral("%1 makes no assistant").arg(path) : library.errorString();
    return new AssistantUnavailableDock(lastError(), parent);
}

} // namespace CorvelSensorPlugin

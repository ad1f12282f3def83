#include "plugins/framework/core/WindowStateFile.h"

#include "plugins/framework/catalogue/SensorCatalogue.h"
#include "utils/platform/ConfigFolder.h"

#include <QMainWindow>
#include <QSettings>

namespace CorvelSensorPlugin {
namespace Core {

void WindowStateFile::vRestore(QMainWindow* window, const QString& path)
{
    QSettings settings(path, QSettings::IniFormat);
    window->restoreState(settings.value(window->objectName() + QStringLiteral("/state")).toByteArray(), 0);
}

bool WindowStateFile::bSave(const QMainWindow* window, const QString& path)
{
    QSettings settings(path, QSettings::IniFormat);
    if (!settings.isWritable())
        return false;
    settings.setValue(window->objectName() + QStringLiteral("/geometry"), window->saveGeometry());
    settings.setValue(window->objectName() + QStringLiteral("/state"), window->saveState(0));
    settings.sync();
    return settings.status() == QSettings::NoError;
}

QString WindowStateFile::oFamilyPath(const QString& pluginName)
{
    return Utils::Platform::ConfigFolder::oFile(pluginName + QStringLiteral(".ini"), oProgramFolder());
}

} // namespace Core
} // namespace CorvelSensorPlugin

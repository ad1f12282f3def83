#include "plugins/framework/core/WindowStateFile.h"

#include "plugins/framework/catalogue/SensorCatalogue.h"
#include "plugins/framework/widgets/NarrowWindowDocks.h"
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
    // The state kept is that of the docks in their own places, not of the ones a narrow window
    // moved under the others for the while (they move again when still due). Saving changes
    // nothing the window shows for long, so a window handed in as constant takes it as well.
    NarrowWindowDocks::vUnfold(const_cast<QMainWindow*>(window));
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

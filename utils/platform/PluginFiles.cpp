#include "utils/platform/PluginFiles.h"

namespace Utils {
namespace Platform {

QString PluginFiles::suffix()
{
    return QStringLiteral(".so");
}

QString PluginFiles::nameFilter()
{
    return QStringLiteral("*.so");
}

QString PluginFiles::fileDialogFilter()
{
    return QStringLiteral("Plugin (*.so)");
}

QString PluginFiles::fileName(const QString& pluginName)
{
    return pluginName + suffix();
}

} // namespace Platform
} // namespace Utils

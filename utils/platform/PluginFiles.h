#pragma once

#include "utils/UtilsGlobal.h"

#include <QString>

namespace Utils {
namespace Platform {

// How plug-in libraries are named on this platform: "<Name>.so", no "lib" prefix.
class UTILS_EXPORT PluginFiles
{
public:
    static QString suffix();        // ".so"
    static QString nameFilter();    // "*.so"
    static QString fileDialogFilter();
    static QString fileName(const QString& pluginName);
};

} // namespace Platform
} // namespace Utils

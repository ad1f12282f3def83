#pragma once

#include "utils/UtilsGlobal.h"

#include <QString>

namespace Utils {
namespace Platform {

// The user's configuration folder (QStandardPaths::AppConfigLocation, on Linux
// ~/.config/<organisation>/<application>): the program's settings.ini and Presentation.ini and the
// windows' "<plug-in>.ini" live there, not in the program folder, which the user need not be
// allowed to write. A file an older installation kept in the program folder is taken over once:
// the first time the file is asked for and the configuration folder lacks it, the old one is
// copied there (the old file stays as it was).
class UTILS_EXPORT ConfigFolder
{
public:
    // The folder, created when missing.
    static QString oPath();
    // The path of fileName in the folder; oldFolder is where an older installation kept it
    // (empty: the program folder).
    static QString oFile(const QString& fileName, const QString& oldFolder = QString());
};

} // namespace Platform
} // namespace Utils

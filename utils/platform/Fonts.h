#pragma once

#include "utils/UtilsGlobal.h"

#include <QFont>
#include <QString>

namespace Utils {
namespace Platform {

// Maps window-system font families that this system lacks to installed ones.
class UTILS_EXPORT Fonts
{
public:
    // The installed family to use for the requested one (the family itself when installed).
    static QString family(const QString& requested);
    // A font of the mapped family.
    static QFont font(const QString& requested, int pointSize = -1, int weight = -1, bool italic = false);
};

} // namespace Platform
} // namespace Utils

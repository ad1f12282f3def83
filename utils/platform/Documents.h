#pragma once

#include "utils/UtilsGlobal.h"

#include <QString>

namespace Utils {
namespace Platform {

// Opens a document (a PDF manual, an exported file) in the user's default viewer.
// No shell is involved: the path is handed over as a file URL.
class UTILS_EXPORT Documents
{
public:
    static bool open(const QString& path);
};

} // namespace Platform
} // namespace Utils

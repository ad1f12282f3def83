#pragma once

#include "utils/UtilsGlobal.h"

#include <QtGlobal>

namespace Utils {
namespace Platform {

// Memory of this process.
class UTILS_EXPORT ProcessMemory
{
public:
    // Private (not shared) bytes in use, from /proc; 0 when unknown.
    static quint64 privateBytes();
};

} // namespace Platform
} // namespace Utils

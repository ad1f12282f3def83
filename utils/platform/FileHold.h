#pragma once

#include "utils/UtilsGlobal.h"

class QFile;

namespace Utils {
namespace Platform {

// An exclusive hold on an open file, among the programs that ask for one: it lasts while the
// file stays open and ends with its process, however that ends (a killed program holds nothing).
class UTILS_EXPORT FileHold
{
public:
    // True when this open file now holds itself; false when another open file holds it (in this
    // process or another) or the file is not open.
    static bool bTake(QFile& file);
};

} // namespace Platform
} // namespace Utils

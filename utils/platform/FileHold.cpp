#include "utils/platform/FileHold.h"

#include <QFile>

#include <sys/file.h>

namespace Utils {
namespace Platform {

bool FileHold::bTake(QFile& file)
{
    const int handle = file.handle();
    // An advisory lock of the open file description: another open of the same file conflicts
    // with it, and the kernel lets it go when the last descriptor closes.
    return handle >= 0 && ::flock(handle, LOCK_EX | LOCK_NB) == 0;
}

} // namespace Platform
} // namespace Utils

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

    // Bytes the allocator holds in its heaps (in use or free, not counting blocks mapped on
    // their own); 0 when unknown.
    static quint64 heapBytes();

    // Gives every allocation of a mebibyte or more a mapping of its own, returned to the system
    // when it is freed. Call once at the start of a program, before anything large is allocated.
    static void vMapLargeBlocks();

    // Gives the system back the free pages of the heaps: after a burst of small blocks that are
    // freed again (a large file parsed), the allocator would keep them all.
    static void vReturnFreeMemory();
};

} // namespace Platform
} // namespace Utils

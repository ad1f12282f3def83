#include "utils/platform/ProcessMemory.h"

#include <QByteArray>
#include <QFile>
#include <QList>

#include <malloc.h>

namespace Utils {
namespace Platform {

quint64 ProcessMemory::privateBytes()
{
    // smaps_rollup sums Private_Clean and Private_Dirty over all mappings.
    QFile file(QStringLiteral("/proc/self/smaps_rollup"));
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    quint64 kib = 0;
    const QList<QByteArray> lines = file.readAll().split('\n');
    for (const QByteArray& line : lines) {
        if (line.startsWith("Private_Clean:") || line.startsWith("Private_Dirty:")) {
            const QList<QByteArray> parts = line.simplified().split(' ');
            if (parts.size() >= 2)
                kib += parts.at(1).toULongLong();
        }
    }
    return kib * 1024;
}

quint64 ProcessMemory::heapBytes()
{
    // mallinfo2 sums over every arena; `arena` is what the heaps took from the system.
    return quint64(mallinfo2().arena);
}

void ProcessMemory::vMapLargeBlocks()
{
    // The allocator maps big blocks on their own, but after freeing one it raises that
    // threshold to the freed block's size (up to 32 MiB), so that later blocks of that size
    // are carved from the heap. A chart redrawing a long history allocates polygons of
    // 10-20 MB for every replot; once they come from the heap, the freed space is kept
    // (the trim threshold rises with it) and small long-lived blocks placed between them pin
    // it, so the heap creeps up for as long as the charts run and never shrinks. A fixed
    // threshold keeps every such block a mapping that goes back to the system when it is
    // freed; setting it also switches the raising off. Blocks already carved from the heap
    // stay where they are, which is why this belongs at the very start of the program.
    mallopt(M_MMAP_THRESHOLD, 1024 * 1024);
}

void ProcessMemory::vReturnFreeMemory()
{
    // The allocator gives back on its own only the free end of its main heap, and only above its
    // trim threshold: the free pages between blocks still in use stay with the process.
    malloc_trim(0);
}

} // namespace Platform
} // namespace Utils

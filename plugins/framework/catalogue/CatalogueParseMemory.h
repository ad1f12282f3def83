#pragma once

#include <cstddef>

namespace CorvelSensorPlugin {
namespace Core {

// The memory the XML parser takes for a catalogue's nodes, in blocks that stay with the thread
// that parsed it: the next catalogue the thread parses (the start reads one after the other on a
// few threads) writes its nodes into memory already mapped, where blocks given back to the
// allocator are returned to the system and mapped afresh, page by page, for every document.
// What a thread keeps is bounded (the largest document it parsed, at most MaxKeptBytes); it is
// freed when the thread ends. Handed to the parser's memory pool (set_allocator): a block is
// freed on the thread that took it.
class CatalogueParseMemory
{
public:
    static constexpr std::size_t MaxKeptBytes = 4 * 1024 * 1024;

    // A block of at least size bytes; throws std::bad_alloc when none can be had.
    static void* pvAllocate(std::size_t size);
    // Gives a block from pvAllocate back for the thread's next document.
    static void vFree(void* block);
};

} // namespace Core
} // namespace CorvelSensorPlugin

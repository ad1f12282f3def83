#include "plugins/framework/catalogue/CatalogueParseMemory.h"

#include <cstdlib>
#include <iterator>
#include <new>
#include <vector>

namespace CorvelSensorPlugin {
namespace Core {

namespace {

// Each block begins with its size; what the parser gets starts after it, aligned as malloc's.
struct alignas(alignof(std::max_align_t)) BlockHead
{
    std::size_t size;
};

BlockHead* head(void* block) { return static_cast<BlockHead*>(block) - 1; }

// The blocks a thread has been given back, freed when the thread ends.
struct KeptBlocks
{
    std::vector<BlockHead*> blocks;
    std::size_t bytes = 0;

    ~KeptBlocks()
    {
        for (BlockHead* block : blocks)
            std::free(block);
    }
};

KeptBlocks& kept()
{
    thread_local KeptBlocks blocks;
    return blocks;
}

} // namespace

void* CatalogueParseMemory::pvAllocate(std::size_t size)
{
    KeptBlocks& cache = kept();
    for (auto it = cache.blocks.rbegin(); it != cache.blocks.rend(); ++it) {
        BlockHead* block = *it;
        if (block->size >= size) {
            cache.blocks.erase(std::next(it).base());
            cache.bytes -= block->size;
            return block + 1;
        }
    }
    auto* block = static_cast<BlockHead*>(std::malloc(sizeof(BlockHead) + size));
    if (!block)
        throw std::bad_alloc();
    block->size = size;
    return block + 1;
}

void CatalogueParseMemory::vFree(void* memory)
{
    if (!memory)
        return;
    BlockHead* block = head(memory);
    KeptBlocks& cache = kept();
    if (cache.bytes + block->size <= MaxKeptBytes) {
        try {
            cache.blocks.push_back(block);
            cache.bytes += block->size;
            return;
        } catch (const std::bad_alloc&) {
            // Not kept: freed below.
        }
    }
    std::free(block);
}

} // namespace Core
} // namespace CorvelSensorPlugin

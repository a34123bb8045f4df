/*
 * Serves memory in whole cache lines, with a free list and a current chunk for each block size. A
 * request takes the block given back last, then the next piece of the chunk, and only then asks
 * the heap for a new chunk. Larger or more strictly aligned requests go to the heap directly.
 * Nothing here locks.
 */
#include "base/BlockPool.h"

#include <algorithm>

#if defined(__SANITIZE_ADDRESS__)
#define ENGINE_BLOCKS_FROM_HEAP 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
// Tested on a line of its own, since a preprocessor without __has_feature could not parse the
// call.
#define ENGINE_BLOCKS_FROM_HEAP 1
#endif
#endif

namespace engine {
namespace {
constexpr std::align_val_t kLineAlign{kCacheLine};
}  // namespace

BlockPool::~BlockPool() {
    while (Chunk* c = _chunks) {
        // The link is read before the chunk that holds it is freed.
        _chunks = c->previous;
        ::operator delete(c, kLineAlign);
    }
}

void* BlockPool::take(size_t lines) {
    if (FreeBlock* b = _freed[lines]) {
        _freed[lines] = b->next;
        return b;
    }
    const size_t bytes = lines * kCacheLine;
    if (_next[lines] == _end[lines]) {
        // The chunk's first line links it to the others; the blocks follow.
        const size_t count = (kChunkBytes - kCacheLine) / bytes;
        // Sized to whole blocks, so _next meets _end exactly. If a line is 64 bytes, 5-line blocks
        // take 320 and 204 of them fit.
        auto* chunk = static_cast<char*>(::operator new(kCacheLine + count * bytes, kLineAlign));
        _chunks = new (chunk) Chunk{_chunks};
        _next[lines] = chunk + kCacheLine;
        _end[lines] = _next[lines] + count * bytes;
    }
    void* b = _next[lines];
    _next[lines] += bytes;
    return b;
}

void BlockPool::give(void* block, size_t lines) noexcept {
    // The link is written into the freed block itself, so giving back needs no memory.
    auto* b = new (block) FreeBlock{_freed[lines]};
    _freed[lines] = b;
}

namespace blocks {
namespace {
bool pooled(size_t size, std::align_val_t align) {
#ifdef ENGINE_BLOCKS_FROM_HEAP
    (void)size, (void)align;
    return false;
#else
    return BlockPool::linesFor(size) <= BlockPool::kLargestLines && align <= kLineAlign;
#endif
}

BlockPool& gamePool() {
    static BlockPool* pool = new BlockPool;  // never destroyed: objects may still go during exit
    return *pool;
}
}  // namespace

void* take(size_t size, std::align_val_t align) {
    if (pooled(size, align)) return gamePool().take(BlockPool::linesFor(size));
    // give() works out the same raised alignment, which the aligned delete must match.
    return ::operator new(size, std::max(align, kLineAlign));
}

void give(void* block, size_t size, std::align_val_t align) noexcept {
    if (!block) return;
    if (pooled(size, align))
        gamePool().give(block, BlockPool::linesFor(size));
    else
        ::operator delete(block, std::max(align, kLineAlign));
}
}  // namespace blocks

}  // namespace engine

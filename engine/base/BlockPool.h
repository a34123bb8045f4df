#pragma once
// Nodes and actions live in blocks of a few sizes, handed out one after the other from large
// chunks: a scene built in order lies in order in memory, so a frame's walk over it reads memory
// the way the processor fetches it ahead, with no allocator headers between the objects.
// The game's thread only (the picture decoders make no nodes or actions). Under AddressSanitizer
// the objects come from the heap one by one, so a use after free is still caught.
#include <array>
#include <cstddef>
#include <new>

#include "base/Prefetch.h"

namespace engine {

// Blocks of 1 to kLargestLines cache lines, each size from its own chunks; a block given back is
// the next one of its size handed out. The chunks are kept until the pool goes: a later scene
// reuses them.
class BlockPool {
public:
    static constexpr size_t kLargestLines = 16;
    static constexpr size_t kChunkBytes = 64 * 1024;
    BlockPool() = default;
    BlockPool(const BlockPool&) = delete;
    BlockPool& operator=(const BlockPool&) = delete;
    ~BlockPool();

    static constexpr size_t linesFor(size_t bytes) { return (bytes + kCacheLine - 1) / kCacheLine; }
    // A block of `lines` lines (1 to kLargestLines) that starts a line.
    void* take(size_t lines);
    void give(void* block, size_t lines) noexcept;

private:
    struct FreeBlock {
        FreeBlock* next;
    };
    struct Chunk {
        Chunk* previous;
    };
    std::array<FreeBlock*, kLargestLines + 1> _freed{};
    std::array<char*, kLargestLines + 1> _next{}, _end{};
    Chunk* _chunks = nullptr;
};

namespace blocks {
// At least `size` bytes starting a cache line (or a larger boundary, when asked): from the game's
// pool when it is small enough, else from the heap.
void* take(size_t size, std::align_val_t align);
// Gives back a block from take() of the same size and alignment.
void give(void* block, size_t size, std::align_val_t align) noexcept;
}  // namespace blocks

// Class-level allocation for a class that starts a cache line (alignas: so `new` and `delete` ask
// with an alignment) and those derived from it (their own size is what is asked).
#define ENGINE_POOLED_ALLOCATION                                                                        \
    static void* operator new(size_t size, std::align_val_t a) { return ::engine::blocks::take(size, a); } \
    static void operator delete(void* p, size_t size, std::align_val_t a) noexcept {                    \
        ::engine::blocks::give(p, size, a);                                                            \
    }

}  // namespace engine

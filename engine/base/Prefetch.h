#pragma once
// Asking memory ahead for what a frame's walk over objects all over the heap reads next.
#include <cstddef>

namespace engine {

constexpr size_t kCacheLine = 64;

// Asks for the lines holding bytes [from, to) of an object that starts a line (a node): with
// constant bounds, one instruction a line.
[[gnu::always_inline]] inline void prefetchLines(const void* p, size_t from, size_t to) {
    for (size_t at = from; at < to; at += kCacheLine) __builtin_prefetch(static_cast<const char*>(p) + at);
}

}  // namespace engine

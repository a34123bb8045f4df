/*
 * Replaces the global operator new and delete with malloc and free, and raises one relaxed atomic
 * counter in allocate(). The count never goes down, so a caller subtracts two readings of
 * bench::allocations() to learn what happened between them.
 */
#include "CountingAllocator.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<size_t> count{0};

void* allocate(size_t size) {
    count.fetch_add(1, std::memory_order_relaxed);
    // A zero size asks for one byte: malloc(0) may return null, which here would throw.
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
}  // namespace

size_t bench::allocations() { return count.load(std::memory_order_relaxed); }

void* operator new(size_t size) { return allocate(size); }
void* operator new[](size_t size) { return allocate(size); }
void* operator new(size_t size, const std::nothrow_t&) noexcept { return std::malloc(size ? size : 1); }
void* operator new[](size_t size, const std::nothrow_t&) noexcept { return std::malloc(size ? size : 1); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, size_t) noexcept { std::free(p); }
void operator delete[](void* p, size_t) noexcept { std::free(p); }

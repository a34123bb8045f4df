// The pool nodes and actions are made from: blocks line-aligned, apart, and reused by size.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <set>
#include <vector>

#include "engine.h"

using namespace engine;

namespace {

// Takes blocks straight from a pool in the first two tests, and through new, delete and create in
// the last. Sizes are counted in lines of kCacheLine bytes, and a block is given back with the
// count it was taken with, which decides the later takes that can get it.
bool startsLine(const void* p) { return reinterpret_cast<uintptr_t>(p) % kCacheLine == 0; }

TEST(BlockPool, BlocksOfEverySizeStartALineAndNeverOverlapOverSeveralChunks) {
    BlockPool pool;
    for (size_t lines = 1; lines <= BlockPool::kLargestLines; ++lines) {
        // The + 1 outweighs the division's rounding down, so the blocks together exceed the bytes
        // of three chunks.
        const size_t bytes = lines * kCacheLine, count = 3 * BlockPool::kChunkBytes / bytes + 1;
        std::vector<char*> taken;
        for (size_t i = 0; i < count; ++i) {
            auto* b = static_cast<char*>(pool.take(lines));
            ASSERT_TRUE(startsLine(b)) << lines << " lines";
            std::memset(b, static_cast<int>(i), bytes);  // the whole block is ours to write
            taken.push_back(b);
        }
        // The set drops a repeated address, so its size shows a block handed out twice; in address
        // order, checking neighbours covers every pair.
        std::set<char*> sorted(taken.begin(), taken.end());
        ASSERT_EQ(sorted.size(), count);
        for (auto it = sorted.begin(); std::next(it) != sorted.end(); ++it)
            ASSERT_GE(*std::next(it) - *it, static_cast<ptrdiff_t>(bytes)) << lines << " lines";
        // Read only after all blocks are filled, so a later write that spilled over shows, unless
        // the fills match, as for blocks 0 and 256.
        for (size_t i = 0; i < count; ++i) ASSERT_EQ(taken[i][bytes - 1], static_cast<char>(i));
    }
}

TEST(BlockPool, ABlockGivenBackIsTheNextOfItsSizeAndOnlyOfItsSize) {
    BlockPool pool;
    void* two = pool.take(2);
    void* five = pool.take(5);
    pool.give(two, 2);
    pool.give(five, 5);
    EXPECT_NE(pool.take(3), two);
    EXPECT_EQ(pool.take(2), two);
    // The one free block of this size has just gone out again, so this take must get another.
    EXPECT_NE(pool.take(2), two);
    EXPECT_EQ(pool.take(5), five);
}

TEST(BlockPool, ObjectsSmallLargeAndOverAlignedComeBackWhereTheyWentOut) {
    // Through the class-level allocation the nodes and actions use, with sizes on each side of
    // the largest block and an alignment above a line.
    struct alignas(kCacheLine) Small { ENGINE_POOLED_ALLOCATION char bytes[100]; };
    // One byte past the largest block, which the alignment rounds up to a whole extra line.
    struct alignas(kCacheLine) Large { ENGINE_POOLED_ALLOCATION char bytes[BlockPool::kLargestLines * kCacheLine + 1]; };
    struct alignas(4 * kCacheLine) Wide { ENGINE_POOLED_ALLOCATION char bytes[10]; };
    // The second round allocates after the first one's deletes, so reused memory is checked for
    // alignment too.
    for (int round = 0; round < 2; ++round) {
        auto* s = new Small;
        auto* l = new Large;
        auto* w = new Wide;
        EXPECT_TRUE(startsLine(s));
        EXPECT_TRUE(startsLine(l));
        EXPECT_EQ(reinterpret_cast<uintptr_t>(w) % (4 * kCacheLine), 0u);
        delete s;
        delete l;
        delete w;
    }
    Sprite* sprite = Sprite::create();
    Action* move = MoveBy::create(1, Vec2(1, 0));
    EXPECT_TRUE(startsLine(sprite));
    EXPECT_TRUE(startsLine(move));
    AutoreleasePool::instance().drain();
}

}  // namespace

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/core/PoolAllocator.h"

using engine::PoolAllocator;

namespace {
struct Block {
    unsigned char* p;
    size_t size;
    unsigned char mark;
};

void fill(const Block& b) {
    std::memset(b.p, b.mark, b.size);
}

bool intact(const Block& b) {
    for (size_t i = 0; i < b.size; ++i)
        if (b.p[i] != b.mark) return false;
    return true;
}
} // namespace

// Blocks of every size class, the edges of the pooled range and sizes past it, interleaved: none overlaps
// another, each is aligned for any ordinary type, and freed blocks come back without touching live ones.
TEST(PoolAllocatorTest, BlocksOfMixedSizesNeverOverlapAndAreReused) {
    const size_t sizes[] = {1, 8, 16, 17, 40, 48, 80, 255, 512, 513, 4096};
    std::vector<Block> live;
    unsigned char mark = 1;
    auto make = [&](size_t size) {
        Block b{static_cast<unsigned char*>(PoolAllocator::allocate(size)), size, mark};
        mark = mark == 255 ? 1 : mark + 1;
        ASSERT_EQ(reinterpret_cast<uintptr_t>(b.p) % 16, 0u) << "size " << size;
        fill(b);
        live.push_back(b);
    };
    for (int round = 0; round < 3000; ++round)
        make(sizes[round % std::size(sizes)]);
    for (const Block& b : live)
        ASSERT_TRUE(intact(b)) << "size " << b.size;
    std::vector<Block> kept;
    for (size_t i = 0; i < live.size(); ++i) {
        if (i % 3 == 0)
            PoolAllocator::deallocate(live[i].p, live[i].size);
        else
            kept.push_back(live[i]);
    }
    live = kept;
    for (int round = 0; round < 2000; ++round)
        make(sizes[(round * 7) % std::size(sizes)]);
    for (const Block& b : live)
        ASSERT_TRUE(intact(b)) << "size " << b.size;
    for (const Block& b : live)
        PoolAllocator::deallocate(b.p, b.size);
}

// Types aligned to a cache line come back on one, whether the pools serve them (whole lines, up to the
// largest class) or the global allocator does; mixed with ordinary blocks of the same classes, none overlaps
// another and freed ones are reused.
TEST(PoolAllocatorTest, LineAlignedBlocksLieOnLines) {
    struct Ask {
        size_t size, align;
    };
    const Ask asks[] = {{64, 64}, {320, 64}, {320, 16}, {512, 64}, {576, 64}, {256, 128}, {48, 16}};
    std::vector<std::pair<Block, size_t>> live;
    unsigned char mark = 1;
    auto make = [&](const Ask& a) {
        Block b{static_cast<unsigned char*>(PoolAllocator::allocate(a.size, a.align)), a.size, mark};
        mark = mark == 255 ? 1 : mark + 1;
        ASSERT_EQ(reinterpret_cast<uintptr_t>(b.p) % a.align, 0u) << "size " << a.size << " align " << a.align;
        fill(b);
        live.push_back({b, a.align});
    };
    for (int round = 0; round < 1400; ++round)
        make(asks[round % std::size(asks)]);
    for (size_t i = 0; i < live.size(); i += 2)
        PoolAllocator::deallocate(live[i].first.p, live[i].first.size, live[i].second);
    std::vector<std::pair<Block, size_t>> kept;
    for (size_t i = 1; i < live.size(); i += 2)
        kept.push_back(live[i]);
    live = kept;
    for (int round = 0; round < 700; ++round)
        make(asks[(round * 3) % std::size(asks)]);
    for (const auto& [b, align] : live)
        ASSERT_TRUE(intact(b)) << "size " << b.size;
    for (const auto& [b, align] : live)
        PoolAllocator::deallocate(b.p, b.size, align);
}

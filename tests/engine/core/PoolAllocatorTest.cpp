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

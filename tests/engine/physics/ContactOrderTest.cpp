#include "engine/physics/ContactOrder.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace engine;
using Key = ContactOrder::Key;

namespace {

std::vector<Key> inOrder(ContactOrder& order, const std::vector<Key>& keys) {
    order.clear();
    for (const Key& k : keys)
        order.push(k);
    std::vector<Key> out;
    for (uint32_t i : order.sorted())
        out.push_back(keys.at(i));
    return out;
}

std::vector<Key> sortedCopy(std::vector<Key> keys) {
    std::sort(keys.begin(), keys.end());
    return keys;
}

} // namespace

// Each row is one step's keys in the order Box2D listed them; the same order is kept across the rows, so a
// row that differs from the one before must not get the order remembered from it.
TEST(ContactOrderTest, EachStepIsOrderedByKeyWhetherItsSequenceChangedOrNot) {
    const std::vector<std::vector<Key>> steps = {
        {{3, 8}, {1, 4}, {2, 6}, {1, 2}},
        {{3, 8}, {1, 4}, {2, 6}, {1, 2}},         // nothing changed
        {{5, 6}, {3, 8}, {1, 4}, {2, 6}, {1, 2}}, // a pair began: at the head of the list
        {{5, 6}, {3, 8}, {2, 6}, {1, 2}},         // one ended
        {{5, 6}, {3, 8}, {2, 7}, {1, 2}},         // same length, one key differs
        {{1, 3}, {1, 2}, {1, 3}},                 // two fixtures of one collider give equal keys
        {},
        {{9, 10}},
    };
    ContactOrder order;
    for (size_t s = 0; s < steps.size(); ++s)
        EXPECT_EQ(inOrder(order, steps[s]), sortedCopy(steps[s])) << "step " << s;
}

TEST(ContactOrderTest, EqualKeysKeepEveryIndexOnce) {
    ContactOrder order;
    for (const Key& k : std::vector<Key>{{1, 3}, {1, 2}, {1, 3}, {0, 1}})
        order.push(k);
    std::vector<uint32_t> got = order.sorted();
    ASSERT_EQ(got.size(), 4u);
    EXPECT_EQ(got[0], 3u);
    EXPECT_EQ(got[1], 1u);
    std::sort(got.begin() + 2, got.end());
    EXPECT_EQ(got[2], 0u);
    EXPECT_EQ(got[3], 2u);
}

#pragma once
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace engine {

// Sorts the contact pairs gathered in one step by their keys. Box2D keeps its contact list in the same order
// from step to step while nothing starts or stops touching, so when this step's keys come in the same
// sequence as the last step's, the last order is reused instead of sorting again. Either way the order is
// the one std::sort leaves the keys in, equal keys included.
class ContactOrder {
  public:
    struct Key {
        uint64_t a = 0, b = 0;
        bool operator<(const Key& o) const { return a != o.a ? a < o.a : b < o.b; }
        bool operator==(const Key& o) const = default;
    };

    void clear() { keys_.clear(); }
    void push(Key k) { keys_.push_back(k); }
    size_t size() const { return keys_.size(); }
    // Indices of the pushed keys, by key.
    const std::vector<uint32_t>& sorted();

  private:
    std::vector<Key> keys_, last_;
    std::vector<uint32_t> order_;
    std::vector<std::pair<Key, uint32_t>> work_;
};

} // namespace engine

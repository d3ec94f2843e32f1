/*
 * Sorts the indices of keys_ by ascending key: {7, 3, 5} gives {1, 2, 0}.
 */
#include "engine/physics/ContactOrder.h"

#include <algorithm>

namespace engine {

const std::vector<uint32_t>& ContactOrder::sorted() {
    // Unchanged keys keep the previous order, which saves the sort.
    if (keys_ == last_) return order_;
    work_.clear();
    for (uint32_t i = 0; i < keys_.size(); ++i)
        work_.push_back({keys_[i], i});
    std::sort(work_.begin(), work_.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
    order_.clear();
    for (const auto& w : work_)
        order_.push_back(w.second);
    last_ = keys_;
    return order_;
}

} // namespace engine

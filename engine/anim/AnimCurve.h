#pragma once
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// Keyframes of one channel of an object's pose (its rotation in degrees, or its position in metres, both
// relative to where the object stands in the scene), linear between keys. Before the first key the first
// value holds, after the last key the last one.
class AnimCurve {
  public:
    struct Key {
        float time = 0; // seconds into the clip
        Vec2 value;     // a rotation uses x only
    };

    bool empty() const { return keys_.empty(); }
    const std::vector<Key>& keys() const { return keys_; }
    // Keys must come in increasing time order; the parser checks that.
    void add(Key k) { keys_.push_back(k); }
    Vec2 sample(float time) const;

  private:
    std::vector<Key> keys_;
};

} // namespace engine

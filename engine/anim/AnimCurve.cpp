/*
 * Samples a keyframe curve, holding the end values outside the keys and interpolating linearly
 * between them.
 */
#include "engine/anim/AnimCurve.h"

#include <algorithm>

namespace engine {

Vec2 AnimCurve::sample(float time) const {
    if (keys_.empty()) return {};
    if (time <= keys_.front().time) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    const auto next =
        std::upper_bound(keys_.begin(), keys_.end(), time, [](float t, const Key& k) { return t < k.time; });
    // The early returns above guarantee a key on each side of time.
    const Key& b = *next;
    const Key& a = *(next - 1);
    // Keys at 0 and 2 sampled at 0.5 give 0.25.
    const float f = (time - a.time) / (b.time - a.time);
    return a.value + (b.value - a.value) * f;
}

} // namespace engine

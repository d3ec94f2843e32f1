#pragma once
#include "engine/core/Math.h"

namespace game {

// A step of at most `maxDistance` from `current` toward `target`; lands exactly on the target when in reach,
// so callers can test arrival with ==.
inline engine::Vec2 moveTowards(engine::Vec2 current, engine::Vec2 target, float maxDistance) {
    const engine::Vec2 d = target - current;
    const float len = d.length();
    if (len <= maxDistance || len == 0) return target;
    return current + d * (maxDistance / len);
}

} // namespace game

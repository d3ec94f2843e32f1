#pragma once
#include <vector>

#include "game/GameTypes.h"

namespace game {

// Spills `count` copies of `orb` from `container`, at its position and rotation, into `into`. Each one gets a
// single push of (r x force, force), r uniform in [-0.5, 0.5], so the orbs leave upward and fan out sideways.
void spill(Object& container, const Prefab& orb, int count, float force, std::vector<Handle<Object>>& into);

} // namespace game

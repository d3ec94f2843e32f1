#include "game/core/level/CollectCrate.h"

namespace game {
// Breaking loot crates comes with the level flow.
ENGINE_REGISTER(CollectCrate)
void CollectCrate::CollectCrateFunction() {}
void CollectCrate::reflect(engine::Reflector<CollectCrate>& r) { r.field("isCollected", &CollectCrate::isCollected); }
} // namespace game

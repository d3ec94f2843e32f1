#include "game/core/level/PickUp.h"

namespace game {
// Opening chests comes with the level flow.
ENGINE_REGISTER(PickUp)
void PickUp::CollectChest() {}
void PickUp::reflect(engine::Reflector<PickUp>& r) { r.field("isCollected", &PickUp::isCollected); }
} // namespace game

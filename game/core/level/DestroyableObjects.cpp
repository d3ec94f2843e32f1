#include "game/core/level/DestroyableObjects.h"

namespace game {
// Breakables come with the level flow.
ENGINE_REGISTER(DestroyableObjects)
void DestroyableObjects::destroyObject() {}
void DestroyableObjects::reflect(engine::Reflector<DestroyableObjects>& r) { (void)r; }
} // namespace game

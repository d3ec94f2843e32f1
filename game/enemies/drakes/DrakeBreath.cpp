/*
 * Spawns the breath ball at the muzzle, turned the way the muzzle points, while the muzzle lives.
 */
#include "game/enemies/drakes/DrakeBreath.h"

#include "engine/core/World.h"

namespace game {

void DrakeBreath::breathe(Object& self, const Handle<Object>& muzzle, const Prefab& ball) {
    if (muzzle.alive()) self.world().instantiate(ball, muzzle->position(), muzzle->rotation());
}

} // namespace game

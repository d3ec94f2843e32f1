/*
 * Puts a shot and its flash into the firing object's world, both at the pose the muzzle has at
 * that moment.
 */
#include "game/enemies/pirates/PirateCrew.h"

#include "engine/core/World.h"

namespace game {

void PirateCrew::fire(Object& self, const Handle<Object>& muzzle, const Prefab& shot, const Prefab& flash) {
    if (!muzzle.alive()) return;
    self.world().instantiate(shot, muzzle->position(), muzzle->rotation());
    self.world().instantiate(flash, muzzle->position(), muzzle->rotation());
}

} // namespace game

/*
 * Remembers where the crate stood at start, then swaps it for a fresh copy at that spot whenever a
 * tagged crate leaves the trigger.
 */
#include "game/core/level/SlidingCrateSpawnController.h"

#include "engine/core/Reflect.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"

namespace game {

ENGINE_REGISTER(SlidingCrateSpawnController)

void SlidingCrateSpawnController::start() {
    // Must be read before the crate is pushed, since every replacement appears at this position.
    if (crateToDestroy.alive()) positionToSpawn = crateToDestroy->position();
}

void SlidingCrateSpawnController::onTriggerExit2D(engine::Collider2D& other) {
    if (other.gameObject().tag != "Sliding Crate") return;
    engine::World& world = gameObject().world();
    if (crateToDestroy.alive()) world.destroy(*crateToDestroy);
    if (crateToSpawn.empty()) return;
    instantiatedObj = world.instantiate(crateToSpawn, positionToSpawn, 0);
    // The replacement becomes the tracked crate, so the next exit removes it in turn.
    crateToDestroy = instantiatedObj;
}

void SlidingCrateSpawnController::reflect(engine::Reflector<SlidingCrateSpawnController>& r) {
    r.field("crateToDestroy", &SlidingCrateSpawnController::crateToDestroy)
        .field("crateToSpawn", &SlidingCrateSpawnController::crateToSpawn)
        .field("instantiatedObj", &SlidingCrateSpawnController::instantiatedObj)
        .field("positionToSpawn", &SlidingCrateSpawnController::positionToSpawn);
}

} // namespace game
